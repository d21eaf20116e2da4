#pragma once

#include <QSlider>

namespace veltrix::ui {

// The slider of a time bar. Screen readers read its value as words (the
// moment it stands at) rather than as the number of its step, and Space
// asks to play or pause.
class TimeSlider : public QSlider {
    Q_OBJECT
public:
    explicit TimeSlider(QWidget *parent = nullptr);

    // The words screen readers read as the slider's value; they are told of
    // each change.
    void SetValueText(const QString &text);
    QString ValueText() const { return valueText_; }

signals:
    void PlayPausePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString valueText_;
};

} // namespace veltrix::ui
