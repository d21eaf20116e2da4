#include "ui/text/linepieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace veltrix::ui {

QString LinePieces::Between(int start, int end) const
{
    const qsizetype from = std::clamp<qsizetype>(start, 0, text_.size());
    const qsizetype to = end < 0 ? text_.size() : std::clamp<qsizetype>(end, from, text_.size());
    return text_.sliced(from, to - from);
}

bool LinePieces::Piece(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    const int length = int(text_.size());
    if (offset < 0 || offset > length)
        return false;
    switch (type) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary: {
        if (offset == length)
            return false;
        // The pieces between the finder's boundaries.
        QTextBoundaryFinder finder(type == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                                     : QTextBoundaryFinder::Word,
                                   text_);
        finder.setPosition(offset);
        *start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        finder.setPosition(*start);
        *end = int(finder.toNextBoundary());
        if (*end < 0)
            *end = length;
        return *end > *start;
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        *start = 0;
        *end = length;
        return length > 0;
    }
    return false;
}

QString LinePieces::Give(int start, int end, int *startOffset, int *endOffset) const
{
    *startOffset = start;
    *endOffset = end;
    return Between(start, end);
}

QString LinePieces::At(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    int from = 0;
    int to = 0;
    *start = *end = -1;
    if (!Piece(offset, type, &from, &to))
        return {};
    return Give(from, to, start, end);
}

QString LinePieces::Before(int offset, QAccessible::TextBoundaryType type, int *start,
                           int *end) const
{
    int from = 0;
    int to = 0;
    *start = *end = -1;
    offset = std::clamp(offset, 0, int(text_.size()));
    // The piece that ends where the one at the offset starts.
    if (Piece(offset, type, &from, &to))
        offset = from;
    if (offset <= 0 || !Piece(offset - 1, type, &from, &to))
        return {};
    return Give(from, to, start, end);
}

QString LinePieces::After(int offset, QAccessible::TextBoundaryType type, int *start,
                          int *end) const
{
    int from = 0;
    int to = 0;
    *start = *end = -1;
    if (!Piece(offset, type, &from, &to))
        return {};
    // The piece that starts where the one at the offset ends.
    const int next = to;
    if (!Piece(next, type, &from, &to) || from < next)
        return {};
    return Give(from, to, start, end);
}

} // namespace veltrix::ui
