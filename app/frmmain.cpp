/*
 * Builds the main window around the designed form, opens the calculators from its menus, and
 * carries the interface language and the figures setting from start to close. The constructor
 * reads the settings, but the language is applied only at the first show, when FormShow runs the
 * same handler as the menu command. That handler switches Qt's texts, this window and then the
 * calculators in the shared Forms. Help requests try a list of documents through the opener and
 * fall back to the program's own help window, then to a message. FormClose writes the language and
 * the figures setting back.
 */
#include "app/frmmain.h"

#include "app/aboutbox.h"
#include "app/allwork.h"
#include "app/forms.h"
#include "app/startpage.h"
#include "app/startupmarks.h"
#include "app/topics.h"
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
#include "calc/languageswitch.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/help/helpwindow.h"
#include "ui/help/opener.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/shell/pictures.h"
#include "ui/shell/qtlanguage.h"
#include "ui/writers/worksheetexport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#ifndef VELTRIX_WEB_URL
#define VELTRIX_WEB_URL ""
#endif

namespace veltrix {
namespace {

// The texts that follow the interface language; the menu titles and the
// other commands keep their bilingual captions.
constexpr ui::Caption kCaptions[] = {
    {"MnuCalcFMA", "计算力、加速度和质量之间的关系(&F)", "Calc Force/Mass/Acceleration(&F)"},
    {"Mnu3DForce", "计算3维力的换算(&3D)", "Calc 3D Force(&3D)"},
    {"MnuFTotal", "计算力的合成(F &Total)", "The dint synthesizes(T&otal)"},
    {"MnuEPmV", "计算E/P/M/V(&V)", "Compute Compute Mass/Speed/Momentum/Kinetic energy(&V)"},
    {"MnuCalcFtMv", "计算动量和冲量(&2)", "Compute momentum with blunt quantity(&2)"},
    {"MnuCalcAcc", "计算加速过程(&Acc)", "Compute acceleration process(&Acc)"},
    {"MnuDec", "计算减速过程(&Dec)", "Decelerate(&Dec)"},
    {"MnuCalcFall", "计算下落运动(F&all)", "Compute whereabouts sport(F&all)"},
    {"MnuCalcUp", "计算上抛运动(&Up)", "Compute to up throw sport(&Up)"},
    {"MnuPao3", "计算斜抛运动(&3)", "Compute inclined throw sport(&3)"},
    {"MnuFigures", "有效数字答案(&S)", "&Significant-figure answers"},
    {"MnuExportAll", "导出全部工作(&A)...", "Export all work..."},
    {"MnuPrintAll", "打印全部工作...", "Print all work..."},
    {"StsBarPanel0", "就绪", "Ready"},
    {"StsBarPanel1", "版权所有 © 2021 Veltrix 开发组", "Copyright © 2021 The Veltrix developers"},
};

// Pictures of the menu commands.
struct MenuPicture {
    // Object name of an action made by setupUi. The constructor looks it up and uses the result
    // directly, so a name listed here must exist in the form; the actions made later by the Build
    // methods cannot be listed.
    const char *action;
    const char *picture;
};
constexpr MenuPicture kMenuPictures[] = {
    {"MnuExit", ":/pictures/exit.png"},       {"MnuCalcFMA", ":/pictures/force.png"},
    {"Mnu3DForce", ":/pictures/force3d.png"}, {"MnuFTotal", ":/pictures/ftotal.png"},
    {"MnuEPmV", ":/pictures/mvev.png"},       {"MnuCalcFtMv", ":/pictures/ftmv.png"},
    {"MnuCalcAcc", ":/pictures/acc.png"},     {"MnuDec", ":/pictures/dec.png"},
    {"MnuCalcFall", ":/pictures/fall.png"},   {"MnuCalcUp", ":/pictures/up.png"},
    {"MnuPao3", ":/pictures/throw.png"},      {"MnuEnglish", ":/pictures/en.png"},
    {"MnuChinese", ":/pictures/cn.png"},      {"MnuContent", ":/pictures/help.png"},
    {"MnuAbout", ":/pictures/about.png"},
};

// A window not created yet is null, and its command then does nothing.
void ShowDialog(ui::Form *dialog)
{
    if (dialog)
        dialog->ShowModal();
}

void ShowHint(const QString &text)
{
    ui::Application::MessageBox(
        {text, QStringLiteral("系统提示System Hint"), ui::BoxIcon::Warning});
}

// Where turning the answers to significant figures off is remembered: a
// section of its own, written only while they are off, so that the settings
// file of a user who never turns them off stays as it always was.
constexpr QByteArrayView kFiguresSection = "Answers";
// Read with a default of 1, so a file without this section means the answers are on. FormClose
// keeps to that: it writes 0 for off and removes the section for on.
constexpr QByteArrayView kFiguresKey = "Figures";

// The type desktops register help viewers for.
const QString kChmType = QStringLiteral("application/vnd.ms-htmlhelp");

} // namespace

// The order of the steps matters. setupUi makes the actions that the picture table, the start page
// and the menu connections look for, and the Build methods make three more that ConnectMenu
// connects. `forms` is kept by reference, so it must outlive this window; its pointers are read
// when a command runs, so windows may be created after this one.
TFrmMain::TFrmMain(Forms &forms, const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent), forms_(forms), opener_(new ui::Opener(this))
{
    StartupMarks::Mark("m:begin");
    setupUi(this);
    StartupMarks::Mark("m:setupUi");
    for (const MenuPicture &p : kMenuPictures)
        findChild<QAction *>(QString::fromLatin1(p.action))
            ->setIcon(ui::Picture(QString::fromLatin1(p.picture)));
    StartupMarks::Mark("m:icons");
    BuildStatusBar();
    StartupMarks::Mark("m:status");
    BuildStartPage();
    StartupMarks::Mark("m:startpage");
    BuildFiguresCommand();
    BuildWorkCommands();
    ConnectMenu();
    StartupMarks::Mark("m:menu");

    resize(kNormalWidth, kNormalHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect bounds(0, 0, kNormalWidth, kNormalHeight);
        // Centred in the available area, which leaves out task bars and docks. With an area of
        // 1920 x 1040 at the origin the centre is (959, 519), and the window's corner lands at
        // (456, 358). Without a screen only the size is set.
        bounds.moveCenter(screen->availableGeometry().center());
        setGeometry(bounds);
    }

    IsEnglish = 0;
    IsChinese = 1;
    LanguageApplied = 0;
    settings_ = settings;
    // Reading and writing may use different files: the values come from readPath just below, while
    // IniFile stays open for writePath until FormClose uses it up.
    IniFile = std::make_unique<SettingsFile>(settings.writePath);
    const SettingsFile stored(settings.readPath);
    // A missing value gives 0, which FormShow takes as Chinese. The value is only stored here; no
    // caption changes yet.
    LanguageId = stored.ReadInteger("Language", "ID", 0);
    Working::SetFiguresAnswers(stored.ReadInteger(kFiguresSection, kFiguresKey, 1) != 0);
    StartupMarks::Mark("m:settings");
}

// The help handler set in ConnectMenu captures this window, so it must be taken away before the
// window is gone.
TFrmMain::~TFrmMain()
{
    ui::Application::SetHelpHandler(nullptr);
}

void TFrmMain::BuildStatusBar()
{
    // Two panels: 150 pixels, then the rest of the bar, whatever its width.
    auto *panels = new QWidget(StsBar);
    auto *layout = new QHBoxLayout(panels);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel0_ = new QLabel(QStringLiteral("就绪"), panels);
    // kCaptions names both panels, so the object names here and in that table must stay the same.
    // The texts given here stand until FormShow applies a language.
    panel0_->setObjectName(QStringLiteral("StsBarPanel0"));
    panel0_->setFixedWidth(150);
    panel0_->setFrameShape(QFrame::Panel);
    panel0_->setFrameShadow(QFrame::Sunken);
    panel1_ = new QLabel(QStringLiteral("版权所有 Copyright © 2021 Veltrix"), panels);
    panel1_->setObjectName(QStringLiteral("StsBarPanel1"));
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(panel0_);
    layout->addWidget(panel1_, 1);
    StsBar->setContentsMargins(0, 0, 0, 0);
    StsBar->addWidget(panels, 1);
}

// StartPage looks for the menu actions among the children of this window, so setupUi must have
// run. The contents link triggers MnuContent and so does just what the menu command does, while
// the values link goes straight to its own page.
void TFrmMain::BuildStartPage()
{
    startPage_ = new StartPage(this, centralwidget);
    auto *layout = new QVBoxLayout(centralwidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(startPage_);
    connect(startPage_->ContentsLink(), &QPushButton::clicked, MnuContent, &QAction::trigger);
    connect(startPage_->ValuesLink(), &QPushButton::clicked, this, [this] {
        ui::Application::RunHandler([this] { ShowHelpPage(QStringLiteral("values.html"), this); });
    });
}

// The check mark set here is only a starting value, as the stored setting is read later in the
// constructor. MnuSetupClick puts in the real state each time the menu opens. The object name ties
// the action to its entry in kCaptions.
void TFrmMain::BuildFiguresCommand()
{
    MnuFigures = new QAction(QStringLiteral("有效数字答案(&S)"), this);
    MnuFigures->setObjectName(QStringLiteral("MnuFigures"));
    MnuFigures->setCheckable(true);
    MnuFigures->setChecked(true);
    MnuSetup->addSeparator();
    MnuSetup->addAction(MnuFigures);
}

void TFrmMain::BuildWorkCommands()
{
    allWork_ = new AllWork(this);
    MnuExportAll = new QAction(QStringLiteral("导出全部工作(&A)..."), this);
    MnuExportAll->setObjectName(QStringLiteral("MnuExportAll"));
    MnuPrintAll = new QAction(QStringLiteral("打印全部工作..."), this);
    MnuPrintAll->setObjectName(QStringLiteral("MnuPrintAll"));
    // Each insertion goes directly before MnuExit, so the order of the calls is the order in the
    // menu: export, print, separator, exit.
    File1->insertAction(MnuExit, MnuExportAll);
    File1->insertAction(MnuExit, MnuPrintAll);
    File1->insertSeparator(MnuExit);
    // Where the worksheet went, beside the status panels.
    StsBar->addWidget(allWork_->Status());
    // Nothing to write before a calculator was worked.
    connect(File1, &QMenu::aboutToShow, this, [this] {
        // Asked each time the menu opens, so no calculator has to report that it was worked.
        const bool any = AllWork::Any();
        MnuExportAll->setEnabled(any);
        MnuPrintAll->setEnabled(any);
    });
}

// Must follow BuildFiguresCommand and BuildWorkCommands, whose actions are null until then.
void TFrmMain::ConnectMenu()
{
    using M = TFrmMain;
    ui::Connect(MnuExit, &QAction::triggered, this, &M::MnuExitClick);
    ui::Connect(MnuExportAll, &QAction::triggered, this, &M::MnuExportAllClick);
    ui::Connect(MnuPrintAll, &QAction::triggered, this, &M::MnuPrintAllClick);
    ui::Connect(MnuCalcFMA, &QAction::triggered, this, &M::MnuCalcFMAClick);
    ui::Connect(Mnu3DForce, &QAction::triggered, this, &M::Mnu3DForceClick);
    ui::Connect(MnuFTotal, &QAction::triggered, this, &M::MnuFTotalClick);
    ui::Connect(MnuEPmV, &QAction::triggered, this, &M::MnuEPmVClick);
    ui::Connect(MnuCalcFtMv, &QAction::triggered, this, &M::MnuCalcFtMvClick);
    ui::Connect(MnuCalcAcc, &QAction::triggered, this, &M::MnuCalcAccClick);
    ui::Connect(MnuDec, &QAction::triggered, this, &M::MnuDecClick);
    ui::Connect(MnuCalcFall, &QAction::triggered, this, &M::MnuCalcFallClick);
    ui::Connect(MnuCalcUp, &QAction::triggered, this, &M::MnuCalcUpClick);
    ui::Connect(MnuPao3, &QAction::triggered, this, &M::MnuPao3Click);
    // Connected to the opening of the menu, not to a command in it, so that the check marks are
    // right before the user sees them.
    ui::Connect(MnuSetup, &QMenu::aboutToShow, this, &M::MnuSetupClick);
    ui::Connect(MnuEnglish, &QAction::triggered, this, &M::MnuEnglishClick);
    ui::Connect(MnuChinese, &QAction::triggered, this, &M::MnuChineseClick);
    ui::Connect(MnuFigures, &QAction::triggered, this, &M::MnuFiguresClick);
    ui::Connect(MnuContent, &QAction::triggered, this, &M::MnuContentClick);
    ui::Connect(MnuWeb, &QAction::triggered, this, &M::MnuWebClick);
    ui::Connect(MnuAbout, &QAction::triggered, this, &M::MnuAboutClick);

    // F1 opens the page of the dialog it is pressed in (the contents for a
    // window without a page of its own), and here the help as Help > Content
    // does.
    ui::Application::SetHelpHandler([this](const QString &topic, QWidget *from) {
        const Topic *shown = TopicOfDialog(topic);
        ShowHelpPage(shown ? QString::fromLatin1(shown->page) : QStringLiteral("index.html"), from);
    });
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, MnuContent, &QAction::trigger);
}

// Changes this window alone: the captions in the table, the start page and the exporter's status
// line. MnuEnglishClick calls it and then sees to the calculators. The two flags are kept opposite
// to each other.
void TFrmMain::SetEnglishCaptions()
{
    ui::ApplyCaptions(this, kCaptions, UiLanguage::English);
    startPage_->SetLanguage(UiLanguage::English);
    allWork_->Exporter()->SetStatusLanguage(UiLanguage::English);
    IsEnglish = 1;
    IsChinese = 0;
}

void TFrmMain::SetChineseCaptions()
{
    ui::ApplyCaptions(this, kCaptions, UiLanguage::Chinese);
    startPage_->SetLanguage(UiLanguage::Chinese);
    allWork_->Exporter()->SetStatusLanguage(UiLanguage::Chinese);
    // Export, print and FormClose go by IsEnglish, so it must change together with the captions.
    IsEnglish = 0;
    IsChinese = 1;
}

// Closing leads through closeEvent, so the settings are saved here just as when the window's own
// close button is used.
void TFrmMain::MnuExitClick()
{
    close();
}

void TFrmMain::MnuExportAllClick()
{
    allWork_->ExportAs(IsEnglish == 1 ? UiLanguage::English : UiLanguage::Chinese);
}

void TFrmMain::MnuPrintAllClick()
{
    allWork_->Print(IsEnglish == 1 ? UiLanguage::English : UiLanguage::Chinese);
}

void TFrmMain::MnuCalcFMAClick()
{
    ShowDialog(forms_.FrmCalcForce);
}
void TFrmMain::Mnu3DForceClick()
{
    ShowDialog(forms_.FrmCalc3DForce);
}
void TFrmMain::MnuFTotalClick()
{
    ShowDialog(forms_.FrmFTotal);
}
void TFrmMain::MnuEPmVClick()
{
    ShowDialog(forms_.FrmCalcMVEv);
}
void TFrmMain::MnuCalcFtMvClick()
{
    ShowDialog(forms_.FrmCalcFtMv);
}
void TFrmMain::MnuCalcAccClick()
{
    ShowDialog(forms_.FrmCalcAcc);
}
void TFrmMain::MnuDecClick()
{
    ShowDialog(forms_.FrmCalcDec);
}
void TFrmMain::MnuCalcFallClick()
{
    ShowDialog(forms_.FrmCalcFall);
}
void TFrmMain::MnuCalcUpClick()
{
    ShowDialog(forms_.FrmCalcUp);
}
void TFrmMain::MnuPao3Click()
{
    ShowDialog(forms_.FrmCalcThrow);
}
void TFrmMain::MnuAboutClick()
{
    ShowDialog(forms_.AboutBox);
}

// The marks are taken from the flags and from Working, not from what earlier presses left on the
// actions, so they also show a language applied at start by FormShow.
void TFrmMain::MnuSetupClick()
{
    MnuEnglish->setChecked(IsEnglish == 1);
    MnuChinese->setChecked(IsChinese == 1);
    MnuFigures->setChecked(Working::FiguresAnswers());
}

// A checkable action changes its mark before it emits triggered, so isChecked() is already the new
// state. The settings file is not touched until FormClose.
void TFrmMain::MnuFiguresClick()
{
    // Presses from now on; the working already written stays as it is.
    Working::SetFiguresAnswers(MnuFigures->isChecked());
}

// FrmCalcForce is not in LanguageList, so it is handled apart and gets only its working language.
// Windows that are still null are skipped. The choice reaches the settings file at close, through
// IsEnglish.
void TFrmMain::MnuEnglishClick()
{
    ui::SetQtLanguage(UiLanguage::English);
    SetEnglishCaptions();
    for (LanguageSwitch *dialog : forms_.LanguageList())
        dialog->SetEnglishCaptions();
    if (forms_.FrmCalcForce)
        forms_.FrmCalcForce->SetWorkingLanguage(UiLanguage::English);
}

// The counterpart of MnuEnglishClick, and the two must cover the same windows. FormShow also comes
// this way when the stored language is 0 or missing, so its time counts towards the start and is
// marked.
void TFrmMain::MnuChineseClick()
{
    ui::SetQtLanguage(UiLanguage::Chinese);
    StartupMarks::Mark("m:qtlanguage");
    SetChineseCaptions();
    StartupMarks::Mark("m:maincaptions");
    for (LanguageSwitch *dialog : forms_.LanguageList())
        dialog->SetChineseCaptions();
    if (forms_.FrmCalcForce)
        forms_.FrmCalcForce->SetWorkingLanguage(UiLanguage::Chinese);
}

// Opens the help at its start. The compiled file is looked for first, and without it the command
// ends with a message; otherwise HelpDocuments turns the desktop's answer about a viewer into the
// list of documents to try.
void TFrmMain::MnuContentClick()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString path = dir.filePath(QStringLiteral("Veltrix.chm"));
    // One arg() call replaces both places marked %1, so the path appears in the Chinese and in the
    // English line.
    const QString message = QStringLiteral("不能打开帮助文件%1\r\nCan not Open Help File%1")
                                .arg(QDir::toNativeSeparators(path));
    if (!QFileInfo::exists(path)) {
        ShowHint(message);
        return;
    }
    // Where the desktop has no program for the compiled help, the same pages
    // open as HTML in the browser; where neither opens, the program shows
    // them in a window of its own, and only without them is the user told.
    const QString html = dir.filePath(QStringLiteral("help/index.html"));
    const HelpFiles files{path, html, QFileInfo::exists(html)};
    // The answer arrives in a callback, and the fallback in another one inside it. Both hold
    // `files` by value, so the paths stay valid even if this function has already returned.
    opener_->QueryHandler(kChmType, [this, files](HandlerAnswer chmHandler) {
        opener_->OpenFirst(HelpDocuments(chmHandler, files), [this, files] {
            // Reached when no document in the list could be opened. The file is looked for again
            // at this moment rather than relying on the earlier answer.
            if (QFileInfo::exists(files.html)) {
                ShowOwnHelp(files.html, files.html, this);
                return;
            }
            ShowHint(QStringLiteral("不能打开帮助文件%1或%2\r\nCan not Open Help File%1 or %2")
                         .arg(QDir::toNativeSeparators(files.chm),
                              QDir::toNativeSeparators(files.html)));
        });
    });
}

