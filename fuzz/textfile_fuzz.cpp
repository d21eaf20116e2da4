// Any bytes loaded as a text file give a text without loss: nothing is cut
// off, and saving and loading that text again changes nothing. Any text (the
// bytes as UTF-16) saved and loaded again is the same text, with every line
// break as CR LF in the file and a lone surrogate as U+FFFD.

#include "core/base/errors.h"
#include "core/files/textfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using namespace veltrix;

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      file.write(bytes) == bytes.size(),
                  "cannot write the test file");
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    fuzz::Require(file.open(QIODevice::ReadOnly), "saved file gone");
    return file.readAll();
}

// What a text becomes in a file and back: each line break is '\n', a lone
// surrogate U+FFFD.
QString Expected(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else {
            result += c.isSurrogate() ? QChar(0xFFFD) : c;
        }
    }
    return result;
}

// Every CR is followed by LF and every LF follows a CR.
bool CrLfOnly(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return true;
}

void CheckLoad(const QString &text, const QByteArray &bytes)
{
    fuzz::Require(!text.contains(u'\r'), "CR left in a loaded text");
    // Each character comes from at most four bytes.
    fuzz::Require(text.size() * 4 >= bytes.size(), "loaded text cut short",
                  [&] { return QString::fromLatin1(bytes.toHex(' ')); });
    fuzz::Require(DecodeText(EncodeText(text)) == text, "loaded text changes when saved",
                  [&] { return QString::fromLatin1(bytes.toHex(' ')); });
}

void CheckSave(const QString &text, const QByteArray &bytes, const QString &loaded)
{
    fuzz::Require(CrLfOnly(bytes), "line break other than CR LF",
                  [&] { return QString::fromLatin1(bytes.toHex(' ')); });
    fuzz::Require(loaded == Expected(text), "saved text loads differently",
                  [&] { return QString::fromLatin1(bytes.toHex(' ')); });
}

// Whether this input also goes through a file. The file layer passes the bytes
// on unread, so one input in eight is enough to check it; the rest would only
// spend the run in the kernel.
bool ThroughAFile(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return (hash & 7) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("forces.txt"));
    const bool file = ThroughAFile(data, size);

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString loaded = DecodeText(bytes);
    if (file) {
        WriteAll(path, bytes);
        fuzz::Require(LoadTextFile(path) == loaded, "loading differs from decoding");
    }
    CheckLoad(loaded, bytes);

    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const QByteArray saved = EncodeText(text);
    if (file) {
        SaveTextFile(path, text);
        fuzz::Require(ReadAll(path) == saved, "saving differs from encoding");
        fuzz::Require(LoadTextFile(path) == DecodeText(saved), "loading differs from decoding");
    }
    CheckSave(text, saved, DecodeText(saved));
    return 0;
}
