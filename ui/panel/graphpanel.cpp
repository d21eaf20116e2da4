#include "ui/panel/graphpanel.h"

#include "core/motion/playrate.h"
#include "core/work/workinglog.h"
#include "ui/drawing/chartpicture.h"
#include "ui/drawing/quietmoment.h"
#include "ui/drawing/vectordrawing.h"
#include "ui/panel/answerline.h"
#include "ui/panel/forcestepper.h"
#include "ui/panel/panelmenu.h"
#include "ui/panel/timebar.h"
#include "ui/panel/workingbar.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/writers/picturefile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return graph::Text(language, chinese, english);
}

// The least size of the picture, in lines of the panel's font.
constexpr QSize kReadableLines(24, 16);

} // namespace

GraphPanel::GraphPanel(QWidget *parent)
    : QFrame(parent), splitter_(new QSplitter(Qt::Vertical, this)), upper_(new QWidget(splitter_)),
      pictures_(new QWidget(upper_)), layout_(new QVBoxLayout(pictures_)),
      reason_(new QLabel(pictures_)), controls_(new QHBoxLayout),
      headToTail_(new QCheckBox(upper_)), exportButton_(new QPushButton(upper_)),
      printButton_(new QPushButton(upper_)), answer_(new AnswerLine(this)),
      workingBar_(new WorkingBar(this)), working_(new WorkingList(splitter_)),
      export_(new WorksheetExport(this))
{
    setObjectName(QStringLiteral("GraphPanel"));
    setFrameShape(QFrame::StyledPanel);
    reason_->setObjectName(QStringLiteral("GraphReason"));
    reason_->setWordWrap(true);
    reason_->setAlignment(Qt::AlignCenter);
    reason_->setMargin(16);
    reason_->setAutoFillBackground(true);
    exportButton_->setObjectName(QStringLiteral("BtnExportWorksheet"));
    printButton_->setObjectName(QStringLiteral("BtnPrintWorksheet"));
    for (QPushButton *button : {exportButton_, printButton_})
        button->setAutoDefault(false);
    Connect(exportButton_, &QPushButton::clicked, this, &GraphPanel::ExportWorksheetAs);
    Connect(printButton_, &QPushButton::clicked, this, &GraphPanel::PrintWorksheet);
    // The time is made with a motion's graphs, the steps with a list of
    // forces, and the choice of view with the forces. Unticked, the forces are drawn from the
    // origin.
    headToTail_->setObjectName(QStringLiteral("ChkHeadToTail"));
    headToTail_->hide();
    Connect(headToTail_, &QCheckBox::toggled, this, &GraphPanel::DrawForces);
    connect(workingBar_, &WorkingBar::Cleared, this, &GraphPanel::WorkingCleared);
    // The share the user gives the working, kept for the sizes to come.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0)
            workingShare_ = double(sizes.value(1)) / total;
    });
    BuildLayout();
    SetLanguage(language_);
}

// Top to bottom: the picture, the time (with a motion or a list of forces),
// the controls row, the answer line, the working, and the status line of the
// last export (hidden until then). The picture, the time and the controls
// share the upper part of the splitter, the answer line, the working's row
// and the working the lower, so the user moves the split between them; without a picture the upper
// part is just the controls row. Controls for the picture go into the row before the stretch, the
// worksheet's buttons stay at its right end.
void GraphPanel::BuildLayout()
{
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(splitter_, 1);
    panelLayout->addWidget(export_->Status());
    // The working below the split, with its row above it.
    auto *lower = new QWidget(splitter_);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 2, 0, 0);
    lowerLayout->setSpacing(2);
    answer_->setParent(lower);
    lowerLayout->addWidget(answer_);
    lowerLayout->addWidget(workingBar_);
    lowerLayout->addWidget(working_, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);

    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(reason_, 1);

    controls_->setContentsMargins(0, 0, 0, 0);
    controls_->addWidget(headToTail_);
    controls_->addStretch(1);
    controls_->addWidget(exportButton_);
    controls_->addWidget(printButton_);

    upperLayout_ = new QVBoxLayout(upper_);
    upperLayout_->setContentsMargins(0, 0, 0, 4);
    upperLayout_->addWidget(pictures_, 1);
    // The time or the steps go here, below the picture.
    upperLayout_->addLayout(controls_);
}

