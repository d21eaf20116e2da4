#pragma once

#include "ui/dialog/form.h"
#include "ui_aboutbox.h"

namespace veltrix {

// The About box: the program's name, version and notices. OK and Enter
// close it; Escape does nothing.
class TAboutBox : public ui::Form, private Ui::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void MakeRoomForTexts();

    bool fitted_ = false;
};

} // namespace veltrix
