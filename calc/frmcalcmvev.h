#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcmvev.h"

namespace veltrix {

class TFrmCalcMVEv : public CalcForm, public LanguageSwitch, private Ui::FrmCalcMVEv {
    Q_OBJECT
public:
    explicit TFrmCalcMVEv(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
