#include "ui/text/textareaaccessible.h"

#include "ui/text/textarea.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>

namespace veltrix::ui {
namespace {

using Sci = QsciScintillaBase;

QAccessibleInterface *MakeAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1StringView(TextArea::staticMetaObject.className()))
        if (auto *area = qobject_cast<TextArea *>(object))
            return new TextAreaAccessible(area);
    return nullptr;
}

unsigned long At(long position)
{
    return static_cast<unsigned long>(position);
}

// Larger changes tell screen readers that the text changed, without the text.
constexpr long kTextToldUpTo = 1 << 16;

QString ToldText(const TextArea *area, long start, long end)
{
    return end - start <= kTextToldUpTo ? QString::fromUtf8(area->Bytes(start, end)) : QString();
}

} // namespace

TextAreaAccessible::TextAreaAccessible(TextArea *area)
    : QAccessibleWidget(area, QAccessible::EditableText)
{
}

void TextAreaAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextAreaAccessible::TellRemoving(TextArea *area, long start, long end)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextRemoveEvent event(area, static_cast<int>(area->OffsetOf(start)),
                                     ToldText(area, start, end));
    QAccessible::updateAccessibility(&event);
}

void TextAreaAccessible::TellInserted(TextArea *area, long start, long end)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextInsertEvent event(area, static_cast<int>(area->OffsetOf(start)),
                                     ToldText(area, start, end));
    QAccessible::updateAccessibility(&event);
}

void TextAreaAccessible::TellReplaced(TextArea *area)
{
    if (!QAccessible::isActive())
        return;
    const long length = area->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QAccessibleTextUpdateEvent event(area, 0, QString(),
                                     length <= kTextToldUpTo ? area->Text() : QString());
    QAccessible::updateAccessibility(&event);
}

TextArea *TextAreaAccessible::Area() const
{
    return static_cast<TextArea *>(widget());
}

long TextAreaAccessible::Position(int offset) const
{
    return Area()->PositionOf(offset < 0 ? characterCount() : offset);
}

int TextAreaAccessible::Offset(long position) const
{
    return static_cast<int>(Area()->OffsetOf(position));
}

QAccessible::State TextAreaAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    st.multiLine = true;
    if (Area()->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

void *TextAreaAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextAreaAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = Offset(Area()->SendScintilla(Sci::SCI_GETSELECTIONSTART));
    *endOffset = Offset(Area()->SendScintilla(Sci::SCI_GETSELECTIONEND));
}

int TextAreaAccessible::selectionCount() const
{
    return Area()->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void TextAreaAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextAreaAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Area()->SendScintilla(Sci::SCI_SETEMPTYSELECTION,
                              At(Area()->SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Area()->SendScintilla(Sci::SCI_SETSEL, At(Position(startOffset)), Position(endOffset));
}

int TextAreaAccessible::cursorPosition() const
{
    return Offset(Area()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void TextAreaAccessible::setCursorPosition(int position)
{
    Area()->SendScintilla(Sci::SCI_GOTOPOS, At(Position(position)));
}

QString TextAreaAccessible::Range(long start, long end) const
{
    if (end <= start)
        return {};
    const auto *bytes = reinterpret_cast<const char *>( // NOLINT(performance-no-int-to-ptr)
        Area()->SendScintilla(Sci::SCI_GETRANGEPOINTER, At(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

QString TextAreaAccessible::text(int startOffset, int endOffset) const
{
    return Range(Position(startOffset), Position(endOffset));
}

QString TextAreaAccessible::Said(TextPieces::Piece piece, int *startOffset, int *endOffset) const
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text(piece.start, piece.end);
}

QString TextAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return Said(TextPieces(*Area()).At(offset, boundaryType), startOffset, endOffset);
}

QString TextAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return Said(TextPieces(*Area()).Before(offset, boundaryType), startOffset, endOffset);
}

QString TextAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return Said(TextPieces(*Area()).After(offset, boundaryType), startOffset, endOffset);
}

int TextAreaAccessible::characterCount() const
{
    return Offset(Area()->SendScintilla(Sci::SCI_GETLENGTH));
}

QRect TextAreaAccessible::characterRect(int offset) const
{
    const TextArea &area = *Area();
    const long position = Position(offset);
    const QPoint at(
        static_cast<int>(area.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position)),
        static_cast<int>(area.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position)));
    const QFontMetrics metrics(area.font());
    const QString character = text(offset, offset + 1);
    QRect rect(at, QSize(metrics.horizontalAdvance(character), metrics.height()));
    rect.moveTo(area.viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int TextAreaAccessible::offsetAtPoint(const QPoint &point) const
{
    const TextArea &area = *Area();
    const QPoint p = area.viewport()->mapFromGlobal(point);
    const long position = area.SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                             static_cast<unsigned long>(std::max(p.x(), 0)), p.y());
    return position >= 0 ? Offset(position) : -1;
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Area()->SendScintilla(Sci::SCI_SCROLLRANGE, At(Position(endIndex)), Position(startIndex));
}

QString TextAreaAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    const TextArea &area = *Area();
    const QFont font = area.font();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;color:%3;background-color:%4;")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(area.palette().color(QPalette::Text).name(),
             area.palette().color(QPalette::Base).name());
}

void TextAreaAccessible::deleteText(int startOffset, int endOffset)
{
    const long start = Position(startOffset);
    const long end = Position(endOffset);
    if (end > start)
        Area()->SendScintilla(Sci::SCI_DELETERANGE, At(start), end - start);
}

void TextAreaAccessible::insertText(int offset, const QString &text)
{
    Area()->SendScintilla(Sci::SCI_INSERTTEXT, At(Position(offset)), text.toUtf8().constData());
}

void TextAreaAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    setSelection(0, startOffset, endOffset);
    Area()->SendScintilla(Sci::SCI_REPLACESEL, 0UL, text.toUtf8().constData());
}

} // namespace veltrix::ui