void GraphPanel::SetLanguage(UiLanguage language)
{
    language_ = language;
    setAccessibleName(Text(language, "图示", "Graph"));
    exportButton_->setText(Text(language, "导出工作表(&E)...", "Export worksheet..."));
    exportButton_->setAccessibleName(Text(language, "导出工作表", "Export worksheet"));
    printButton_->setText(Text(language, "打印(&P)...", "Print..."));
    printButton_->setAccessibleName(Text(language, "打印", "Print"));
    working_->SetLanguage(language);
    answer_->SetLanguage(language);
    workingBar_->SetLanguage(language);
    if (time_)
        time_->SetLanguage(language);
    if (stepper_)
        stepper_->SetLanguage(language);
    headToTail_->setText(Text(language, "首尾相接", "Head to tail"));
    export_->SetStatusLanguage(language);
}

void GraphPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    ShareHeight();
}

void GraphPanel::ShareHeight()
{
    const int total = splitter_->height() - splitter_->handleWidth();
    QWidget *lower = splitter_->widget(1);
    if (total <= 0 || !PictureShown())
        return;
    const int upperLeast = std::max(upper_->minimumSizeHint().height(), upper_->minimumHeight());
    const int lowerLeast = lower->minimumSizeHint().height();
    const int working = std::clamp(int(std::lround(total * workingShare_)), lowerLeast,
                                   std::max(lowerLeast, total - upperLeast));
    splitter_->setSizes({total - working, working});
}

void GraphPanel::ShowAnswer(const BiText &shown, const BiText &said)
{
    answer_->Show(shown, said);
    ShareHeight();
}

void GraphPanel::SetPictureShown(bool shown)
{
    pictures_->setVisible(shown);
    // Without a picture the controls row keeps its own height and the
    // working has the rest.
    upper_->setMaximumHeight(shown ? QWIDGETSIZE_MAX : upper_->sizeHint().height());
}

void GraphPanel::ShowWorking(const WorkingLog &log)
{
    working_->Show(log);
    workingBar_->SetCount(int(log.Entries().size()));
}

bool GraphPanel::SuccessfulOnly() const
{
    return workingBar_->SuccessfulOnly();
}

void GraphPanel::CopyAllWorking() const
{
    const QString all = working_->Entries(false);
    if (!all.isEmpty())
        QApplication::clipboard()->setText(all);
}

bool GraphPanel::PictureShown() const
{
    return !pictures_->isHidden();
}

QWidget *GraphPanel::PictureWidget() const
{
    for (QWidget *part : {static_cast<QWidget *>(chart_), static_cast<QWidget *>(vectors_)})
        if (part && !part->isHidden())
            return part;
    return reason_;
}

void GraphPanel::ShowOnly(QWidget *part, const QString &description)
{
    // Charts squeezed below a readable size cut their axes' numbers short;
    // the size is in lines of the panel's font, so that it grows with the
    // text, and never below what the part itself needs.
    const int line = fontMetrics().height();
    part->setMinimumSize(QSize(kReadableLines.width() * line, kReadableLines.height() * line)
                             .expandedTo(part->minimumSizeHint()));
    for (QWidget *each : {static_cast<QWidget *>(reason_), static_cast<QWidget *>(chart_),
                          static_cast<QWidget *>(vectors_)})
        if (each)
            each->setVisible(each == part);
    setAccessibleDescription(description);
}

