#pragma once

#include "core/base/language.h"

#include <QElapsedTimer>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QGridLayout;
class QLabel;
QT_END_NAMESPACE

namespace veltrix::ui {

class TimeSlider;

// A row under a panel's picture: the slider "时间 t"/"Time t" and, beside it
// (or on a line of their own in a narrow panel), the words of what it stands
// at. Screen readers hear the words at each move, and while it plays every
// two seconds and where it stops. The motion's time bar and the force
// stepper are made of it; columns 2 and 3 of its grid are theirs.
class SliderWords : public QWidget {
    Q_OBJECT
public:
    explicit SliderWords(QWidget *parent = nullptr);

    // Nothing to move through: the slider is disabled and the reason is
    // said in its place.
    virtual void SetNothing(const QString &reason);

    // The words of what the slider stands at now: beside it and its value
    // for screen readers; while playing, shown a few times a second.
    void SetWords(const QString &words);
    QString Words() const;

    virtual bool Playing() const { return false; }
    // Whether the user has moved the slider (or played it) since it was made;
    // the panel placing it is not a move.
    bool UserMoved() const { return userMoved_; }
    virtual void SetLanguage(UiLanguage language);
    // Puts the slider (and the row's button) last in the window's tab order.
    void GoLastInTabOrder();

signals:
    // The words now shown.
    void WordsShown(const QString &words);

protected:
    void resizeEvent(QResizeEvent *event) override;

    // The button beside the slider, where the row has one.
    virtual QWidget *Button() const { return nullptr; }
    // The slider moved to `position`, by the user or by the panel.
    virtual void SliderMoved(int position) = 0;
    // Puts the slider at `position` without telling the row.
    void Place(int position);
    void NoteUserMove() { userMoved_ = true; }
    // Set while the row places its slider itself (a range or a place given
    // by the panel), so that the moves it makes are not the user's.
    bool placing_ = false;
    // Shows the words waiting, and tells them as the pace allows.
    void ShowWords();
    // Tells screen readers the words now, where the slider or the button
    // has the focus.
    void Speak();
    // The words once a play stops: shown, fitted and said unless just said.
    void WordsAtStop();
    // Keeps room for every line of the words.
    void FitWords();

    TimeSlider *slider_;
    QLabel *label_;
    QGridLayout *layout_;
    UiLanguage language_ = UiLanguage::Chinese;

private:
    // The words beside the slider or on a line below it.
    void PlaceWords(bool beside);

    QLabel *words_;
    bool wordsBeside_ = true;
    bool userMoved_ = false;
    QElapsedTimer wordsClock_;
    QElapsedTimer spokenClock_;
    QString pending_;
    QString spoken_; // the words last told screen readers
};

} // namespace veltrix::ui
