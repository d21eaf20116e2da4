#pragma once

#include "ui/panel/sliderwords.h"

namespace veltrix::ui {

// The steps under a list of forces: the slider "时间 t"/"Time t" through the
// forces one by one, and the force it stands at with the sum so far in
// words beside it. Left/Right move a force, Page Up/Down a fifth of them,
// Home/End to the ends.
class ForceStepper : public SliderWords {
    Q_OBJECT
public:
    explicit ForceStepper(QWidget *parent = nullptr);

    // Steps 1..count, standing at `step` held to them; Stepped tells the step.
    void SetSteps(int count, int step);
    void SetNothing(const QString &reason) override;
    // The step the slider stands at (0 with nothing to step through).
    int Step() const { return step_; }

signals:
    void Stepped(int step);

protected:
    void SliderMoved(int position) override;

private:
    int step_ = 0;
};

} // namespace veltrix::ui
