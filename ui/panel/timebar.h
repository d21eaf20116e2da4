#pragma once

#include "core/base/language.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QGridLayout;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

namespace veltrix::ui {

class TimeSlider;

// The time under a panel's picture: the slider "时间 t"/"Time t", the
// "播放"/"Play" button with the rate of the play, and the moment in words
// beside them. The slider runs over a motion's time (or steps through a list
// one by one); Left/Right move it a twentieth, Page Up/Down a fifth, Home/End
// to the ends, Space plays and pauses. Screen readers hear the words at each
// move, and while playing every two seconds and where it stops. The bar
// holds one timer, which runs only while it plays; hiding the bar pauses it.
class TimeBar : public QWidget {
    Q_OBJECT
public:
    // The positions of the slider over a motion.
    static constexpr int kSteps = 1000;

    explicit TimeBar(QWidget *parent = nullptr);

    // A motion from 0 to `end` seconds, played at `rate` times real time (0:
    // no play). The bar stands at `time` where that lies in 0..end, else at
    // the end; Moved tells the time it stands at.
    void SetMotion(double end, double rate, double time);
    // Steps 1..count, standing at `step` held to them; Moved tells the step.
    void SetSteps(int count, int step);
    // Nothing to move through: the slider and Play are disabled and the
    // reason is said in their place.
    void SetNothing(const QString &reason);

    // The words of what the bar stands at now: beside the slider and its
    // value for screen readers; while playing, shown a few times a second.
    void SetWords(const QString &words);
    QString Words() const;

    // The time (or step) the bar stands at.
    double Time() const { return time_; }
    bool Playing() const { return timer_.isActive(); }
    void PlayOrPause();
    void SetLanguage(UiLanguage language);
    // Puts the slider and Play last in the window's tab order.
    void GoLastInTabOrder();

signals:
    void Moved(double time);
    // The words now shown.
    void WordsShown(const QString &words);

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Start();
    void Stop();
    void Tick();
    void SliderMoved(int position);
    // Puts the slider at `position` without telling itself.
    void Place(int position);
    double TimeOf(int position) const;
    void ShowWords();
    // Tells screen readers the words now, where the slider or Play has the
    // focus.
    void Speak();
    // The words beside the slider or on a line below it.
    void PlaceWords(bool beside);
    // Keeps room for every line of the words.
    void FitWords();
    void ShowPlayText();

    TimeSlider *slider_;
    QLabel *label_;
    QPushButton *play_;
    QLabel *rateText_;
    QLabel *words_;
    QGridLayout *layout_;
    bool wordsBeside_ = true;
    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer wordsClock_;
    QElapsedTimer spokenClock_;
    QString pending_;
    QString spoken_; // the words last told screen readers
    double end_ = 0;
    double rate_ = 0;
    double time_ = 0;
    double startTime_ = 0;
    bool steps_ = false;
    UiLanguage language_ = UiLanguage::Chinese;
};

} // namespace veltrix::ui
