#pragma once

#include "calc/calcform.h"
#include "calc/captioned.h"
#include "ui_frmcalcftmv.h"

namespace veltrix {

// Impulse and momentum: F * T = M * V, and the momentum P = M * V. P enters
// no formula; only its own button brings it into line.
class TFrmCalcFtMv : public Captioned<CalcForm>, private Ui::FrmCalcFtMv {
    Q_OBJECT
public:
    explicit TFrmCalcFtMv(QWidget *parent = nullptr);

    void InitValues();

    void BtnCalcFClick();
    void BtnCalcTClick();
    void BtnCalcMClick();
    void BtnCalcVClick();
    void BtnCalcPClick();

    double F = 0;
    double T = 0;
    double M = 0;
    double V = 0;
    double P = 0;

protected:
    void FormShow() override;
};

} // namespace veltrix