void GraphPanel::ShowGraph(const graph::Graph &graph, QChar separator)
{
    if (!graph.reason.isEmpty()) {
        reason_->setText(graph.reason);
        ShowOnly(reason_, graph.description);
        return;
    }
    if (!chart_) {
        chart_ = new ChartPicture(this);
        chart_->setObjectName(QStringLiteral("GraphChart"));
        layout_->insertWidget(0, chart_, 1);
    }
    ShowOnly(chart_, graph.description);
    // The charts are laid out for the size they will have.
    layout_->activate();
    chart_->Show(graph, separator);
}

void GraphPanel::PlaceRow(SliderWords *row)
{
    row->SetLanguage(language_);
    upperLayout_->insertWidget(1, row);
    row->show();
    Connect(row, &SliderWords::WordsShown, this, &GraphPanel::DescribeMoment);
}

void GraphPanel::ShowMotion(const graph::Graph &graph, const graph::Motion &motion, QChar separator)
{
    const bool first = !time_;
    if (first) {
        time_ = new TimeBar(upper_);
        PlaceRow(time_);
        connect(time_, &TimeBar::Moved, this,
                [this](double t) { Application::RunHandler([&] { ShowMoment(t); }); });
        // The time takes a row from the picture or from the working.
        ShareHeight();
    }
    motion_ = motion;
    separator_ = separator;
    pictureDescription_ = graph.description;
    // The time first, so that the charts are fitted to the room it leaves.
    if (!graph.reason.isEmpty() || !motion.Playable()) {
        motion_ = graph::Motion();
        time_->SetNothing(graph.reason.isEmpty()
                              ? graph::ReasonText(graph::Reason::TooLarge, language_)
                              : graph.reason);
    } else {
        time_->SetMotion(motion.End(), graph::PlayRate(motion.End()), first ? 0 : time_->Time());
    }
    ShowGraph(graph, separator);
    if (first)
        time_->GoLastInTabOrder();
    if (motion_.Playable())
        ShowMoment(time_->Time());
    DescribeMoment();
}

void GraphPanel::ShowMoment(double time)
{
    // The slider's nearest place to an event is the event.
    const graph::Moment moment = motion_.At(time, motion_.End() / (2.0 * TimeBar::kSteps));
    if (chart_)
        chart_->ShowMoment(moment, motion_);
    time_->SetWords(moment.valid ? graph::MomentWords(moment, language_, separator_) : QString());
}

void GraphPanel::ShowForces(const graph::ForceSample &list, const Resultant &sums, QChar separator)
{
    list_ = list;
    sums_ = sums;
    separator_ = separator;
    if (!stepper_) {
        stepper_ = new ForceStepper(upper_);
        PlaceRow(stepper_);
        connect(stepper_, &ForceStepper::Stepped, this,
                [this](int k) { Application::RunHandler([&] { ShowStep(k); }); });
        headToTail_->show();
        stepper_->GoLastInTabOrder();
    }
    DrawForces();
}

void GraphPanel::DrawForces()
{
    if (!stepper_)
        return;
    const bool headToTail = headToTail_->isChecked();
    steps_ = {};
    try {
        steps_ = headToTail ? graph::HeadToTailSteps(list_, sums_) : graph::StepsOf(list_);
    } catch (const ArithmeticError &) {
        // The pictures say the numbers are too large; there is nothing to step.
    }
    const graph::VectorPicture picture =
        headToTail ? graph::HeadToTailPicture(list_, sums_, language_, separator_)
                   : graph::CompositionPicture(list_, sums_, language_, separator_);
    ShowPicture(picture);
    pictureDescription_ = picture.description;
    const int count = int(steps_.forces.size());
    if (!picture.reason.isEmpty() || count == 0)
        stepper_->SetNothing(picture.reason);
    else
        stepper_->SetSteps(count, stepper_->Step());
    DescribeMoment();
}

void GraphPanel::ShowStep(int k)
{
    if (vectors_)
        vectors_->SetHighlight(k >= 1 ? graph::kFirstForceShape + k - 1 : -1);
    stepper_->SetWords(graph::ForceStepWords(steps_, k, language_, separator_));
}

