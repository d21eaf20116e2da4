#pragma once

#include "calc/calcform.h"
#include "calc/captioned.h"
#include "ui_frmcalcup.h"

namespace veltrix {

// A body thrown straight upwards from a start height H0 with the speed V0,
// gravity G acting downwards: the velocity Vyt and the height Yt at the time
// T, the time Tpeak to the top and the greatest height H. Heights count from
// the ground, velocities upwards.
class TFrmCalcUp : public Captioned<CalcForm>, private Ui::FrmCalcUp {
    Q_OBJECT
public:
    explicit TFrmCalcUp(QWidget *parent = nullptr);

    void InitValues();

    void BtnCalcH0Click();
    void BtnCalcV0Click();
    void BtnCalcGClick();
    void BtnCalcTClick();
    void BtnCalcVytClick();
    void BtnCalcTpeakClick();
    void BtnCalcYtClick();
    void BtnCalcHClick();

    double Yt = 0;
    double Vyt = 0;
    double H0 = 0;
    double V0 = 0;
    double G = 0;
    double T = 0;
    double Tpeak = 0;
    double H = 0;

protected:
    void FormShow() override;
};

} // namespace veltrix
