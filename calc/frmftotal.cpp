#include "calc/frmftotal.h"

namespace veltrix {

TFrmFTotal::TFrmFTotal(QWidget *parent) : ui::Form(parent)
{
    setupUi(this);
    FinishDesign();
}

void TFrmFTotal::SetChineseCaptions() {}

void TFrmFTotal::SetEnglishCaptions() {}

} // namespace veltrix
