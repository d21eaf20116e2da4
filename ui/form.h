#pragma once

#include <QDialog>

namespace veltrix::ui {

// Base of every dialog: a fixed frame without minimise and maximise boxes,
// centred on the desktop when shown, modal showing, and FormShow() at every
// showing. Escape does not close it, and no button becomes the default by
// itself, so Enter closes nothing either.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the dialog modally and returns when it closes.
    int ShowModal();

protected:
    // Call at the end of the constructor, after the design is built: fixes
    // the client size, gives the buttons the pictures their design names and
    // switches every push button's auto-default off.
    void FinishDesign();

    virtual void FormShow() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace veltrix::ui
