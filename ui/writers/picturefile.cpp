#include "ui/writers/picturefile.h"

#include "core/files/textfile.h"
#include "ui/shell/savedialog.h"
#include "ui/writers/svgfamilies.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace veltrix::ui {
namespace {

const QString kPngFilter = QStringLiteral("PNG图片PNG Picture (*.png)");
const QString kSvgFilter = QStringLiteral("SVG图片SVG Picture (*.svg)");
const QString kAllFilter = QStringLiteral("所有文件All Files (*)");

} // namespace

QByteArray PictureSvg(QWidget *picture, const QString &title, const QString &description)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture->size());
    svg.setViewBox(picture->rect());
    svg.setTitle(title);
    svg.setDescription(description);
    QPainter painter(&svg);
    picture->render(&painter);
    painter.end();
    return WithFamilies(buffer.data(), picture->font());
}

void WritePicture(QWidget *picture, const QString &path, const QString &title,
                  const QString &description)
{
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        SaveFileBytes(path, PictureSvg(picture, title, description));
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture->grab().save(&buffer, "PNG");
    SaveFileBytes(path, buffer.data());
}

PictureSaveDialog::PictureSaveDialog(QWidget *parent) : QObject(parent), parent_(parent) {}

QString PictureSaveDialog::Choose(UiLanguage language)
{
    if (!dialog_) {
        dialog_ = new QFileDialog(parent_);
        dialog_->setObjectName(QStringLiteral("SavePictureDlg"));
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        dialog_->setNameFilters({kPngFilter, kSvgFilter, kAllFilter});
        dialog_->setDefaultSuffix(QStringLiteral("png"));
        connect(dialog_, &QFileDialog::filterSelected, dialog_, [this](const QString &f) {
            if (f != kAllFilter)
                dialog_->setDefaultSuffix(f == kSvgFilter ? QStringLiteral("svg")
                                                          : QStringLiteral("png"));
        });
    }
    if (!lastName_.isEmpty())
        dialog_->selectFile(lastName_);
    QString chosen = ChooseFileToSave(*dialog_, language);
    if (!chosen.isEmpty())
        lastName_ = chosen;
    return chosen;
}

} // namespace veltrix::ui
