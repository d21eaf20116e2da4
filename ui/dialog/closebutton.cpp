#include "ui/dialog/closebutton.h"

#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QStyle>

namespace veltrix::ui {

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
}

bool CloseButton::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && icon().isNull()) {
        static const QIcon closePicture = style()->standardIcon(QStyle::SP_DialogCloseButton);
        setIcon(closePicture);
    }
    return QPushButton::event(event);
}

} // namespace veltrix::ui
