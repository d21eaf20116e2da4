#include "calc/frmcalcacc.h"

namespace veltrix {

TFrmCalcAcc::TFrmCalcAcc(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcAcc::SetChineseCaptions() {}

void TFrmCalcAcc::SetEnglishCaptions() {}

} // namespace veltrix
