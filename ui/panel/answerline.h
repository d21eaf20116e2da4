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
    static constexpr int kLargeLines = 3;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Fill();
    void SetLargeFont();
    // The panel's font `scale` times larger, set apart.
    QFont Larger(double scale) const;
    // Asks the layout for the height every line of the answer needs at the
    // present width, so that a long answer (a Solve's) is not cut; one longer
    // than kLargeLines in large type is shown in the panel's size of type.
    void KeepWholeHeight();

    BiText shown_;
    BiText said_;
    UiLanguage language_ = UiLanguage::Chinese;
    bool settingFont_ = false;
    double scale_ = kScale;
};

} // namespace veltrix::ui
