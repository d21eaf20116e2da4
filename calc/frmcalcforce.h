#pragma once

#include "calc/calcform.h"
#include "ui_frmcalcforce.h"

namespace veltrix {

// Force, mass and acceleration: F = M * a. Its texts are bilingual and never
// change with the interface language; its working follows it.
class TFrmCalcForce : public CalcForm, private Ui::FrmCalcForce {
    Q_OBJECT
public:
    explicit TFrmCalcForce(QWidget *parent = nullptr);

    void InitValues();

    void BtnCalcFClick();
    void BtnCalcMClick();
    void BtnCalcAClick();

    // The language of the working's words and of the working button.
    void SetWorkingLanguage(UiLanguage language);

    double F = 0;
    double M = 0;
    double A = 0;
};

} // namespace veltrix
