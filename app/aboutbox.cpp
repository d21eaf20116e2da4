#include "app/aboutbox.h"

namespace veltrix {

TAboutBox::TAboutBox(QWidget *parent) : ui::Form(parent)
{
    setupUi(this);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/veltrix.svg")).pixmap(64, 64));
    FinishDesign();
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace veltrix
