#include "calc/frmcalc3dforce.h"

namespace veltrix {

TFrmCalc3DForce::TFrmCalc3DForce(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmCalc3DForce::SetChineseCaptions() {}

void TFrmCalc3DForce::SetEnglishCaptions() {}

} // namespace veltrix
