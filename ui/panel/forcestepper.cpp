#include "ui/panel/forcestepper.h"

#include "ui/panel/timeslider.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace veltrix::ui {

ForceStepper::ForceStepper(QWidget *parent) : SliderWords(parent)
{
    setObjectName(QStringLiteral("ForceStepper"));
    SliderWords::SetLanguage(language_);
    ForceStepper::SetNothing(QString());
}

void ForceStepper::SetSteps(int count, int step)
{
    const QScopedValueRollback placing(placing_, true);
    slider_->setEnabled(count > 0);
    slider_->setRange(std::min(1, count), count);
    slider_->setSingleStep(1);
    slider_->setPageStep(std::max(1, count / 5));
    Place(std::clamp(step, std::min(1, count), count));
    step_ = slider_->value();
    emit Stepped(step_);
}

void ForceStepper::SetNothing(const QString &reason)
{
    const QScopedValueRollback placing(placing_, true);
    step_ = 0;
    SliderWords::SetNothing(reason);
}

void ForceStepper::SliderMoved(int position)
{
    step_ = position;
    emit Stepped(step_);
}

} // namespace veltrix::ui
