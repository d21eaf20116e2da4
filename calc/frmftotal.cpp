#include "calc/frmftotal.h"

#include "core/base/errors.h"
#include "core/forces/forcelist.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/values/sigfigs.h"
#include "core/work/spokenanswer.h"
#include "core/work/working.h"
#include "core/work/worksheet.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/text/longwork.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QStringDecoder>

#include <cmath>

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
    {"BtnCalc", "计算结果", "Calc Result",
     "Fx = ΣFx(i), Fy = ΣFy(i), Fz = ΣFz(i);  Ftotal = √(Fx² + Fy² + Fz²);  "
     "Ftotal_xy = √(Fx² + Fy²);  AngleXY = arcsin(Fy / Ftotal_xy);  "
     "AngleXYZ = arcsin(Fz / Ftotal)",
     "Fx = ΣFx(i), i = 1…{N}\n"
     "Fy = ΣFy(i), i = 1…{N}\n"
     "Fz = ΣFz(i), i = 1…{N}\n"
     "Ftotal = √(Fx² + Fy² + Fz²) = √({Fx}² + {Fy}² + {Fz}²)\n"
     "Ftotal_xy = √(Fx² + Fy²) = √({Fx}² + {Fy}²)\n"
     "AngleXY = arcsin(Fy / Ftotal_xy) = arcsin({Fy} / {Ftotal_xy})\n"
     "AngleXY(degree) = AngleXY·180 / π = {AngleXY} × 180 / π\n"
     "AngleXYZ = arcsin(Fz / Ftotal) = arcsin({Fz} / {Ftotal})\n"
     "AngleXYZ(degree) = AngleXYZ·180 / π = {AngleXYZ} × 180 / π\n"
     "Fx = ΣFx(i), Fy = ΣFy(i), Fz = ΣFz(i)\n"
     "[列表中没有力，结果不变。|The list holds no force; the results stay.]"},
    {"BtnClear", "清空结果区", "Clear Result Area"},
    {"BtnSave", "保存", "Save"},
    {"BtnLoad", "装入文件", "Load file"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"GrpBox", "计算参数区", "Compute parameter area"},
    {"FrmFTotal", "力的合成", "The dint synthesizes"},
    {"BtnCancel", "取消", "Cancel"},
    {"BtnGraph", "图示", "Graph"},
};

// What screen readers call the controls whose captions say it only by their
// place: the two areas and their Save and Load buttons.
struct AccessibleName {
    const char *control;
    const char *chinese;
    const char *english;
};
constexpr AccessibleName kAccessibleNames[] = {
    {"MemoInput", "输入区", "Input area"},
    {"BtnSaveInput", "保存输入区", "Save input area"},
    {"BtnLoadInput", "装入文件到输入区", "Load file into input area"},
    {"MemoResult", "结果区", "Result area"},
    {"BtnSave", "保存结果区", "Save result area"},
    {"BtnLoad", "装入文件到结果区", "Load file into result area"},
};

// The steps of the working template beyond the summary's.
constexpr int kSumsStep = 9;
constexpr int kNoForceStep = 10;

// The UTF-8 bytes a report line takes beyond its force's line, about.
constexpr qsizetype kReportLineExtra = 24;

// The characters of the list read in one piece of a long report.
constexpr qsizetype kReportPieceBytes = qsizetype(1) << 19;

// The end of the piece of `text` that starts at `at`: after a line break.
qsizetype PieceEnd(QByteArrayView text, qsizetype at)
{
    if (text.size() - at <= kReportPieceBytes)
        return text.size();
    const qsizetype lf = text.indexOf('\n', at + kReportPieceBytes);
    return lf < 0 ? text.size() : lf + 1;
}

// A value said to six figures at most: 5.65685, 4, 45.
QString ShortNumber(double value, QChar separator)
{
    QString text = FiguresText(value, 6, separator);
    const qsizetype times = text.indexOf(QStringLiteral(" × "));
    const qsizetype end = times < 0 ? text.size() : times;
    qsizetype cut = end;
    if (text.first(end).contains(separator)) {
        while (text[cut - 1] == u'0')
            --cut;
        if (text[cut - 1] == separator)
            --cut;
    }
    return text.remove(cut, end - cut);
}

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

