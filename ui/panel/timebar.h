#pragma once

#include "ui/panel/sliderwords.h"

#include <QElapsedTimer>
#include <QTimer>

QT_BEGIN_NAMESPACE
class QPushButton;
QT_END_NAMESPACE

namespace veltrix::ui {

// The time under a motion's graphs: the slider "时间 t"/"Time t" over the
// motion's time, the "播放"/"Play" button with the rate of the play, and the
// moment in words beside them. Left/Right move the slider a twentieth, Page
// Up/Down a fifth, Home/End to the ends, Space plays and pauses. The bar
// holds one timer, which runs only while it plays; hiding the bar pauses it.
class TimeBar : public SliderWords {
    Q_OBJECT
public:
    // The positions of the slider over a motion.
    static constexpr int kSteps = 1000;

    explicit TimeBar(QWidget *parent = nullptr);

    // A motion from 0 to `end` seconds, played at `rate` times real time (0:
    // no play). The bar stands at `time` where that lies in 0..end, else at
    // the end; Moved tells the time it stands at.
    void SetMotion(double end, double rate, double time);
    // Nothing to play: Play is disabled as well.
    void SetNothing(const QString &reason) override;

    // The time the bar stands at.
    double Time() const { return time_; }
    bool Playing() const override { return timer_.isActive(); }
    void PlayOrPause();
    void SetLanguage(UiLanguage language) override;

signals:
    void Moved(double time);

protected:
    void hideEvent(QHideEvent *event) override;
    QWidget *Button() const override;
    void SliderMoved(int position) override;

private:
    void Start();
    void Stop();
    void Tick();
    double TimeOf(int position) const;
    void ShowPlayText();

    QPushButton *play_;
    QLabel *rateText_;
    QTimer timer_;
    QElapsedTimer clock_;
    double end_ = 0;
    double rate_ = 0;
    double time_ = 0;
    double startTime_ = 0;
};

} // namespace veltrix::ui
