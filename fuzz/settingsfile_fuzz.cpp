// Any bytes as an existing settings file: reading "ID" never fails, and
// writing a new value keeps every other line byte for byte and gives a file
// that reads back the value written.

#include "core/files/settingsfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using namespace veltrix;

// A line and its line break (CR LF, LF, CR, or none at the end).
struct Line {
    QByteArray text, end;
    bool operator==(const Line &) const = default;
};

QList<Line> SplitLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype textEnd = pos;
        while (textEnd < data.size() && data[textEnd] != '\n' && data[textEnd] != '\r')
            ++textEnd;
        qsizetype end = textEnd;
        if (end < data.size() && data[end] == '\r')
            ++end;
        if (end < data.size() && data[end] == '\n')
            ++end;
        lines.append({data.mid(pos, textEnd - pos), data.mid(textEnd, end - textEnd)});
        pos = end;
    }
    return lines;
}

bool SameLines(const QList<Line> &a, qsizetype aFrom, const QList<Line> &b, qsizetype bFrom)
{
    return a.size() - aFrom == b.size() - bFrom &&
           std::equal(a.begin() + aFrom, a.end(), b.begin() + bFrom);
}

// Whether `after` is `before` with the entry put in one of the three ways:
// in place of one line's text, as a new line, or at the end under a new
// section header. The line before a new line may gain the CR LF it lacked at
// the end of the file.
bool OnlyEntryChanged(const QByteArray &before, const QByteArray &after, const QByteArray &entry)
{
    const QList<Line> old = SplitLines(before), now = SplitLines(after);
    qsizetype i = 0;
    while (i < old.size() && i < now.size() && old[i] == now[i])
        ++i;
    const Line added{entry, "\r\n"};
    if (now.size() == old.size())
        return i < old.size() && now[i] == Line{entry, old[i].end} &&
               SameLines(old, i + 1, now, i + 1);
    // The line before the change may have gained its line break.
    qsizetype j = i;
    if (i < old.size() && old[i].end.isEmpty() && i < now.size() &&
        now[i] == Line{old[i].text, "\r\n"})
        j = i + 1;
    if (now.size() == old.size() + 1)
        return j < now.size() && now[j] == added && SameLines(old, j, now, j + 1);
    if (now.size() == old.size() + 2)
        return j == old.size() && now[j] == Line{"[Language]", "\r\n"} && now[j + 1] == added;
    return false;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    fuzz::Require(file.open(QIODevice::ReadOnly), "settings file gone");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("veltrix.INI"));
    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                          file.write(before) == before.size(),
                      "cannot set up the settings file");
    }

    SettingsFile settings(path);
    const int old = settings.ReadInteger("Language", "ID", 7);
    // A value that differs from the one there, and covers every integer.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    int value = static_cast<int>(hash);
    if (value == old)
        value = ~value;
    settings.WriteInteger("Language", "ID", value);

    const QByteArray after = ReadAll(path);
    fuzz::Require(settings.ReadInteger("Language", "ID", old) == value, "value not read back",
                  [&] { return QString::fromLatin1(after); });
    fuzz::Require(OnlyEntryChanged(before, after, "ID=" + QByteArray::number(value)),
                  "other lines changed",
                  [&] { return QString::fromLatin1(before.toHex(' ') + "\n" + after.toHex(' ')); });
    return 0;
}