void TFrmMain::ShowHelpPage(const QString &page, QWidget *from)
{
    // The desktop's opener cannot be told a page of the compiled help, but
    // any browser opens the HTML copy at the page asked for: that is tried
    // first, then the compiled help at its start, then the own window.
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString chm = dir.filePath(QStringLiteral("Veltrix.chm"));
    // `page` is a bare file name: "acc.html" becomes help/acc.html beside the program.
    const QString html = dir.filePath(QStringLiteral("help/") + page);
    const QString index = dir.filePath(QStringLiteral("help/index.html"));
    // Unlike MnuContentClick, this goes on without the compiled file, so whether each of the two
    // copies exists is passed along for HelpPageDocuments.
    const HelpFiles files{chm, html, QFileInfo::exists(html), QFileInfo::exists(chm)};
    // The dialog may be gone by the time the opener answers. The QPointer turns null then, and the
    // main window takes its place below; the same holds when `from` was null to begin with.
    const QPointer<QWidget> over(from);
    opener_->QueryHandler(kChmType, [this, files, index, over](HandlerAnswer chmHandler) {
        opener_->OpenFirst(HelpPageDocuments(chmHandler, files), [this, files, index, over] {
            if (QFileInfo::exists(files.html)) {
                // The page asked for is shown, while `index` only serves as the target of
                // Contents.
                ShowOwnHelp(index, files.html, over ? over.data() : this);
                return;
            }
            ShowHint(QStringLiteral("不能打开帮助文件%1或%2\r\nCan not Open Help File%1 or %2")
                         .arg(QDir::toNativeSeparators(files.chm),
                              QDir::toNativeSeparators(files.html)));
        });
    });
}

