#include "ui/panel/answerline.h"

#include "ui/shell/announcer.h"

#include <QEvent>

#include <cmath>

namespace veltrix::ui {

AnswerLine::AnswerLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("AnswerLine"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A stop of Tab, so that whoever works by keys finds the answer there.
    setFocusPolicy(Qt::StrongFocus);
    setMargin(2);
    SetLargeFont();
    hide();
}

void AnswerLine::Show(const BiText &shown, const BiText &said)
{
    shown_ = shown;
    said_ = said;
    Fill();
}

void AnswerLine::SetLanguage(UiLanguage language)
{
    language_ = language;
    Fill();
}

void AnswerLine::Fill()
{
    // Screen readers heard the answer with the press (or the fault from the
    // error display): the new text is theirs when they come to the line.
    Announcer::Quietly([this] {
        setText(shown_.In(language_));
        setAccessibleName(said_.In(language_));
    });
    setVisible(!shown_.IsEmpty());
}

void AnswerLine::SetLargeFont()
{
    // The panel's font, larger and set apart; made again whenever the
    // panel's font changes.
    settingFont_ = true;
    QFont large = parentWidget() ? parentWidget()->font() : font();
    if (large.pixelSize() > 0)
        large.setPixelSize(int(std::lround(large.pixelSize() * kScale)));
    else
        large.setPointSizeF(large.pointSizeF() * kScale);
    large.setWeight(QFont::DemiBold);
    setFont(large);
    settingFont_ = false;
}

void AnswerLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    const bool font = event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange;
    if (font && !settingFont_)
        SetLargeFont();
}

} // namespace veltrix::ui
