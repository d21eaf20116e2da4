#include "ui/timeslider.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace veltrix::ui {
namespace {

// A slider whose value text is the slider's words.
class TimeSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeSliderAccessible(TimeSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Slider()->ValueText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant &value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    TimeSlider *Slider() const { return static_cast<TimeSlider *>(widget()); }
};

QAccessibleInterface *MakeAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1StringView(TimeSlider::staticMetaObject.className()))
        if (auto *slider = qobject_cast<TimeSlider *>(object))
            return new TimeSliderAccessible(slider);
    return nullptr;
}

} // namespace

TimeSlider::TimeSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
}

void TimeSlider::SetValueText(const QString &text)
{
    if (text == valueText_)
        return;
    valueText_ = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    }
}

void TimeSlider::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit PlayPausePressed();
        return;
    }
    QSlider::keyPressEvent(event);
}

} // namespace veltrix::ui
