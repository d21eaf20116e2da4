#pragma once

#include <QPushButton>

namespace veltrix::ui {

// The close-kind button: the standard close picture (read when the button
// is first polished, before it shows); a click closes its dialog with the
// cancel result. It is neither the default nor the cancel button of the
// dialog.
class CloseButton : public QPushButton {
    Q_OBJECT
public:
    explicit CloseButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

} // namespace veltrix::ui
