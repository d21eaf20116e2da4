#pragma once

#include "calc/calcform.h"
#include "calc/captioned.h"
#include "ui_frmcalcmvev.h"

namespace veltrix {

// Mass, velocity, momentum and kinetic energy of a body. The values start at
// 0 and are first parsed from the boxes, which open with "1"; showing the
// dialog rewrites nothing.
class TFrmCalcMVEv : public Captioned<CalcForm>, private Ui::FrmCalcMVEv {
    Q_OBJECT
public:
    explicit TFrmCalcMVEv(QWidget *parent = nullptr);

    void BtnCalcMClick();
    void BtnCalcVClick();
    void BtnCalcPClick();
    void BtnCalcEvClick();

    double M = 0;
    double V = 0;
    double P = 0;
    double Ev = 0;
};

} // namespace veltrix
