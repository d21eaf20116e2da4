#include "app/startup.h"

#include "app/aboutbox.h"
#include "app/frmmain.h"
#include "app/startupmarks.h"
#include "calc/frmcalc3dforce.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcdec.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcforce.h"
#include "calc/frmcalcftmv.h"
#include "calc/frmcalcmvev.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmcalcup.h"
#include "calc/frmftotal.h"
#include "core/files/settingsfile.h"
#include "core/files/settingslocation.h"
#include "ui/shell/application.h"
#include "ui/shell/fontwarmup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

namespace veltrix {

template <typename T, typename... Args> T *Windows::Create(Args &&...args)
{
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T *raw = window.get();
    owned_.push_back(std::move(window));
    StartupMarks::Mark(raw->metaObject()->className());
    return raw;
}

Windows::~Windows()
{
    // Dialogs first, the main window last.
    while (!owned_.empty())
        owned_.pop_back();
}

void Windows::CreateAll(const SettingsLocation &settings)
{
    Forms &f = forms_;
    f.FrmMain = Create<TFrmMain>(f, settings);
    f.AboutBox = Create<TAboutBox>();
    f.FrmCalcForce = Create<TFrmCalcForce>();
    f.FrmCalc3DForce = Create<TFrmCalc3DForce>();
    f.FrmFTotal = Create<TFrmFTotal>();
    f.FrmCalcMVEv = Create<TFrmCalcMVEv>();
    f.FrmCalcFtMv = Create<TFrmCalcFtMv>();
    f.FrmCalcAcc = Create<TFrmCalcAcc>();
    f.FrmCalcDec = Create<TFrmCalcDec>();
    f.FrmCalcFall = Create<TFrmCalcFall>();
    f.FrmCalcUp = Create<TFrmCalcUp>();
    f.FrmCalcThrow = Create<TFrmCalcThrow>();
    // Qt asks every new widget to polish itself on the next turn of the
    // event loop, which would style and measure each control of every dialog
    // before the main window's first frame. A window polishes itself and its
    // controls when it shows, and a control when it is measured, so the dialogs
    // are polished when first opened.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    StartupMarks::Mark("polish requests dropped");
    // Read meanwhile on another thread; every window has it before it shows.
    ui::Application::SetWindowIcon();
    StartupMarks::Mark("icon");
}

int RunApplication(int argc, char **argv, SettingsRule rule)
{
    StartupMarks::Mark("main");
    ui::FontWarmUp fonts;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("veltrix"));
    StartupMarks::Mark("application");
    fonts.Wait();
    ui::Application::Initialise();
    StartupMarks::Mark("initialised");
    Windows windows;
    try {
        windows.CreateAll(ChooseSettingsLocation(
            SettingsPathForExecutable(QCoreApplication::applicationFilePath()), UserSettingsPath(),
            rule));
        windows.forms().FrmMain->showMaximized();
        StartupMarks::Mark("shown");
        QApplication::exec();
    } catch (const std::exception &error) {
        ui::Application::ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ui::Application::ShowError(QString());
    }
    return 0;
}

} // namespace veltrix
