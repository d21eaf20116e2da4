#pragma once

#include <QAccessible>
#include <QString>

#include <utility>

namespace veltrix::ui {

// The pieces of a one-line text that screen readers ask for around an
// offset: a character, a word or the run of blanks and signs between two
// words, or the line (the whole text, at every offset up to its end).
// Offsets are characters; a piece that is not there has the offsets -1.
class LinePieces {
public:
    explicit LinePieces(QString text) : text_(std::move(text)) {}

    QString At(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    QString Before(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    QString After(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    // The text between offsets, held to the text.
    QString Between(int start, int end) const;

private:
    // The piece of a kind that holds `offset`; false where there is none (at
    // the end, for a character or a word).
    bool Piece(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    QString Give(int start, int end, int *startOffset, int *endOffset) const;

    QString text_;
};

} // namespace veltrix::ui
