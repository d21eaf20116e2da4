#include "core/files/textfile.h"

#include "core/base/errors.h"
#include "core/files/textfilereader.h"
#include "core/files/textfilewriter.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrix {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Byte classes of the multi-byte sequences: a lead byte is followed either by
// a trail byte (two-byte code) or by digit, lead byte, digit (four-byte code).
bool IsLead(uchar b)
{
    return b >= 0x81 && b <= 0xFE;
}
bool IsTrail(uchar b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}
bool IsDigit(uchar b)
{
    return b >= 0x30 && b <= 0x39;
}

// Four-byte codes are numbered from 81 30 81 30. The first 39420 hold the
// Basic Multilingual Plane characters that have no one- or two-byte code (in
// a table); from 90 30 81 30 on they hold U+10000 to U+10FFFF in order.
constexpr std::uint32_t kBmpFourByteCount = 39420;
constexpr std::uint32_t kSupplementaryFirst = 189000;

std::uint32_t FourByteIndex(const uchar *p)
{
    return ((std::uint32_t(p[0] - 0x81) * 10 + (p[1] - 0x30)) * 126 + (p[2] - 0x81)) * 10 +
           (p[3] - 0x30);
}

// Bytes of one character packed big-endian into the low bytes: 0x80 (one
// byte), 0xD6D0 (two bytes) or 0x8135F437 (four bytes). Lead bytes are at
// least 0x80, so the value tells the length.
std::uint32_t PackFourByte(std::uint32_t index)
{
    const std::uint32_t b4 = 0x30 + index % 10;
    index /= 10;
    const std::uint32_t b3 = 0x81 + index % 126;
    index /= 126;
    const std::uint32_t b2 = 0x30 + index % 10;
    const std::uint32_t b1 = 0x81 + index / 10;
    return b1 << 24 | b2 << 16 | b3 << 8 | b4;
}

char *PutPacked(char *out, std::uint32_t packed)
{
    if (packed > 0xFFFF) {
        *out++ = char(packed >> 24);
        *out++ = char(packed >> 16);
    }
    if (packed > 0xFF)
        *out++ = char(packed >> 8);
    *out++ = char(packed);
    return out;
}

// The conversion tables between the file bytes and the BMP characters. They
// are built once from the system's GBK and GB18030 converters, so that every
// byte sequence means one character and every character is written as a
// sequence that reads back as that same character.
class CodeTables {
public:
    CodeTables();

    // The character of a single byte 80..FF, 0 if the byte is not one.
    char16_t single(uchar b) const { return single_[b - 0x80]; }
    // The character of a two-byte code, 0 if it has none.
    char16_t twoByte(uchar lead, uchar trail) const
    {
        return twoByte_[(lead - 0x81) * 256 + trail];
    }
    // The character of a BMP four-byte code, 0 if it has none.
    char16_t fourByte(std::uint32_t index) const { return fourByte_[index]; }
    // The packed bytes of a BMP character from U+0080 on.
    std::uint32_t encoded(char16_t c) const { return encoded_[c]; }

private:
    // The one character that the bytes make up, or 0.
    char16_t decodeOne(QByteArrayView bytes) const;

    char16_t single_[128] = {};
    std::vector<char16_t> twoByte_ = std::vector<char16_t>(std::size_t{126} * 256);
    std::vector<char16_t> fourByte_ = std::vector<char16_t>(kBmpFourByteCount);
    std::vector<std::uint32_t> encoded_ = std::vector<std::uint32_t>(0x10000);
};

// The single BMP character of a decoder's output, or 0.
char16_t OneCharacter(const QString &text)
{
    if (text.size() != 1 || text[0] == QChar(kReplacement) || text[0].isSurrogate())
        return 0;
    return text[0].unicode();
}

CodeTables::CodeTables()
{
    const auto stateless = QStringConverter::Flag::Stateless;
    QStringDecoder fromGbk("GBK", stateless);
    QStringDecoder fromGb18030("GB18030", stateless);
    QStringEncoder toGbk("GBK", stateless);
    QStringEncoder toGb18030("GB18030", stateless);
    if (!fromGbk.isValid() || !fromGb18030.isValid() || !toGbk.isValid() || !toGb18030.isValid())
        throw Error("The GBK text encoding is not available");

    for (int b = 0x80; b <= 0xFF; ++b) {
        if (!IsLead(uchar(b))) {
            const char byte = char(b);
            single_[b - 0x80] = OneCharacter(fromGbk.decode(QByteArrayView(&byte, 1)));
        }
    }
    // Two-byte codes mean what they mean in GBK; the few codes GBK leaves
    // empty take their GB18030 meaning.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (!IsTrail(uchar(trail)))
                continue;
            const char bytes[2] = {char(lead), char(trail)};
            char16_t c = OneCharacter(fromGbk.decode(QByteArrayView(bytes, 2)));
            if (c == 0)
                c = OneCharacter(fromGb18030.decode(QByteArrayView(bytes, 2)));
            twoByte_[(lead - 0x81) * 256 + trail] = c;
        }
    }
    // Four-byte codes mean what they mean in GB18030.
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isSurrogate())
            continue;
        const QByteArray bytes = toGb18030.encode(QStringView(&ch, 1));
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
        if (bytes.size() == 4 && IsLead(p[0]) && IsDigit(p[1]) && IsLead(p[2]) && IsDigit(p[3]) &&
            FourByteIndex(p) < kBmpFourByteCount)
            fourByte_[FourByteIndex(p)] = char16_t(c);
    }
    // Each character takes its GBK code if that reads back as the character,
    // else its GB18030 code if that does.
    std::vector<std::pair<char16_t, char16_t>> displaced;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isSurrogate())
            continue;
        const QByteArray gbk = toGbk.encode(QStringView(&ch, 1));
        const QByteArray gb18030 = toGb18030.encode(QStringView(&ch, 1));
        std::uint32_t packed = 0;
        for (const QByteArray &bytes : {gbk, gb18030}) {
            if (bytes.size() <= 4 && decodeOne(bytes) == c) {
                for (const char b : bytes)
                    packed = packed << 8 | uchar(b);
                break;
            }
        }
        if (packed != 0)
            encoded_[c] = packed;
        else
            displaced.emplace_back(char16_t(c), decodeOne(gb18030));
    }
    // Left over are the characters whose GB18030 two-byte code is a private-
    // use character in GBK. That private-use character is written with its
    // GBK code, so its GB18030 four-byte code is free: the displaced
    // character takes it over.
    for (const auto &[c, privateUse] : displaced) {
        std::uint32_t packed = encoded_[kReplacement];
        if (privateUse != 0 && encoded_[privateUse] != 0 && encoded_[privateUse] <= 0xFFFF) {
            const QChar pu{privateUse};
            const QByteArray bytes = toGb18030.encode(QStringView(&pu, 1));
            const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
            if (bytes.size() == 4 && decodeOne(bytes) == privateUse) {
                fourByte_[FourByteIndex(p)] = c;
                packed = PackFourByte(FourByteIndex(p));
            }
        }
        encoded_[c] = packed;
    }
}

