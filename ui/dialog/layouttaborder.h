#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace veltrix::ui {

// The two tab orders of a dialog: the design's, and the order of its layout
// (rows from top to bottom, each from left to right), which the dialog takes
// while a screen reader is on, so that Tab reads it as it is seen. Controls
// added after the design (the graph button, the panel) stay after it.
class LayoutTabOrder : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // Takes the order of the dialog's controls now as the design's.
    explicit LayoutTabOrder(QWidget *dialog);
    ~LayoutTabOrder() override;
    LayoutTabOrder(const LayoutTabOrder &) = delete;
    LayoutTabOrder &operator=(const LayoutTabOrder &) = delete;

    // The controls in the order of the layout, by their places in `dialog`.
    static QList<QWidget *> InLayoutOrder(QList<QWidget *> controls, const QWidget *dialog);

    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply(bool layout);

    QWidget *dialog_;
    QList<QPointer<QWidget>> designed_;
};

} // namespace veltrix::ui
