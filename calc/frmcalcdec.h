#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcdec.h"

namespace veltrix {

class TFrmCalcDec : public CalcForm, public LanguageSwitch, private Ui::FrmCalcDec {
    Q_OBJECT
public:
    explicit TFrmCalcDec(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
