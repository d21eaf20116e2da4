#include "ui/panel/panelmenu.h"

#include "core/pictures/graph.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/workingbar.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/application.h"

#include <QMenu>

namespace veltrix::ui {
namespace {

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return graph::Text(language, chinese, english);
}

} // namespace

PanelMenu::PanelMenu(GraphPanel &panel, WorkingBar &workingBar)
    : panel_(panel), workingBar_(workingBar)
{
}

void PanelMenu::Show(QPoint at, bool byKeys)
{
    const UiLanguage language = panel_.Language();
    QMenu menu(&panel_);
    menu.setObjectName(QStringLiteral("GraphMenu"));
    QAction *save = nullptr;
    QAction *copyPicture = nullptr;
    if (panel_.PictureShown()) {
        save = menu.addAction(Text(language, "保存图片(&S)...", "&Save picture..."));
        save->setObjectName(QStringLiteral("MnuSavePicture"));
        copyPicture = menu.addAction(Text(language, "复制图片(&C)", "&Copy picture"));
        copyPicture->setObjectName(QStringLiteral("MnuCopyPicture"));
        menu.addSeparator();
    }
    QAction *copy = menu.addAction(Text(language, "复制", "Copy"));
    copy->setObjectName(QStringLiteral("MnuCopyWorking"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!panel_.Working()->selectedItems().isEmpty());
    QAction *copyAll = menu.addAction(Text(language, "复制全部", "Copy all"));
    copyAll->setObjectName(QStringLiteral("MnuCopyAllWorking"));
    copyAll->setEnabled(panel_.Working()->count() > 0);
    workingBar_.AddTo(menu);
    menu.addSeparator();
    QAction *exportSheet =
        menu.addAction(Text(language, "导出工作表(&E)...", "Export worksheet..."));
    exportSheet->setObjectName(QStringLiteral("MnuExportWorksheet"));
    QAction *print = menu.addAction(Text(language, "打印(&P)...", "Print..."));
    print->setObjectName(QStringLiteral("MnuPrintWorksheet"));
    // Opened by keys, the menu starts at its first command, which screen
    // readers then say.
    if (byKeys)
        for (QAction *action : menu.actions())
            if (!action->isSeparator() && action->isEnabled()) {
                menu.setActiveAction(action);
                break;
            }
    QAction *chosen = menu.exec(at);
    if (chosen && chosen == exportSheet)
        Application::RunHandler([this] { panel_.ExportWorksheetAs(); });
    else if (chosen && chosen == print)
        Application::RunHandler([this] { panel_.PrintWorksheet(); });
    else if (chosen && chosen == save)
        Application::RunHandler([this] { panel_.SavePictureAs(); });
    else if (chosen && chosen == copyPicture)
        panel_.CopyPicture();
    else if (chosen && chosen == copy)
        panel_.Working()->CopySelected();
    else if (chosen && chosen == copyAll)
        panel_.CopyAllWorking();
}

} // namespace veltrix::ui
