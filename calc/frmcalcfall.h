#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcfall.h"

namespace veltrix {

class TFrmCalcFall : public CalcForm, public LanguageSwitch, private Ui::FrmCalcFall {
    Q_OBJECT
public:
    explicit TFrmCalcFall(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