void TFrmMain::ShowOwnHelp(const QString &index, const QString &page, const QWidget *from)
{
    // Kept after the first use, so later pages appear in the same window.
    if (!helpWindow_)
        helpWindow_ = new ui::HelpWindow(this);
    helpWindow_->ShowPage(index, page, from);
}

void TFrmMain::MnuWebClick()
{
    const QString address = QStringLiteral(VELTRIX_WEB_URL);
    // There is a single document to try, so the message follows as soon as it fails to open. The
    // address is held by value for the callback, which needs nothing else of this window.
    opener_->OpenFirst({address}, [address] {
        ShowHint(QStringLiteral("不能打开本软件网站%1\r\nCan not Open Web Site%1").arg(address));
    });
}

// Applies the stored language once. LanguageApplied stops a later show from putting it back over a
// language chosen since then. A nonzero ID gives English, 0 gives Chinese.
void TFrmMain::FormShow()
{
    if (LanguageApplied == 1)
        return;
    if (LanguageId != 0) {
        IsEnglish = 1;
        IsChinese = 0;
        MnuEnglishClick();
    } else {
        IsEnglish = 0;
        IsChinese = 1;
        MnuChineseClick();
    }
    StartupMarks::Mark("m:language");
    // Set last, after the switch has run through, so that a switch ended early by an exception is
    // tried again at the next show.
    LanguageApplied = 1;
}

// Moving IniFile out leaves it null, so a second close returns before writing. The language is
// saved as 1 for English and 0 for Chinese, the values FormShow tells apart.
void TFrmMain::FormClose()
{
    const int v = IsEnglish == 1 ? 1 : 0;
    if (!IniFile)
        return;
    // The settings object goes whatever happens, so a failed write is shown
    // once and the program still ends.
    const std::unique_ptr<SettingsFile> file = std::move(IniFile);
    // Comes before the writes, as the folder of the settings file may not exist yet.
    MakeSettingsFolder(settings_);
    file->WriteInteger("Language", "ID", v);
    // On is the default when reading, so removing the section stores the same as writing 1 would.
    if (Working::FiguresAnswers())
        file->RemoveSection(kFiguresSection);
    else
        file->WriteInteger(kFiguresSection, kFiguresKey, 0);
}

void TFrmMain::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are no new showing by the program, so FormShow is left out for them.
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        ui::Application::RunHandler([this] { FormShow(); });
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // The settings are saved while the window and its flags are still there. FormClose returns
    // nothing that could hold the window open: the event is accepted afterwards.
    ui::Application::RunHandler([this] { FormClose(); });
    event->accept();
}

} // namespace veltrix
