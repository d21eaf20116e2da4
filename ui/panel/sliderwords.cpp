#include "ui/panel/sliderwords.h"

#include "core/pictures/graph.h"
#include "ui/panel/timeslider.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace veltrix::ui {
namespace {

// The narrowest row with the words beside the slider.
constexpr int kWordsBesideFrom = 560;
// The words beside the slider change at most this often while playing.
constexpr qint64 kWordsEveryMs = 250;
// Screen readers are told them at most this often while playing (and at
// its end): a sentence takes about that long to say.
constexpr qint64 kSpokenEveryMs = 2000;

} // namespace

SliderWords::SliderWords(QWidget *parent)
    : QWidget(parent), slider_(new TimeSlider(this)), label_(new QLabel(this)),
      layout_(new QGridLayout(this)), words_(new QLabel(this))
{
    slider_->setObjectName(QStringLiteral("TimeSlider"));
    label_->setObjectName(QStringLiteral("TimeLabel"));
    label_->setBuddy(slider_);
    words_->setObjectName(QStringLiteral("TimeWords"));
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setVerticalSpacing(2);
    layout_->addWidget(label_, 0, 0);
    layout_->addWidget(slider_, 0, 1);
    PlaceWords(true);
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (!placing_)
            userMoved_ = true;
        Application::RunHandler([&] { SliderMoved(position); });
    });
}

void SliderWords::SetLanguage(UiLanguage language)
{
    language_ = language;
    label_->setText(graph::Text(language, "时间 t", "Time t"));
    slider_->setAccessibleName(graph::Text(language, "时间 t", "Time t"));
}

void SliderWords::GoLastInTabOrder()
{
    QWidget *button = Button();
    QWidget *last = nullptr;
    for (QWidget *w = window()->nextInFocusChain(); w != window(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w != slider_ && w != button)
            last = w;
    if (!last)
        return;
    setTabOrder(last, slider_);
    if (button)
        setTabOrder(slider_, button);
}

void SliderWords::Place(int position)
{
    const QSignalBlocker quiet(slider_);
    slider_->setValue(position);
}

void SliderWords::SetNothing(const QString &reason)
{
    Place(0);
    slider_->setEnabled(false);
    pending_ = reason;
    ShowWords();
}

void SliderWords::SetWords(const QString &words)
{
    pending_ = words;
    if (!Playing() || !wordsClock_.isValid() || wordsClock_.elapsed() >= kWordsEveryMs)
        ShowWords();
}

QString SliderWords::Words() const
{
    return words_->text();
}

void SliderWords::ShowWords()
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

void SliderWords::Speak()
{
    spokenClock_.start();
    spoken_ = pending_;
    // Only to the user who moves or plays it.
    QWidget *button = Button();
    if (slider_->hasFocus())
        Announcer::Say(slider_, pending_);
    else if (button && button->hasFocus())
        Announcer::Say(button, pending_);
}

void SliderWords::WordsAtStop()
{
    ShowWords();
    FitWords();
    // The moment it stopped at, unless that was just said.
    if (spoken_ != pending_)
        Speak();
}

void SliderWords::FitWords()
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

void SliderWords::PlaceWords(bool beside)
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

void SliderWords::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Beside the slider in a wide panel; in a narrow one a line of their own
    // takes fewer lines.
    PlaceWords(width() >= kWordsBesideFrom);
    FitWords();
}

} // namespace veltrix::ui
