#include "ui/dialog/closebutton.h"

#include <QDialog>
#include <QIcon>
#include <QStyle>

namespace veltrix::ui {

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    static const QIcon closePicture = style()->standardIcon(QStyle::SP_DialogCloseButton);
    setIcon(closePicture);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
}

} // namespace veltrix::ui
