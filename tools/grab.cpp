// Saves a picture of every window in both languages, for looking at the
// layout: grab OUTDIR [WINDOW...]
#include "app/forms.h"
#include "app/frmmain.h"
#include "app/startup.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    veltrix::ui::Application::Initialise();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(out);
    QTemporaryDir settings;
    veltrix::Windows windows;
    windows.CreateAll(settings.filePath(QStringLiteral("grab.INI")));
    veltrix::TFrmMain *main = windows.forms().FrmMain;
    main->show();
    for (const char *language : {"zh", "en"}) {
        if (QByteArray(language) == "en")
            main->MnuEnglishClick();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName().isEmpty() || (!only.isEmpty() && !only.contains(w->objectName())))
                continue;
            const bool wasVisible = w->isVisible();
            w->show();
            QApplication::processEvents();
            w->grab().save(QStringLiteral("%1/%2-%3.png").arg(out, w->objectName(),
                                                             QString::fromLatin1(language)));
            if (!wasVisible)
                w->hide();
        }
        // The main window's menus, opened as the user opens them.
        for (QMenu *menu : main->findChildren<QMenu *>()) {
            if (!only.isEmpty() && !only.contains(menu->objectName()))
                continue;
            menu->popup(main->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            menu->grab().save(QStringLiteral("%1/%2-%3.png").arg(out, menu->objectName(),
                                                                QString::fromLatin1(language)));
            menu->hide();
        }
    }
    return 0;
}
