#include "calc/frmcalcdec.h"

namespace veltrix {

TFrmCalcDec::TFrmCalcDec(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcDec::SetChineseCaptions() {}

void TFrmCalcDec::SetEnglishCaptions() {}

} // namespace veltrix
