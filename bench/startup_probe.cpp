// Start-up as the program does it: every window created in its order, the
// main window shown maximised and its language applied; then it prints the
// moment the main window was shown (CLOCK_MONOTONIC, nanoseconds) and quits.
// With --bare: a plain Qt program showing one empty main window instead; with
// --bare-text: the same window with one menu titled in Chinese, which is what
// loading a CJK font costs any program. With VELTRIX_STARTUP_MARKS set, the
// steps are timed on the standard error.
#include "app/frmmain.h"
#include "app/startup.h"
#include "app/startupmarks.h"
#include "ui/shell/application.h"
#include "ui/shell/fontwarmup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

// Once the event loop has handled the showing, the window is on screen.
void ReportShownAndQuit(QApplication &app)
{
    QTimer::singleShot(0, &app, [] {
        veltrix::StartupMarks::Mark("shown and answering");
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char **argv)
{
    veltrix::StartupMarks::Mark("main");
    const bool text = argc > 1 && std::strcmp(argv[1], "--bare-text") == 0;
    const bool bare = text || (argc > 1 && std::strcmp(argv[1], "--bare") == 0);
    std::optional<veltrix::ui::FontWarmUp> fonts;
    if (!bare)
        fonts.emplace();
    QApplication app(argc, argv);
    veltrix::StartupMarks::Mark("application");
    if (bare) {
        QMainWindow window;
        if (text)
            window.menuBar()->addMenu(QStringLiteral("文件&File"));
        window.showMaximized();
        veltrix::StartupMarks::Mark("shown");
        ReportShownAndQuit(app);
        return QApplication::exec();
    }
    fonts->Wait();
    veltrix::ui::Application::Initialise();
    veltrix::StartupMarks::Mark("initialised");
    QTemporaryDir dir;
    veltrix::Windows windows;
    windows.CreateAll(dir.filePath(QStringLiteral("probe.INI")));
    windows.forms().FrmMain->showMaximized();
    veltrix::StartupMarks::Mark("shown");
    ReportShownAndQuit(app);
    return QApplication::exec();
}