TFrmFTotal::TFrmFTotal(QWidget *parent)
    : Captioned(parent), PnlProgress(new ui::ProgressPanel(this))
{
    setupUi(this);
    FinishDesign();
    PnlProgress->setGeometry(8, 552, 425, 25);
    // The picture's button beside the calculate button: the title row of
    // this design has no room.
    SetUpGraph(QRect(192, 280, 80, 25), 420, [this](ui::GraphPanel &panel, UiLanguage) {
        panel.ShowForces(drawnForces_, drawnSums_, ui::Application::DecimalSeparator());
    });

    using F = TFrmFTotal;
    ui::Connect(BtnClearInput, &QPushButton::clicked, this, &F::BtnClearInputClick);
    ui::Connect(BtnSaveInput, &QPushButton::clicked, this, &F::BtnSaveInputClick);
    ui::Connect(BtnLoadInput, &QPushButton::clicked, this, &F::BtnLoadInputClick);
    ui::Connect(BtnCalc, &QPushButton::clicked, this, &F::BtnCalcClick);
    ui::Connect(BtnClear, &QPushButton::clicked, this, &F::BtnClearClick);
    ui::Connect(BtnSave, &QPushButton::clicked, this, &F::BtnSaveClick);
    ui::Connect(BtnLoad, &QPushButton::clicked, this, &F::BtnLoadClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    // The result label names its area. The instructions above the list
    // describe it (a buddy would become its name, which screen readers say
    // before the list's own).
    LblOutputInfo->setBuddy(MemoResult);
    SetUnwrappedNotes(UiLanguage::Chinese); // as the designs, in Chinese first
    SetAccessibleNames(UiLanguage::Chinese);
}

void TFrmFTotal::SetAccessibleNames(UiLanguage language)
{
    const bool english = language == UiLanguage::English;
    for (const AccessibleName &row : kAccessibleNames)
        if (auto *control = findChild<QWidget *>(QLatin1StringView(row.control)))
            control->setAccessibleName(QString::fromUtf8(english ? row.english : row.chinese));
    MemoInput->SetDescription(LblInputInfo->text());
}

void TFrmFTotal::CaptionsApplied(UiLanguage language)
{
    // The result label is as wide as its text.
    LblOutputInfo->resize(LblOutputInfo->sizeHint().width(), LblOutputInfo->height());
    MemoResult->SetText(QString());
    MemoResult->AddLine(language == UiLanguage::English ? QStringLiteral("Ready")
                                                        : QStringLiteral("就绪"));
    SetUnwrappedNotes(language);
    SetAccessibleNames(language);
    ReportLanguage = static_cast<int>(language);
}

void TFrmFTotal::SetUnwrappedNotes(UiLanguage language)
{
    for (ui::TextArea *area : {MemoInput, MemoResult})
        area->SetUnwrappedNote(
            language == UiLanguage::English
                ? QStringLiteral("Over 100000 lines: not wrapped, scroll sideways")
                : QStringLiteral("超过 100000 行：不换行，可左右滚动"));
}

void TFrmFTotal::BtnClearInputClick()
{
    ClearArea(MemoInput, BtnClearInput, "输入区已清空，Ctrl+Z 可恢复",
              "Input area cleared; Ctrl+Z brings it back");
}

void TFrmFTotal::BtnClearClick()
{
    ClearArea(MemoResult, BtnClear, "结果区已清空，Ctrl+Z 可恢复",
              "Result area cleared; Ctrl+Z brings it back");
}

void TFrmFTotal::ClearArea(ui::TextArea *area, QWidget *button, const char *chinese,
                           const char *english)
{
    area->ClearAsEdit();
    cleared_ = area;
    ui::Announcer::Say(button, QString::fromUtf8(ReportLanguage == 1 ? english : chinese));
}

void TFrmFTotal::keyPressEvent(QKeyEvent *event)
{
    // In an area, Ctrl+Z is the area's own.
    if (event->matches(QKeySequence::Undo) && cleared_ && cleared_->isUndoAvailable()) {
        event->accept();
        cleared_->undo();
        return;
    }
    Captioned::keyPressEvent(event);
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
    if (ReportLanguage == 0)
        WriteChineseReport();
    else if (ReportLanguage == 1)
        WriteEnglishReport();
}

int TFrmFTotal::CountInputLines() const
{
    return static_cast<int>(MemoInput->FilledLines());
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
    // The result area, cleared first when the box is checked, takes the
    // report by the add-a-line rule, also when a fault stops it: the lines
    // written before the fault are shown with it. A cancelled report leaves
    // the area and the resultant as they were.
    boxesBefore_ = ui::Application::BoxesAsked();
    ui::LongWork work(this);
    ui::TextArea::Filling result(*MemoResult, ChkAutoClear->isChecked()
                                                  ? ui::TextArea::Filling::Replace
                                                  : ui::TextArea::Filling::Add);
    Resultant sums{Fx, Fy, Fz};
    ForceReport report(language, sums, ui::Application::DecimalSeparator());
    QString lines;
    // A report that ran to its end may still be cancelled while a large
    // result is put in; one stopped by a fault is shown with it.
    const auto show = [&](bool cancellable) {
        result.Append(lines);
        if (!result.Commit(cancellable))
            return false;
        Fx = sums.Fx;
        Fy = sums.Fy;
        Fz = sums.Fz;
        return true;
    };
    const QByteArrayView input = MemoInput->Utf8(); // the area takes no input meanwhile
    // A report line holds its force's line, labels and ordinal.
    if (!work.Continue(0, input.size()))
        return;
    result.Reserve(input.size() + MemoInput->lines() * kReportLineExtra);
    bool summed = false;
    // A piece of the input and its report lines keep their room from piece
    // to piece: a fresh block of a few megabytes for each piece would have
    // the system hand out and clear its pages again and again.
    QString piece;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    try {
        for (qsizetype at = 0; at < input.size();) {
            const qsizetype end = PieceEnd(input, at);
            const QByteArrayView bytes = input.sliced(at, end - at);
            piece.resize(utf8.requiredSpace(bytes.size()));
            piece.truncate(utf8.appendToBuffer(piece.data(), bytes) - piece.constData());
            report.AddLines(piece, lines);
            result.Append(lines);
            lines.resize(0);
            at = end;
            if (!work.Continue(at, input.size()))
                return;
        }
        summed = true;
        report.Finish(lines);
    } catch (const ArithmeticError &error) {
        show(false);
        AddReportWorking(report.Forces(), summed,
                         ui::Application::ErrorText(QString::fromUtf8(error.what())),
                         report.BadLines());
        MemoInput->MarkLines(report.BadLines().lines);
        throw;
    }
    if (!show(true))
        return;
    AddReportWorking(report.Forces(), true, QString(), report.BadLines());
    MemoInput->MarkLines(report.BadLines().lines);
    // Only a report that ran to its end is drawn.
    drawnForces_ = graph::SampleForces(input);
    drawnSums_ = Resultant{Fx, Fy, Fz};
    RedrawGraph();
}

// The working of a report: the three sums, then the summary's values as they
// are formed again from the sums (the math functions' domain boxes, shown by
// the report, are not shown twice).
void TFrmFTotal::AddReportWorking(std::size_t forces, bool summed, const QString &fault,
                                  const BadForceLines &bad)
{
    Working working = StartWorking(BtnCalc);
    forces_ = static_cast<double>(forces);
    bool failed = !summed;
    if (!summed) {
        working.Step(kSumsStep);
        working.Fault(fault);
    } else if (forces == 0) {
        working.Step(kNoForceStep);
    } else {
        const double sums[] = {Fx, Fy, Fz};
        for (int i = 0; i < 3; ++i) {
            working.Step(i);
            working.Result(sums[i]);
        }
        QString domain;
        const DomainErrorHook shown = SetDomainErrorHook([&domain](const char *function) {
            domain = ui::Application::DomainErrorText(function);
        });
        const auto restore = qScopeGuard([&shown] { SetDomainErrorHook(shown); });
        int next = 0;
        try {
            SummaryValues({Fx, Fy, Fz}, [&](int index, double value) {
                summary_[index] = value;
                working.Step(3 + index);
                if (!domain.isEmpty())
                    working.Remark(domain);
                domain.clear();
                working.Result(value);
                if (index == kAngleXY)
                    working.NoteDirection(Fx, Fy);
                next = index + 1;
            });
        } catch (const ArithmeticError &error) {
            failed = true;
            working.Step(3 + next);
            working.Fault(ui::Application::ErrorText(QString::fromUtf8(error.what())));
        }
    }
    // The lines not read as three numbers, as the report took them.
    for (const BadForceLine &line : bad.listed) {
        const QString read = u'(' + working.Number(line.read.x) + QStringLiteral(", ") +
                             working.Number(line.read.y) + QStringLiteral(", ") +
                             working.Number(line.read.z) + u')';
        working.Note(
            {QStringLiteral("第 %1 行 '%2' 读作 %3").arg(line.line).arg(line.text, read),
             QStringLiteral("line %1 '%2' read as %3").arg(line.line).arg(line.text, read)});
    }
    if (bad.lines.size() > bad.listed.size()) {
        const auto more = static_cast<qsizetype>(bad.lines.size() - bad.listed.size());
        working.Note({QStringLiteral("另有 %1 行同样未读作三个数").arg(more),
                      QStringLiteral("and %1 more such lines").arg(more)});
    }
    AddWorking(BtnCalc, working, failed);
    if (fault.isEmpty())
        SayResult(working, boxesBefore_);
}

QString TFrmFTotal::SpokenResult(const QStringList &lines, bool withWorking,
                                 UiLanguage language) const
{
    // The sums' lines show that the report ran through its forces; the
    // words use the values they show, to six figures.
    const QChar separator = ui::Application::DecimalSeparator();
    const bool english = language == UiLanguage::English;
    const auto said = [separator](double value, const char *unit) {
        return WithSpokenUnit(ShortNumber(value, separator), QString::fromUtf8(unit));
    };
    const QString equals = QStringLiteral(" = ");
    QStringList sums;
    const std::pair<const char *, double> values[] = {
        {"Fx", Fx}, {"Fy", Fy}, {"Fz", Fz}, {"Ftotal", summary_[kTotal]}};
    for (const auto &[name, value] : values)
        for (const QString &line : lines)
            if (line.startsWith(QLatin1StringView(name) + equals))
                sums << QLatin1StringView(name) + equals + said(value, "N");
    if (sums.size() != 4)
        return Form::SpokenResult(lines, withWorking, language);
    // Its direction: in the XY plane from the X axis, and from that plane.
    QString total = sums.takeLast();
    const bool inPlane = Fz == 0;
    if (std::hypot(Fx, Fy) > 0) {
        // The direction's angle where Fx < 0, as the working notes it.
        const QString angle = said(Store(RadiansToDegrees(std::atan2(Fy, Fx))), "°");
        total += english
                     ? (inPlane ? QStringLiteral(", at ") + angle + QStringLiteral(" to the X axis")
                                : QStringLiteral(", in the XY plane at ") + angle +
                                      QStringLiteral(" to the X axis"))
                     : (inPlane ? QStringLiteral("，与 X 轴夹角 ") + angle
                                : QStringLiteral("，在 XY 平面上与 X 轴夹角 ") + angle);
    }
    if (!inPlane && summary_[kTotal] > 0) {
        const QString angle = said(summary_[kAngleXYZDegrees], "°");
        total += english ? QStringLiteral(", at ") + angle + QStringLiteral(" to the XY plane")
                         : QStringLiteral("，与 XY 平面夹角 ") + angle;
    }
    sums << total;
    return sums.join(english ? QStringLiteral("; ") : QStringLiteral("；"));
}

std::optional<double> TFrmFTotal::WorkingValue(QStringView name) const
{
    static constexpr std::pair<const char *, int> kSummaryNames[] = {{"Ftotal", kTotal},
                                                                     {"Ftotal_xy", kTotalXY},
                                                                     {"AngleXY", kAngleXY},
                                                                     {"AngleXYZ", kAngleXYZ}};
    for (const auto &[summaryName, index] : kSummaryNames)
        if (name == QLatin1StringView(summaryName))
            return summary_[index];
    const std::pair<const char *, double> values[] = {
        {"Fx", Fx}, {"Fy", Fy}, {"Fz", Fz}, {"N", forces_}};
    for (const auto &[valueName, value] : values)
        if (name == QLatin1StringView(valueName))
            return value;
    return std::nullopt;
}

void TFrmFTotal::FillWorksheet(Worksheet &sheet) const
{
    sheet.texts.push_back(ShortenText(LblInputInfo->text(), MemoInput->Utf8()));
    sheet.texts.push_back(ShortenText(LblOutputInfo->text(), MemoResult->Utf8()));
}

} // namespace veltrix
