#include "ui/panel/timebar.h"

#include "core/motion/playrate.h"
#include "core/number/ext.h"
#include "core/pictures/graph.h"
#include "ui/panel/timeslider.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

// The narrowest bar with the words beside the slider.
constexpr int kWordsBesideFrom = 560;
// The words beside the slider change at most this often while playing.
constexpr qint64 kWordsEveryMs = 250;
// Screen readers are told them at most this often while playing (and at
// its end): a sentence takes about that long to say.
constexpr qint64 kSpokenEveryMs = 2000;

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return graph::Text(language, chinese, english);
}

} // namespace

TimeBar::TimeBar(QWidget *parent)
    : QWidget(parent), slider_(new TimeSlider(this)), label_(new QLabel(this)),
      play_(new QPushButton(this)), rateText_(new QLabel(this)), words_(new QLabel(this)),
      layout_(new QGridLayout(this))
{
    setObjectName(QStringLiteral("TimeBar"));
    slider_->setObjectName(QStringLiteral("TimeSlider"));
    label_->setObjectName(QStringLiteral("TimeLabel"));
    label_->setBuddy(slider_);
    play_->setObjectName(QStringLiteral("BtnPlay"));
    play_->setAutoDefault(false);
    rateText_->setObjectName(QStringLiteral("TimeRate"));
    words_->setObjectName(QStringLiteral("TimeWords"));
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setVerticalSpacing(2);
    layout_->addWidget(label_, 0, 0);
    layout_->addWidget(slider_, 0, 1);
    layout_->addWidget(play_, 0, 2);
    layout_->addWidget(rateText_, 0, 3);
    PlaceWords(true);

    timer_.setTimerType(Qt::PreciseTimer);
    Connect(&timer_, &QTimer::timeout, this, &TimeBar::Tick);
    connect(slider_, &QSlider::valueChanged, this,
            [this](int position) { Application::RunHandler([&] { SliderMoved(position); }); });
    Connect(play_, &QPushButton::clicked, this, &TimeBar::PlayOrPause);
    Connect(slider_, &TimeSlider::PlayPausePressed, this, &TimeBar::PlayOrPause);
    SetLanguage(language_);
    SetNothing(QString());
}

void TimeBar::SetLanguage(UiLanguage language)
{
    language_ = language;
    label_->setText(Text(language, "时间 t", "Time t"));
    slider_->setAccessibleName(Text(language, "时间 t", "Time t"));
    rateText_->setAccessibleName(Text(language, "播放速率", "Play rate"));
    ShowPlayText();
}

void TimeBar::GoLastInTabOrder()
{
    QWidget *last = nullptr;
    for (QWidget *w = window()->nextInFocusChain(); w != window(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w != slider_ && w != play_)
            last = w;
    if (!last)
        return;
    setTabOrder(last, slider_);
    setTabOrder(slider_, play_);
}

void TimeBar::ShowPlayText()
{
    play_->setText(Playing() ? Text(language_, "暂停", "Pause") : Text(language_, "播放", "Play"));
}

double TimeBar::TimeOf(int position) const
{
    if (steps_)
        return position;
    // As the curves are sampled: every fifth position is a sample's time.
    return Store(Ext(end_) * Ext(position) / Ext(kSteps));
}

void TimeBar::Place(int position)
{
    const QSignalBlocker quiet(slider_);
    slider_->setValue(position);
}

void TimeBar::SetMotion(double end, double rate, double time)
{
    steps_ = false;
    end_ = end;
    rate_ = rate;
    slider_->setEnabled(true);
    slider_->setRange(0, kSteps);
    slider_->setSingleStep(kSteps / 20);
    slider_->setPageStep(kSteps / 5);
    play_->setVisible(true);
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

void TimeBar::SetSteps(int count, int step)
{
    Stop();
    steps_ = true;
    end_ = count;
    rate_ = 0;
    slider_->setEnabled(count > 0);
    slider_->setRange(std::min(1, count), count);
    slider_->setSingleStep(1);
    slider_->setPageStep(std::max(1, count / 5));
    play_->setVisible(false);
    rateText_->setVisible(false);
    Place(std::clamp(step, std::min(1, count), count));
    time_ = slider_->value();
    emit Moved(time_);
}

void TimeBar::SetNothing(const QString &reason)
{
    Stop();
    end_ = 0;
    rate_ = 0;
    time_ = 0;
    Place(0);
    slider_->setEnabled(false);
    play_->setEnabled(false);
    rateText_->setVisible(false);
    pending_ = reason;
    ShowWords();
}

void TimeBar::SetWords(const QString &words)
{
    pending_ = words;
    if (!Playing() || !wordsClock_.isValid() || wordsClock_.elapsed() >= kWordsEveryMs)
        ShowWords();
}

QString TimeBar::Words() const
{
    return words_->text();
}

void TimeBar::ShowWords()
{
    wordsClock_.start();
    if (words_->text() == pending_)
        return;
    words_->setText(pending_);
    FitWords();
    slider_->SetValueText(pending_);
    emit WordsShown(pending_);
    if (!Playing() || !spokenClock_.isValid() || spokenClock_.elapsed() >= kSpokenEveryMs)
        Speak();
}

void TimeBar::Speak()
{
    spokenClock_.start();
    spoken_ = pending_;
    // Only to the user who moves or plays it.
    if (slider_->hasFocus())
        Announcer::Say(slider_, pending_);
    else if (play_->hasFocus())
        Announcer::Say(play_, pending_);
}

void TimeBar::PlayOrPause()
{
    if (Playing()) {
        Stop();
        return;
    }
    if (!(rate_ > 0) || !play_->isEnabled())
        return;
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
    if (was) {
        ShowWords();
        FitWords();
        // The moment it stopped at, unless that was just said.
        if (spoken_ != pending_)
            Speak();
    }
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

void TimeBar::FitWords()
{
    const int width = words_->width();
    if (width <= 0)
        return;
    // The words keep every line they need; while playing they never take
    // fewer lines, so the pictures above do not change size frame by frame.
    const int need = std::max(0, words_->heightForWidth(width));
    if (need > words_->minimumHeight() || !Playing())
        words_->setMinimumHeight(need);
}

void TimeBar::PlaceWords(bool beside)
{
    if (beside == wordsBeside_ && layout_->indexOf(words_) >= 0)
        return;
    wordsBeside_ = beside;
    layout_->removeWidget(words_);
    if (beside) {
        layout_->addWidget(words_, 0, 4);
        layout_->setColumnStretch(1, 2);
        layout_->setColumnStretch(4, 3);
    } else {
        layout_->addWidget(words_, 1, 0, 1, 5);
        layout_->setColumnStretch(1, 1);
        layout_->setColumnStretch(4, 0);
    }
}

void TimeBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Beside the slider in a wide panel; in a narrow one a line of their own
    // takes fewer lines.
    PlaceWords(width() >= kWordsBesideFrom);
    FitWords();
}

void TimeBar::hideEvent(QHideEvent *event)
{
    Stop();
    QWidget::hideEvent(event);
}

} // namespace veltrix::ui
