#include "ui/shell/savedialog.h"

#include "ui/shell/application.h"

#include <QFileDialog>
#include <QFileInfo>

namespace veltrix::ui {
namespace {

bool MayReplace(const QString &path, UiLanguage language)
{
    const QString name = QFileInfo(path).fileName();
    if (language == UiLanguage::English)
        return Application::Ask(
            {QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(name),
             Application::Title(), QStringLiteral("&Yes"), QStringLiteral("&No")});
    return Application::Ask({QStringLiteral("%1 已存在。\n要替换它吗？").arg(name),
                             Application::Title(), QStringLiteral("是(&Y)"),
                             QStringLiteral("否(&N)")});
}

} // namespace

QString ChooseFileToSave(QFileDialog &dialog, UiLanguage language)
{
    // The dialog's own question is in Qt's words; this one is in the window's.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        QString path = dialog.selectedFiles().value(0);
        // A folder is not replaced: saving to it fails with its message.
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists() || info.isDir() || MayReplace(path, language))
            return path;
        dialog.selectFile(path);
    }
}

} // namespace veltrix::ui
