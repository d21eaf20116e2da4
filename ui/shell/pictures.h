#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace veltrix::ui {

// The picture at a resource path, read once and shared by every control that
// shows it.
QIcon Picture(const QString &path);

// Gives every button below `window` that names a picture in its "picture"
// property (set in its design) that picture.
void ApplyPictures(QWidget *window);

} // namespace veltrix::ui
