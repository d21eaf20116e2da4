#include "ui/shell/pictures.h"

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>
#include <QWidget>

namespace veltrix::ui {

QIcon Picture(const QString &path)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(path);
    if (it == cache.constEnd())
        it = cache.insert(path, QIcon(QPixmap(path)));
    return *it;
}

void ApplyPictures(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QVariant picture = button->property("picture");
        if (picture.isValid())
            button->setIcon(Picture(picture.toString()));
    }
}

} // namespace veltrix::ui
