#pragma once

#include "core/files/settingsfile.h"
#include "core/files/settingslocation.h"
#include "ui_frmmain.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QLabel;

namespace veltrix {

struct Forms;

class AllWork;
class StartPage;

namespace ui {
class HelpWindow;
class Opener;
} // namespace ui

// The main window: menus that open the calculators, the start page with the
// same calculators as tiles, the worksheet of all the work of the session, the interface language
// and whether answers to significant figures are given, with their settings file, help (also F1 in
// any dialog) and About.
class TFrmMain : public QMainWindow, private Ui::FrmMain {
    Q_OBJECT
public:
    // `forms` holds the other windows, shown by the menu commands and told
    // of language switches; `settings` names the settings file the language
    // is read from and the one it is written to at close.
    TFrmMain(Forms &forms, const SettingsLocation &settings, QWidget *parent = nullptr);
    ~TFrmMain() override;

    void SetEnglishCaptions();
    void SetChineseCaptions();

    void MnuExitClick();
    // File > Export all work / Print all work: the worksheet of every
    // calculator worked in this session.
    void MnuExportAllClick();
    void MnuPrintAllClick();
    void MnuCalcFMAClick();
    void Mnu3DForceClick();
    void MnuFTotalClick();
    void MnuEPmVClick();
    void MnuCalcFtMvClick();
    void MnuCalcAccClick();
    void MnuDecClick();
    void MnuCalcFallClick();
    void MnuCalcUpClick();
    void MnuPao3Click();
    void MnuSetupClick();
    void MnuEnglishClick();
    void MnuChineseClick();
    // Setup > Significant-figure answers: the working's answers to
    // significant figures on or off, remembered in the settings file.
    void MnuFiguresClick();
    void MnuContentClick();
    void MnuWebClick();
    void MnuAboutClick();

    void FormShow();
    void FormClose();

    // Opens `page` of the help (a file of the HTML copy, such as "acc.html"),
    // over the window `from`: the HTML page, else the compiled help, else
    // the program's own help window, else a message.
    void ShowHelpPage(const QString &page, QWidget *from);

    StartPage *Start() const { return startPage_; }

    QAction *MnuFigures = nullptr;
    QAction *MnuExportAll = nullptr;
    QAction *MnuPrintAll = nullptr;
    AllWork *Work() const { return allWork_; }

    std::unique_ptr<SettingsFile> IniFile;
    std::uint8_t IsEnglish = 0;
    std::uint8_t IsChinese = 1;
    std::uint8_t LanguageApplied = 0;
    std::int32_t LanguageId = 0;

    // The restored bounds before maximising: 1008 x 323, centred.
    static constexpr int kNormalWidth = 1008;
    static constexpr int kNormalHeight = 323;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildStatusBar();
    void ConnectMenu();
    void BuildStartPage();
    void BuildFiguresCommand();
    void BuildWorkCommands();
    // The HTML help in the program's own window, made the first time: `page`
    // over `from`, Contents leading to `index`.
    void ShowOwnHelp(const QString &index, const QString &page, const QWidget *from);

    Forms &forms_;
    // Where the settings are written, for making its folder at close.
    SettingsLocation settings_{QString()};
    ui::Opener *opener_ = nullptr;
    ui::HelpWindow *helpWindow_ = nullptr;
    StartPage *startPage_ = nullptr;
    AllWork *allWork_ = nullptr;
    QLabel *panel0_ = nullptr;
    QLabel *panel1_ = nullptr;
};

} // namespace veltrix
