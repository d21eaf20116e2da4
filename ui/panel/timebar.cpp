#include "ui/panel/timebar.h"

#include "core/motion/playrate.h"
#include "core/number/ext.h"
#include "core/pictures/graph.h"
#include "ui/panel/timeslider.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {

TimeBar::TimeBar(QWidget *parent)
    : SliderWords(parent), play_(new QPushButton(this)), rateText_(new QLabel(this))
{
    setObjectName(QStringLiteral("TimeBar"));
    play_->setObjectName(QStringLiteral("BtnPlay"));
    play_->setAutoDefault(false);
    rateText_->setObjectName(QStringLiteral("TimeRate"));
    layout_->addWidget(play_, 0, 2);
    layout_->addWidget(rateText_, 0, 3);

    timer_.setTimerType(Qt::PreciseTimer);
    Connect(&timer_, &QTimer::timeout, this, &TimeBar::Tick);
    Connect(play_, &QPushButton::clicked, this, &TimeBar::PlayOrPause);
    Connect(slider_, &TimeSlider::PlayPausePressed, this, &TimeBar::PlayOrPause);
    TimeBar::SetLanguage(language_);
    TimeBar::SetNothing(QString());
}

void TimeBar::SetLanguage(UiLanguage language)
{
    SliderWords::SetLanguage(language);
    rateText_->setAccessibleName(graph::Text(language, "播放速率", "Play rate"));
    ShowPlayText();
}

QWidget *TimeBar::Button() const
{
    return play_;
}

void TimeBar::ShowPlayText()
{
    play_->setText(Playing() ? graph::Text(language_, "暂停", "Pause")
                             : graph::Text(language_, "播放", "Play"));
}

double TimeBar::TimeOf(int position) const
{
    // As the curves are sampled: every fifth position is a sample's time.
    return Store(Ext(end_) * Ext(position) / Ext(kSteps));
}

void TimeBar::SetMotion(double end, double rate, double time)
{
    const QScopedValueRollback placing(placing_, true);
    end_ = end;
    rate_ = rate;
    slider_->setEnabled(true);
    slider_->setRange(0, kSteps);
    slider_->setSingleStep(kSteps / 20);
    slider_->setPageStep(kSteps / 5);
    play_->setEnabled(rate > 0);
    rateText_->setVisible(rate > 0);
    rateText_->setText(graph::RateText(rate, Application::DecimalSeparator()));
    if (!(time >= 0 && time <= end))
        time = end;
    time_ = time;
    Place(int(std::lround(time / end * kSteps)));
    if (Playing()) {
        if (rate > 0)
            Start();
        else
            Stop();
    }
    emit Moved(time_);
}

void TimeBar::SetNothing(const QString &reason)
{
    const QScopedValueRollback placing(placing_, true);
    Stop();
    end_ = 0;
    rate_ = 0;
    time_ = 0;
    play_->setEnabled(false);
    rateText_->setVisible(false);
    SliderWords::SetNothing(reason);
}

void TimeBar::PlayOrPause()
{
    if (Playing()) {
        Stop();
        return;
    }
    if (!(rate_ > 0) || !play_->isEnabled())
        return;
    NoteUserMove();
    // Played to the end, it starts again from 0.
    if (slider_->value() >= slider_->maximum()) {
        Place(0);
        time_ = 0;
        emit Moved(time_);
    }
    Start();
}

void TimeBar::Start()
{
    startTime_ = time_;
    clock_.start();

    const QScreen *shown = screen();
    const double hertz = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60;
    timer_.start(std::max(4, int(std::lround(1000 / hertz))));
    ShowPlayText();
}

void TimeBar::Stop()
{
    const bool was = Playing();
    timer_.stop();
    ShowPlayText();
    if (was)
        WordsAtStop();
}

void TimeBar::Tick()
{
    const double t = startTime_ + double(clock_.nsecsElapsed()) / 1e9 * rate_;
    const int position =
        t >= end_ ? kSteps : std::clamp(int(std::floor(t / end_ * kSteps)), 0, kSteps);
    if (position != slider_->value()) {
        Place(position);
        time_ = TimeOf(position);
        emit Moved(time_);
    }
    if (position >= kSteps)
        Stop();
}

void TimeBar::SliderMoved(int position)
{
    time_ = TimeOf(position);
    // Moved while playing, the play goes on from there.
    if (Playing()) {
        startTime_ = time_;
        clock_.start();
    }
    emit Moved(time_);
}

void TimeBar::hideEvent(QHideEvent *event)
{
    Stop();
    QWidget::hideEvent(event);
}

} // namespace veltrix::ui
