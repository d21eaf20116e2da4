#include "calc/frmcalcthrow.h"

namespace veltrix {

TFrmCalcThrow::TFrmCalcThrow(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcThrow::SetChineseCaptions() {}

void TFrmCalcThrow::SetEnglishCaptions() {}

} // namespace veltrix
