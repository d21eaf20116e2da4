#include "calc/frmcalcftmv.h"

namespace veltrix {

TFrmCalcFtMv::TFrmCalcFtMv(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcFtMv::SetChineseCaptions() {}

void TFrmCalcFtMv::SetEnglishCaptions() {}

} // namespace veltrix
