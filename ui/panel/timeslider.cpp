#include "ui/panel/timeslider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace veltrix::ui {
namespace {

// A slider heard by its words. It offers no value interface: screen readers
// would read that as the number of the step at every move.
class TimeSliderAccessible : public QAccessibleWidget {
public:
    explicit TimeSliderAccessible(TimeSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return Slider()->ValueText();
        return QAccessibleWidget::text(t);
    }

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
