#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalc3dforce.h"

namespace veltrix {

class TFrmCalc3DForce : public CalcForm, public LanguageSwitch, private Ui::FrmCalc3DForce {
    Q_OBJECT
public:
    explicit TFrmCalc3DForce(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
