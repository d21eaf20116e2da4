#include "ui/text/linewidths.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

// Room for what summing single advances leaves out (kerning, shaping, the
// rounding of positions) and for the caret at the end of the line.
constexpr qreal kSlack = 1.1;
constexpr qreal kCaretRoom = 8;
// A tab reaches at most the next tab stop, eight spaces on.
constexpr int kTabSpaces = 8;

} // namespace

LineWidths::LineWidths(const QFont &font) : metrics_(font)
{
    // Every area of a font has the same table: it is measured once.
    static QHash<QString, std::array<qint64, 128>> tables;
    const QString key = font.key();
    if (const auto known = tables.constFind(key); known != tables.cend()) {
        ascii_ = *known;
        return;
    }
    const qint64 widest = Units(metrics_.maxWidth());
    for (int c = 0x20; c < 0x7F; ++c)
        ascii_[c] = Units(metrics_.horizontalAdvance(QChar(c)));
    // Control characters are drawn as a short name in a box.
    for (int c = 0; c < 0x20; ++c)
        ascii_[c] = 4 * widest;
    ascii_[0x7F] = 4 * widest;
    ascii_['\t'] = kTabSpaces * Units(metrics_.horizontalAdvance(QChar(u' ')));
    tables.insert(key, ascii_);
}

void LineWidths::Reset()
{
    line_ = 0;
    widest_ = 0;
    ascii_only_ = true;
}

qreal LineWidths::Widest() const
{
    return static_cast<qreal>(std::max(widest_, line_)) / kUnit * kSlack + kCaretRoom;
}

qint64 LineWidths::Units(qreal pixels) const
{
    return static_cast<qint64>(std::ceil(pixels * kUnit));
}

qint64 LineWidths::Advance(char32_t code)
{
    const auto found = others_.find(code);
    if (found != others_.end())
        return found->second;
    const qint64 width = Units(metrics_.horizontalAdvance(QString::fromUcs4(&code, 1)));
    others_.emplace(code, width);
    return width;
}

void LineWidths::Add(QByteArrayView utf8)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const unsigned char *const end = p + utf8.size();
    qint64 line = line_;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            if (b == '\n' || b == '\r') {
                widest_ = std::max(widest_, line);
                line = 0;
            } else {
                line += ascii_[b];
            }
            ++p;
            continue;
        }
        ascii_only_ = false;
        if (b < 0xC0) { // a stray continuation byte
            ++p;
            continue;
        }
        // A multi-byte character; a character cut at the end of the text is
        // counted as wide as two of the widest.
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (end - p < length) {
            line += 2 * Units(metrics_.maxWidth());
            break;
        }
        char32_t code = b & (0x3F >> (length - 1));
        for (int i = 1; i < length; ++i)
            code = (code << 6) | (p[i] & 0x3F);
        line += Advance(code);
        p += length;
    }
    line_ = line;
}

} // namespace veltrix::ui
