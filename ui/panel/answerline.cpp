#include "ui/panel/answerline.h"

#include "ui/shell/announcer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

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
    KeepWholeHeight();
}

void AnswerLine::KeepWholeHeight()
{
    const int room = width() - 2 * margin();
    if (room <= 0)
        return;
    const QFontMetrics large(Larger(kScale));
    const QRect whole =
        large.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, text());
    const double scale = whole.height() > kLargeLines * large.lineSpacing() ? 1.0 : kScale;
    if (scale != scale_) {
        scale_ = scale;
        SetLargeFont();
        return;
    }
    const int needed = heightForWidth(width());
    if (needed > 0 && needed != minimumHeight())
        setMinimumHeight(needed);
}

void AnswerLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        KeepWholeHeight();
}

QFont AnswerLine::Larger(double scale) const
{
    QFont large = parentWidget() ? parentWidget()->font() : font();
    if (large.pixelSize() > 0)
        large.setPixelSize(int(std::lround(large.pixelSize() * scale)));
    else
        large.setPointSizeF(large.pointSizeF() * scale);
    large.setWeight(QFont::DemiBold);
    return large;
}

void AnswerLine::SetLargeFont()
{
    // The panel's font, larger and set apart; made again whenever the
    // panel's font changes.
    settingFont_ = true;
    setFont(Larger(scale_));
    settingFont_ = false;
    KeepWholeHeight();
}

void AnswerLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    const bool font = event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange;
    if (font && !settingFont_)
        SetLargeFont();
}

} // namespace veltrix::ui
