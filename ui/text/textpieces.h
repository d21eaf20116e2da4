#pragma once

#include <QAccessible>
#include <QString>

namespace veltrix::ui {

class TextArea;

// The pieces of a text area's text that screen readers ask for: the
// character, word, sentence, paragraph or line at an offset, the one before
// and the one after. They are found as Qt's own text edits find them (each
// line of the area is a paragraph there, and is laid out alone), so a word is
// a run of letters and digits or of signs, spaces belonging to the word
// before them, and a line or paragraph comes without its break. Offsets count
// characters. Each question costs about a line of the text; of a very long
// line only some thousands of characters around the offset are looked at.
class TextPieces {
public:
    struct Piece {
        int start = 0;
        int end = 0;
        bool operator==(const Piece &) const = default;
    };

    explicit TextPieces(const TextArea &area) : area_(area) {}

    Piece At(int offset, QAccessible::TextBoundaryType type) const;
    // The piece before the one at offset; at the first, that one itself.
    Piece Before(int offset, QAccessible::TextBoundaryType type) const;
    // The first piece beginning where the one at offset ends or later (not
    // an empty word, but for the empty piece at the end of the text).
    Piece After(int offset, QAccessible::TextBoundaryType type) const;

private:
    // The line an offset lies on, or a part of it around the offset; its
    // text only when asked for.
    struct Window {
        QString text; // from `first` on, without the line break
        int first = 0;
        int lineStart = 0;
        int lineEnd = 0;  // where the line break begins
        int next = -1;    // where the next line begins; -1 on the last
        bool cut = false; // the text ends before the line does
    };
    Window WindowAt(int offset, bool withText) const;
    int Count() const;
    // Where a piece after the one at `offset` can begin: the next word, or
    // the next line; -1 when there is none.
    int NextStart(int offset, QAccessible::TextBoundaryType type) const;

    const TextArea &area_;
};

} // namespace veltrix::ui
