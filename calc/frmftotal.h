#pragma once

#include "ui/form.h"
#include "calc/languageswitch.h"
#include "ui_frmftotal.h"

namespace veltrix {

class TFrmFTotal : public ui::Form, public LanguageSwitch, private Ui::FrmFTotal {
    Q_OBJECT
public:
    explicit TFrmFTotal(QWidget *parent = nullptr);

    void SetChineseCaptions() override;
    void SetEnglishCaptions() override;
};

} // namespace veltrix
