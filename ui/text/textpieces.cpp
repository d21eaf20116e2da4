#include "ui/text/textpieces.h"

#include "ui/text/textarea.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace veltrix::ui {
namespace {

using Sci = QsciScintillaBase;
using Type = QAccessible::TextBoundaryType;

// Bytes looked at either side of the offset on a long line.
constexpr long kAround = 4096;

unsigned long Unsigned(long position)
{
    return static_cast<unsigned long>(position);
}

// The characters (code points) in the first `units` UTF-16 units of text.
int CodePoints(const QString &text, qsizetype units)
{
    int count = 0;
    for (qsizetype i = 0; i < units && i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate())
            ++count;
    return count;
}

// The UTF-16 units of the first `points` characters of text.
int Units(const QString &text, int points)
{
    qsizetype i = 0;
    for (int n = 0; n < points && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                 ? 2
                 : 1;
    return static_cast<int>(i);
}

// A document holding one line as its only paragraph, as a text edit lays it
// out; characters that would begin another paragraph there stand as spaces.
class Paragraph {
public:
    explicit Paragraph(QString text)
    {
        for (QChar &c : text)
            if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
                c == QChar(0xFDD1))
                c = u' ';
        document_.setPlainText(text);
    }

    QTextCursor CursorAt(int unit)
    {
        QTextCursor cursor(&document_);
        cursor.setPosition(unit);
        return cursor;
    }

private:
    QTextDocument document_;
};

} // namespace

int TextPieces::Count() const
{
    return static_cast<int>(area_.OffsetOf(area_.SendScintilla(Sci::SCI_GETLENGTH)));
}

TextPieces::Window TextPieces::WindowAt(int offset, bool withText) const
{
    const long position = area_.PositionOf(offset);
    const long line = area_.SendScintilla(Sci::SCI_LINEFROMPOSITION, Unsigned(position));
    const long lineStart = area_.SendScintilla(Sci::SCI_POSITIONFROMLINE, Unsigned(line));
    const long lineEnd = area_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, Unsigned(line));
    long from = withText ? std::max(lineStart, std::min(position, lineEnd) - kAround) : lineStart;
    long to = withText ? std::min(lineEnd, std::max(position, lineStart) + kAround) : lineStart;
    // Whole characters: a UTF-8 character goes on in bytes 10xxxxxx.
    const auto inCharacter = [this](long at) {
        return (area_.SendScintilla(Sci::SCI_GETCHARAT, Unsigned(at)) & 0xC0) == 0x80;
    };
    while (from > lineStart && inCharacter(from))
        --from;
    while (to < lineEnd && inCharacter(to))
        ++to;
    const auto *bytes = reinterpret_cast<const char *>( // NOLINT(performance-no-int-to-ptr)
        area_.SendScintilla(Sci::SCI_GETRANGEPOINTER, Unsigned(from), to - from));
    const auto offsetOf = [this](long at) { return static_cast<int>(area_.OffsetOf(at)); };
    Window window;
    window.text = QString::fromUtf8(bytes, to - from);
    window.first = offsetOf(from);
    window.lineStart = offsetOf(lineStart);
    window.lineEnd = offsetOf(lineEnd);
    if (line + 1 < area_.SendScintilla(Sci::SCI_GETLINECOUNT))
        window.next = offsetOf(area_.SendScintilla(Sci::SCI_POSITIONFROMLINE, Unsigned(line + 1)));
    window.cut = withText && to < lineEnd;
    return window;
}

TextPieces::Piece TextPieces::At(int offset, Type type) const
{
    const int count = Count();
    offset = std::clamp(offset, 0, count);
    if (type == QAccessible::NoBoundary)
        return {0, count};
    const bool line = type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
    const Window window = WindowAt(offset, !line);
    if (line)
        return {window.lineStart, window.lineEnd};
    const int unit =
        std::min(Units(window.text, offset - window.first), static_cast<int>(window.text.size()));
    // At the end of a line the character is its break.
    if (type == QAccessible::CharBoundary && unit == window.text.size() && !window.cut)
        return {offset, window.next >= 0 ? window.next : offset};
    Paragraph paragraph(window.text);
    const auto [start, end] =
        QAccessible::qAccessibleTextBoundaryHelper(paragraph.CursorAt(unit), type);
    return {window.first + CodePoints(window.text, start),
            window.first + CodePoints(window.text, end)};
}

TextPieces::Piece TextPieces::Before(int offset, Type type) const
{
    const Piece at = At(offset, type);
    return at.start > 0 ? At(at.start - 1, type) : at;
}

TextPieces::Piece TextPieces::After(int offset, Type type) const
{
    // The piece at the end of this one is mostly the next; a word or line
    // owns the place at its end, though, and then the next begins further.
    const Piece at = At(offset, type);
    for (int from = at.end; from >= 0;) {
        const Piece next = At(from, type);
        if (next.start >= at.end && next != at)
            return next;
        const int further = NextStart(from, type);
        if (further <= from)
            break;
        from = further;
    }
    const int count = Count();
    return {count, count};
}

int TextPieces::NextStart(int offset, Type type) const
{
    if (type == QAccessible::CharBoundary || type == QAccessible::NoBoundary)
        return -1;
    const Window window = WindowAt(offset, type == QAccessible::WordBoundary);
    if (type == QAccessible::WordBoundary) {
        const int unit = std::min(Units(window.text, offset - window.first),
                                  static_cast<int>(window.text.size()));
        Paragraph paragraph(window.text);
        QTextCursor cursor = paragraph.CursorAt(unit);
        if (cursor.movePosition(QTextCursor::NextWord) &&
            (cursor.position() < window.text.size() || window.cut))
            return window.first + CodePoints(window.text, cursor.position());
        if (window.next < 0)
            return -1;
        // The next line's first word, past the spaces it begins with.
        const Window next = WindowAt(window.next, true);
        if (!next.text.isEmpty() && next.text.front().isSpace()) {
            Paragraph line(next.text);
            QTextCursor first = line.CursorAt(0);
            if (first.movePosition(QTextCursor::NextWord) && first.position() < next.text.size())
                return next.first + CodePoints(next.text, first.position());
        }
    }
    return window.next;
}

} // namespace veltrix::ui
