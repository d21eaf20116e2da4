#pragma once

#include "calc/calcform.h"
#include "calc/captioned.h"
#include "ui_frmcalcacc.h"

namespace veltrix {

// Uniformly accelerated motion along a line: V = V0 + A*T and
// Xt = X0 + V0*T + A*T*T/2, each quantity computed from the others.
class TFrmCalcAcc : public Captioned<CalcForm>, private Ui::FrmCalcAcc {
    Q_OBJECT
public:
    explicit TFrmCalcAcc(QWidget *parent = nullptr);

    void InitValues();

    void BtnCalcAClick();
    void BtnCalcV0Click();
    void BtnCalcTClick();
    void BtnCalcX0Click();
    void BtnCalcVClick();
    void BtnCalcXtClick();

    double A = 0;  // acceleration, m/s^2
    double T = 0;  // time of motion, s
    double V0 = 0; // initial velocity, m/s
    double V = 0;  // velocity at time T, m/s
    double X0 = 0; // initial position, m
    double Xt = 0; // position at time T, m

protected:
    void FormShow() override;
};

} // namespace veltrix
