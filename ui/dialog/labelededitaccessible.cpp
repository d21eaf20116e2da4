/*
 * Lets screen readers read and edit a LabeledEdit. The box's constructor calls Install(), which
 * registers a factory with Qt; when Qt wants the interface of such a box, the factory makes one,
 * and interface_cast() hands out its text and editing sides. No text, caret or selection is stored
 * here: the methods ask the box through Edit() at each call. Offsets count QString units from 0,
 * and an end offset is exclusive.
 */
#include "ui/dialog/labelededitaccessible.h"

#include "ui/dialog/labelededit.h"
#include "ui/text/linepieces.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPalette>

namespace veltrix::ui {
namespace {

QAccessibleInterface *MakeAccessible(const QString &key, QObject *object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a subclass
    // of LabeledEdit also ends here; for other keys, null leaves the choice to other factories.
    if (key == QLatin1StringView(LabeledEdit::staticMetaObject.className()))
        if (auto *edit = qobject_cast<LabeledEdit *>(object))
            return new LabeledEditAccessible(edit);
    return nullptr;
}

} // namespace

LabeledEditAccessible::LabeledEditAccessible(LabeledEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

void LabeledEditAccessible::Install()
{
    // Each box's constructor comes here, but a function-local static is initialised once, so only
    // the first box registers the factory.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

LabeledEdit *LabeledEditAccessible::Edit() const
{
    // The cast holds because the constructor takes nothing but a LabeledEdit.
    return static_cast<LabeledEdit *>(widget());
}

QString LabeledEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(t);
}

void LabeledEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        Edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LabeledEditAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    if (Edit()->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

void *LabeledEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base class has its own address inside the object, so the cast to the exact interface
    // must come before the pointer becomes void *.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LabeledEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int LabeledEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LabeledEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LabeledEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void LabeledEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 2 to 5 become setSelection(2, 3).
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LabeledEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void LabeledEditAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString LabeledEditAccessible::text(int startOffset, int endOffset) const
{
    return LinePieces(Edit()->text()).Between(startOffset, endOffset);
}

int LabeledEditAccessible::characterCount() const
{
    return int(Edit()->text().size());
}

QString LabeledEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    // An offset of -2 asks about the caret's place, here and in the two methods below; other
    // values go to LinePieces as they are.
    return LinePieces(Edit()->text())
        .At(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

QString LabeledEditAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    return LinePieces(Edit()->text())
        .Before(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

QString LabeledEditAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    return LinePieces(Edit()->text())
        .After(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

QRect LabeledEditAccessible::characterRect(int offset) const
{
    const LabeledEdit &edit = *Edit();
    const QString all = edit.text();
    if (offset < 0 || offset >= all.size())
        return {};
    // From the caret, which knows how far the text is scrolled.
    const QFontMetrics metrics(edit.font());
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's x, plus the width of the text before the character, less the width before the
    // caret. With 8-pixel characters and the caret at x 50 before character 5, character 2 starts
    // at 50 + 16 - 40 = 26.
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(edit.cursorPosition()));
    const QRect rect(x, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
    return {edit.mapToGlobal(rect.topLeft()), rect.size()};
}

int LabeledEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const LabeledEdit &edit = *Edit();
    const QPoint at = edit.mapFromGlobal(point);
    if (!edit.rect().contains(at))
        return -1;
    return edit.inputMethodQuery(Qt::ImCursorPosition, QPointF(at)).toInt();
}

void LabeledEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The view follows the caret: the end is shown first and the start last, so the start wins
    // when both do not fit. The caret stays at startIndex.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString LabeledEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    // An offset equal to the length passes: it is the caret's place after the last character.
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    const LabeledEdit &edit = *Edit();
    const QFont font = edit.font();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;color:%3;background-color:%4;")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(edit.palette().color(QPalette::Text).name(),
             edit.palette().color(QPalette::Base).name());
}

void LabeledEditAccessible::deleteText(int startOffset, int endOffset)
{
    // Without this an empty range would select nothing, and del() would then remove the character
    // after startOffset.
    if (endOffset <= startOffset)
        return;
    Edit()->setSelection(startOffset, endOffset - startOffset);
    Edit()->del();
}

void LabeledEditAccessible::insertText(int offset, const QString &text)
{
    Edit()->setCursorPosition(offset);
    Edit()->insert(text);
}

void LabeledEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    Edit()->setSelection(startOffset, endOffset - startOffset);
    // The text takes the place of the selection: "12.5" with 0 to 2 replaced by "30" becomes
    // "30.5". An empty range just inserts.
    Edit()->insert(text);
}

} // namespace veltrix::ui
