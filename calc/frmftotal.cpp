#include "calc/frmftotal.h"

#include "core/forcelist.h"
#include "ui/application.h"
#include "ui/busycursor.h"
#include "ui/captiontable.h"
#include "ui/guard.h"

#include <QScopeGuard>
#include <QTextBlock>

namespace veltrix {
namespace {

constexpr ui::Caption kCaptions[] = {
    {"LblInputInfo", "计算输入参数，三维力用逗号隔开，最后一行换行",
     "Compute to input parameter, the 3D dint is partitioned with the comma,the last carriage "
     "return"},
    {"LblOutputInfo", "结果区：", "Result area："},
    {"ChkAutoClear", "输出结果前清空结果区",
     "Is pure before outputting a result get empty result area"},
    {"BtnClearInput", "清空输入区", "Clear Input Area"},
    {"BtnSaveInput", "保存", "Save"},
    {"BtnLoadInput", "装入文件", "Load file"},
    {"BtnCalc", "计算结果", "Calc Result"},
    {"BtnClear", "清空结果区", "Clear Result Area"},
    {"BtnSave", "保存", "Save"},
    {"BtnLoad", "装入文件", "Load file"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"GrpBox", "计算参数区", "Compute parameter area"},
    {"FrmFTotal", "力的合成", "The dint synthesizes"},
};

// Both file dialogs offer text files first, then every file.
QFileDialog *MakeFileDialog(QWidget *parent, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("OpenDlg")
                                                          : QStringLiteral("SaveDlg"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Opening takes any name; a missing file fails when it is read.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Saving replaces an existing file without asking.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters({QStringLiteral("文本文件Text File(*.txt) (*.txt)"),
                            QStringLiteral("所有文件All Files(*.*) (*)")});
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    return dialog;
}

} // namespace

TFrmFTotal::TFrmFTotal(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();

    using F = TFrmFTotal;
    ui::Connect(BtnClearInput, &QPushButton::clicked, this, &F::BtnClearInputClick);
    ui::Connect(BtnSaveInput, &QPushButton::clicked, this, &F::BtnSaveInputClick);
    ui::Connect(BtnLoadInput, &QPushButton::clicked, this, &F::BtnLoadInputClick);
    ui::Connect(BtnCalc, &QPushButton::clicked, this, &F::BtnCalcClick);
    ui::Connect(BtnClear, &QPushButton::clicked, this, &F::BtnClearClick);
    ui::Connect(BtnSave, &QPushButton::clicked, this, &F::BtnSaveClick);
    ui::Connect(BtnLoad, &QPushButton::clicked, this, &F::BtnLoadClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
}

void TFrmFTotal::CaptionsApplied(UiLanguage language)
{
    // The result label is as wide as its text.
    LblOutputInfo->resize(LblOutputInfo->sizeHint().width(), LblOutputInfo->height());
    MemoResult->SetText(QString());
    MemoResult->AddLine(language == UiLanguage::English ? QStringLiteral("Ready")
                                                        : QStringLiteral("就绪"));
    ReportLanguage = static_cast<int>(language);
}

void TFrmFTotal::BtnClearInputClick()
{
    MemoInput->SetText(QString());
}

void TFrmFTotal::BtnClearClick()
{
    MemoResult->SetText(QString());
}

void TFrmFTotal::BtnSaveInputClick()
{
    const QString path = ChooseFile(SaveDlg, QFileDialog::AcceptSave, saveName_);
    if (!path.isEmpty())
        MemoInput->SaveToFile(path);
}

void TFrmFTotal::BtnSaveClick()
{
    const QString path = ChooseFile(SaveDlg, QFileDialog::AcceptSave, saveName_);
    if (!path.isEmpty())
        MemoResult->SaveToFile(path);
}

void TFrmFTotal::BtnLoadInputClick()
{
    const QString path = ChooseFile(OpenDlg, QFileDialog::AcceptOpen, openName_);
    if (!path.isEmpty())
        MemoInput->LoadFromFile(path);
}

void TFrmFTotal::BtnLoadClick()
{
    const QString path = ChooseFile(OpenDlg, QFileDialog::AcceptOpen, openName_);
    if (!path.isEmpty())
        MemoResult->LoadFromFile(path);
}

QString TFrmFTotal::ChooseFile(QFileDialog *&dialog, QFileDialog::AcceptMode mode,
                               QString &lastChosen)
{
    if (!dialog)
        dialog = MakeFileDialog(this, mode);
    if (!lastChosen.isEmpty())
        dialog->selectFile(lastChosen);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    lastChosen = dialog->selectedFiles().value(0);
    return lastChosen;
}

void TFrmFTotal::BtnCalcClick()
{
    if (ChkAutoClear->isChecked())
        MemoResult->SetText(QString());
    if (ReportLanguage == 0)
        WriteChineseReport();
    else if (ReportLanguage == 1)
        WriteEnglishReport();
}

int TFrmFTotal::CountInputLines() const
{
    int count = 0;
    for (QTextBlock line = MemoInput->document()->begin(); line.isValid(); line = line.next())
        count += line.length() > 1; // the length counts the line's end
    return count;
}

void TFrmFTotal::WriteChineseReport()
{
    WriteReport(UiLanguage::Chinese);
}

void TFrmFTotal::WriteEnglishReport()
{
    WriteReport(UiLanguage::English);
}

void TFrmFTotal::WriteReport(UiLanguage language)
{
    // The report goes into the result area in one piece, also when a fault
    // stops it: the lines written before the fault are shown with it.
    const ui::BusyCursor busy;
    Resultant sums{Fx, Fy, Fz};
    QString lines;
    const auto show = qScopeGuard([&] {
        Fx = sums.Fx;
        Fy = sums.Fy;
        Fz = sums.Fz;
        MemoResult->AddLines(lines);
    });
    WriteForceReport(MemoInput->Text(), language, sums, lines, ui::Application::DecimalSeparator());
}

} // namespace veltrix
