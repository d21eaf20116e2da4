// Start-up as the program does it: every window created in its order, the
// main window shown maximised and its language applied; then it quits at once.
// With --bare: a plain Qt program showing one empty main window instead.
#include "app/frmmain.h"
#include "app/startup.h"
#include "ui/application.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (bare) {
        QMainWindow window;
        window.showMaximized();
        QTimer::singleShot(0, &app, &QApplication::quit);
        return QApplication::exec();
    }
    veltrix::ui::Application::Initialise();
    QTemporaryDir dir;
    veltrix::Windows windows;
    windows.CreateAll(dir.filePath(QStringLiteral("probe.INI")));
    windows.forms().FrmMain->showMaximized();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
