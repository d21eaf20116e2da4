#pragma once

#include "calc/calcform.h"
#include "calc/captioned.h"
#include "ui_frmcalcfall.h"

namespace veltrix {

// Free fall from rest without air resistance. Heights are measured upwards
// from the ground, G is entered positive and acts downwards, velocities are
// positive upwards (so the ground velocity Vt comes out negative). T and Vt
// computed here belong to the fall over the whole height H0.
class TFrmCalcFall : public Captioned<CalcForm>, private Ui::FrmCalcFall {
    Q_OBJECT
public:
    explicit TFrmCalcFall(QWidget *parent = nullptr);

    void InitValues();

    void BtnCalcYtClick();
    void BtnCalcH0Click();
    void BtnCalcTClick();
    void BtnCalcGClick();
    void BtnCalcVtClick();

    double Yt = 0; // height above the ground at time T, m
    double H0 = 0; // height of release, m
    double T = 0;  // time since release, s
    double G = 0;  // gravitational acceleration, m/s^2
    double Vt = 0; // velocity on reaching the ground, m/s

protected:
    void FormShow() override;
};

} // namespace veltrix
