#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcftmv.h"

namespace veltrix {

class TFrmCalcFtMv : public CalcForm, public LanguageSwitch, private Ui::FrmCalcFtMv {
    Q_OBJECT
public:
    explicit TFrmCalcFtMv(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
