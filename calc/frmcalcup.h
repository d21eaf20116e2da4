#pragma once

#include "calc/calcform.h"
#include "calc/languageswitch.h"
#include "ui_frmcalcup.h"

namespace veltrix {

class TFrmCalcUp : public CalcForm, public LanguageSwitch, private Ui::FrmCalcUp {
    Q_OBJECT
public:
    explicit TFrmCalcUp(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
