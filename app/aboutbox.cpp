#include "app/aboutbox.h"

#include "ui/application.h"

namespace veltrix {

TAboutBox::TAboutBox(QWidget *parent) : ui::Form(parent)
{
    setupUi(this);
    ProgramIcon->setPixmap(ui::Application::Icon().pixmap(64, 64));
    FinishDesign();
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace veltrix
