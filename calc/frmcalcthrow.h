#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcthrow.h"

namespace veltrix {

class TFrmCalcThrow : public CalcForm, public LanguageSwitch, private Ui::FrmCalcThrow {
    Q_OBJECT
public:
    explicit TFrmCalcThrow(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