char16_t CodeTables::decodeOne(QByteArrayView bytes) const
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    if (bytes.size() == 1 && p[0] >= 0x80)
        return single(p[0]);
    if (bytes.size() == 2 && IsLead(p[0]) && IsTrail(p[1]))
        return twoByte(p[0], p[1]);
    if (bytes.size() == 4 && IsLead(p[0]) && IsDigit(p[1]) && IsLead(p[2]) && IsDigit(p[3]) &&
        FourByteIndex(p) < kBmpFourByteCount)
        return fourByte(FourByteIndex(p));
    return 0;
}

const CodeTables &Tables()
{
    static const std::unique_ptr<const CodeTables> tables = std::make_unique<CodeTables>();
    return *tables;
}

} // namespace

QByteArray EncodeText(QStringView text)
{
    const char16_t *src = text.utf16();
    const char16_t *const end = src + text.size();
    QByteArray bytes(text.size() + text.size() / 8 + 8, Qt::Uninitialized);
    char *out = bytes.data();
    const CodeTables *tables = nullptr; // built when the first non-ASCII character comes
    for (; src < end; ++src) {
        if (bytes.data() + bytes.size() - out < 4) {
            const qsizetype used = out - bytes.data();
            bytes.resize(bytes.size() * 2);
            out = bytes.data() + used;
        }
        const char16_t c = *src;
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && src + 1 < end && src[1] == u'\n')
                    ++src;
                *out++ = '\r';
                *out++ = '\n';
            } else {
                *out++ = char(c);
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && src + 1 < end && QChar::isLowSurrogate(src[1])) {
            const char32_t code = QChar::surrogateToUcs4(c, src[1]);
            ++src;
            out = PutPacked(out, PackFourByte(kSupplementaryFirst + (code - 0x10000)));
            continue;
        }
        if (!tables)
            tables = &Tables();
        out = PutPacked(out, tables->encoded(QChar::isSurrogate(c) ? kReplacement : c));
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString DecodeText(QByteArrayView bytes)
{
    // Every byte gives at most one UTF-16 unit; a four-byte code at most two.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    const CodeTables *tables = nullptr; // built when the first non-ASCII byte comes
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            if (b == '\r') {
                *out++ = u'\n';
                p += p + 1 < end && p[1] == '\n' ? 2 : 1;
            } else {
                *out++ = b;
                ++p;
            }
            continue;
        }
        if (!tables)
            tables = &Tables();
        char16_t c = 0;
        if (!IsLead(b)) {
            c = tables->single(b);
            ++p;
        } else if (end - p >= 2 && IsTrail(p[1])) {
            c = tables->twoByte(b, p[1]);
            p += c != 0 ? 2 : 1;
        } else if (end - p >= 4 && IsDigit(p[1]) && IsLead(p[2]) && IsDigit(p[3])) {
            const std::uint32_t index = FourByteIndex(p);
            p += 4;
            if (index < kBmpFourByteCount) {
                c = tables->fourByte(index);
            } else if (index >= kSupplementaryFirst && index - kSupplementaryFirst < 0x100000) {
                const char32_t code = 0x10000 + (index - kSupplementaryFirst);
                *out++ = QChar::highSurrogate(code);
                *out++ = QChar::lowSurrogate(code);
                continue;
            }
        } else {
            ++p;
        }
        *out++ = c != 0 ? c : kReplacement;
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
    return text;
}

void SaveTextFile(const QString &path, QStringView text)
{
    TextFileWriter file(path);
    file.Write(text);
    file.Commit();
}

void SaveFileBytes(const QString &path, const QByteArray &bytes)
{
    TextFileWriter file(path);
    file.WriteBytes(bytes);
    file.Commit();
}

QString LoadTextFile(const QString &path, qint64 maxSize)
{
    TextFileReader file(path, maxSize);
    // A file with a size is read in one piece; one without (in /proc) a megabyte
    // at a time until it ends.
    QString text;
    while (!file.AtEnd())
        text += file.ReadPiece(file.Size() > 0 ? file.Size() + 1 : qint64(1) << 20);
    return text;
}

} // namespace veltrix