void GraphPanel::DescribeMoment()
{
    // A motion's moment ends the description; a list's step is the slider's.
    const QString words = time_ ? time_->Words() : QString();
    setAccessibleDescription(words.isEmpty() || words == pictureDescription_
                                 ? pictureDescription_
                                 : pictureDescription_ + QLatin1Char(' ') + words);
}

void GraphPanel::ShowPicture(const graph::VectorPicture &picture)
{
    if (!picture.reason.isEmpty()) {
        reason_->setText(picture.reason);
        ShowOnly(reason_, picture.description);
        return;
    }
    if (!vectors_) {
        vectors_ = new VectorDrawing(this);
        vectors_->setObjectName(QStringLiteral("GraphVectors"));
        layout_->insertWidget(0, vectors_, 1);
    }
    vectors_->Show(picture);
    ShowOnly(vectors_, picture.description);
}

bool GraphPanel::TimeMoved() const
{
    return (time_ && time_->UserMoved()) || (stepper_ && stepper_->UserMoved());
}

QByteArray GraphPanel::PictureSvg() const
{
    return ui::PictureSvg(PictureWidget(), accessibleName(), accessibleDescription());
}

void GraphPanel::SavePicture(const QString &path) const
{
    const QuietMoment quiet(chart_, vectors_, !TimeMoved());
    WritePicture(PictureWidget(), path, accessibleName(), accessibleDescription());
}

void GraphPanel::CopyPicture() const
{
    const QuietMoment quiet(chart_, vectors_, !TimeMoved());
    QApplication::clipboard()->setImage(PictureWidget()->grab().toImage());
}

void GraphPanel::SavePictureAs()
{
    if (!saveDialog_)
        saveDialog_ = new PictureSaveDialog(this);
    const QString chosen = saveDialog_->Choose(language_);
    if (!chosen.isEmpty())
        SavePicture(chosen);
}

void GraphPanel::SetWorksheetSource(std::function<Worksheet()> source)
{
    worksheetSource_ = std::move(source);
}

Worksheet GraphPanel::MakeWorksheet() const
{
    Worksheet sheet = worksheetSource_ ? worksheetSource_() : Worksheet{};
    sheet.picture = sheet.picture && !pictures_->isHidden();
    export_->PutHead(sheet);
    return sheet;
}

void GraphPanel::ExportWorksheet(const QString &path, WorksheetExport::Format format)
{
    const Worksheet sheet = MakeWorksheet();
    const QuietMoment quiet(chart_, vectors_, !TimeMoved());
    const bool html = format == WorksheetExport::Format::Html;
    export_->Export(sheet, sheet.picture ? PictureWidget() : nullptr,
                    html && sheet.picture ? PictureSvg() : QByteArray(), path, format);
}

void GraphPanel::ExportWorksheetAs()
{
    const QString path = export_->Choose(language_);
    if (!path.isEmpty())
        ExportWorksheet(path, WorksheetExport::FormatOf(path, export_->Chosen()));
}

void GraphPanel::PrintWorksheet()
{
    if (!export_->AskHead(language_))
        return;
    const Worksheet sheet = MakeWorksheet();
    const QuietMoment quiet(chart_, vectors_, !TimeMoved());
    export_->Print(sheet, sheet.picture ? PictureWidget() : nullptr);
}

void GraphPanel::contextMenuEvent(QContextMenuEvent *event)
{
    ShowMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

void GraphPanel::keyPressEvent(QKeyEvent *event)
{
    // The menu key is the platform's; Shift+F10 opens the menu as well.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        QWidget *at = QApplication::focusWidget();
        if (!at || !isAncestorOf(at))
            at = this;
        ShowMenu(at->mapToGlobal(QPoint(8, 8)), true);
        return;
    }
    QFrame::keyPressEvent(event);
}

void GraphPanel::ShowMenu(QPoint at, bool byKeys)
{
    PanelMenu(*this, *workingBar_).Show(at, byKeys);
}

} // namespace veltrix::ui
