#pragma once

#include "core/base/bitext.h"
#include "core/base/language.h"

#include <QLabel>

namespace veltrix::ui {

// The answer of the dialog's last press, above its working, in large type:
// its results with their answers ("V ≈ 26 m/s · Xt ≈ 1.2 × 10² m"), or,
// after a press that failed, the line its working ended with. The text can be
// selected (and copied) by mouse and keys. Its accessible name is what screen
// readers heard of the press; a new answer is shown without telling them
// again. Empty until the first press.
class AnswerLine : public QLabel {
    Q_OBJECT
public:
    explicit AnswerLine(QWidget *parent = nullptr);

    // The answer as shown and as said, in each language.
    void Show(const BiText &shown, const BiText &said);
    void SetLanguage(UiLanguage language);

    // Its type is this much larger than the panel's.
    static constexpr double kScale = 1.4;

protected:
    void changeEvent(QEvent *event) override;

private:
    void Fill();
    void SetLargeFont();

    BiText shown_;
    BiText said_;
    UiLanguage language_ = UiLanguage::Chinese;
    bool settingFont_ = false;
};

} // namespace veltrix::ui
