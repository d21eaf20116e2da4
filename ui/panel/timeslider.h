#pragma once

#include <QSlider>

namespace veltrix::ui {

// The slider of a time bar. Screen readers hear it in words, the moment it
// stands at, never as the number of its step: the words are its value text
// and its description (the time bar tells them as it moves). Space asks to
// play or pause.
class TimeSlider : public QSlider {
    Q_OBJECT
public:
    explicit TimeSlider(QWidget *parent = nullptr);

    // The words screen readers read as the slider's value.
    void SetValueText(const QString &text) { valueText_ = text; }
    QString ValueText() const { return valueText_; }

signals:
    void PlayPausePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString valueText_;
};

} // namespace veltrix::ui
