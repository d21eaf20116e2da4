#include "ui/dialog/layouttaborder.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace veltrix::ui {
namespace {

QRect PlaceIn(const QWidget *control, const QWidget *dialog)
{
    return {control->mapTo(dialog, QPoint(0, 0)), control->size()};
}

} // namespace

LayoutTabOrder::LayoutTabOrder(QWidget *dialog) : QObject(dialog), dialog_(dialog)
{
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && dialog->isAncestorOf(w))
            designed_ << w;
    QAccessible::installActivationObserver(this);
    // Placed as it shows: some controls are placed after the design.
    dialog->installEventFilter(this);
}

bool LayoutTabOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog_ && event->type() == QEvent::Show && QAccessible::isActive())
        Apply(true);
    return QObject::eventFilter(watched, event);
}

LayoutTabOrder::~LayoutTabOrder()
{
    QAccessible::removeActivationObserver(this);
}

QList<QWidget *> LayoutTabOrder::InLayoutOrder(QList<QWidget *> controls, const QWidget *dialog)
{
    std::stable_sort(controls.begin(), controls.end(), [dialog](QWidget *a, QWidget *b) {
        return PlaceIn(a, dialog).top() < PlaceIn(b, dialog).top();
    });
    // A row: the controls whose middle lies beside its first control (a
    // button a few pixels higher than its box is on the box's row).
    QList<QWidget *> ordered;
    for (qsizetype start = 0; start < controls.size();) {
        const QRect first = PlaceIn(controls[start], dialog);
        qsizetype end = start + 1;
        while (end < controls.size() &&
               PlaceIn(controls[end], dialog).center().y() <= first.bottom())
            ++end;
        QList<QWidget *> row = controls.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [dialog](QWidget *a, QWidget *b) {
            return PlaceIn(a, dialog).left() < PlaceIn(b, dialog).left();
        });
        ordered << row;
        start = end;
    }
    return ordered;
}

void LayoutTabOrder::accessibilityActiveChanged(bool active)
{
    Apply(active);
}

void LayoutTabOrder::Apply(bool layout)
{
    QList<QWidget *> controls;
    for (const QPointer<QWidget> &control : designed_)
        if (control)
            controls << control;
    // Where the controls stand now: a dialog may place some after its design.
    if (layout)
        controls = InLayoutOrder(controls, dialog_);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace veltrix::ui
