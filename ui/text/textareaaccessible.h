#pragma once

#include "ui/text/textpieces.h"

#include <QAccessibleWidget>

namespace veltrix::ui {

class TextArea;

// What screen readers see of a text area: its text, caret and selection,
// and edits through them. Offsets are characters; each question costs
// about a line of the text, whatever its length, where the editor's own
// support counts the characters from the start of the text.
class TextAreaAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TextAreaAccessible(TextArea *area);

    // Makes text areas answer with this class.
    static void Install();
    // Tell screen readers, while they listen, of the bytes start..end about
    // to be removed from the area, of those just inserted, and that the
    // whole text was replaced; a change of more than 64 KB is told without
    // its text.
    static void TellRemoving(TextArea *area, long start, long end);
    static void TellInserted(TextArea *area, long start, long end);
    static void TellReplaced(TextArea *area);

    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextArea *Area() const;
    long Position(int offset) const;
    int Offset(long position) const;
    // The text of a piece, with its offsets.
    QString Said(TextPieces::Piece piece, int *startOffset, int *endOffset) const;
    // The text between byte positions.
    QString Range(long start, long end) const;
};

} // namespace veltrix::ui
