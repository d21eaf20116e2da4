#include "calc/frmcalcfall.h"

namespace veltrix {

TFrmCalcFall::TFrmCalcFall(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcFall::SetChineseCaptions() {}

void TFrmCalcFall::SetEnglishCaptions() {}

} // namespace veltrix
