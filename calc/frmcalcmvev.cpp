#include "calc/frmcalcmvev.h"

namespace veltrix {

TFrmCalcMVEv::TFrmCalcMVEv(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcMVEv::SetChineseCaptions() {}

void TFrmCalcMVEv::SetEnglishCaptions() {}

} // namespace veltrix
