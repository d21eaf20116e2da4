#include "ui/closebutton.h"

#include <QDialog>
#include <QStyle>

namespace veltrix::ui {

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
}

} // namespace veltrix::ui
