#pragma once

#include "core/base/language.h"

#include <QByteArray>
#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QWidget;
QT_END_NAMESPACE

namespace veltrix::ui {

// A panel's picture as SVG, titled and described, naming for its text font
// families that any viewer finds.
QByteArray PictureSvg(QWidget *picture, const QString &title, const QString &description);
// Writes the picture through the program's atomic writer: SVG when the name
// ends in ".svg" (any case), PNG otherwise. Raises FileError as the text
// files do.
void WritePicture(QWidget *picture, const QString &path, const QString &title,
                  const QString &description);

// Asks where a picture goes, as the text files' dialogs do: PNG, SVG or all
// files, proposing the name last chosen; a name without a suffix takes the
// chosen kind's (under all files, the kind chosen before). An existing file
// is replaced only when the user says so.
class PictureSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit PictureSaveDialog(QWidget *parent);
    // The file chosen, or an empty name when the user cancels.
    QString Choose(UiLanguage language);

private:
    QWidget *parent_;
    QFileDialog *dialog_ = nullptr;
    QString lastName_;
};

} // namespace veltrix::ui
