#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcacc.h"

namespace veltrix {

class TFrmCalcAcc : public CalcForm, public LanguageSwitch, private Ui::FrmCalcAcc {
    Q_OBJECT
public:
    explicit TFrmCalcAcc(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
