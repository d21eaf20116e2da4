#include "calc/frmcalcup.h"

namespace veltrix {

TFrmCalcUp::TFrmCalcUp(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalcUp::SetChineseCaptions() {}

void TFrmCalcUp::SetEnglishCaptions() {}

} // namespace veltrix
