#include "ui/panel/graphpanel.h"

#include "core/files/textfile.h"
#include "core/motion/playrate.h"
#include "core/work/workinglog.h"
#include "ui/drawing/chartpicture.h"
#include "ui/drawing/quietmoment.h"
#include "ui/drawing/vectordrawing.h"
#include "ui/panel/timebar.h"
#include "ui/panel/workingbar.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"
#include "ui/shell/savedialog.h"
#include "ui/writers/svgfamilies.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrix::ui {
namespace {

const QString kPngFilter = QStringLiteral("PNG图片PNG Picture (*.png)");
const QString kSvgFilter = QStringLiteral("SVG图片SVG Picture (*.svg)");
const QString kAllFilter = QStringLiteral("所有文件All Files (*)");

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return graph::Text(language, chinese, english);
}

} // namespace

GraphPanel::GraphPanel(QWidget *parent)
    : QFrame(parent), splitter_(new QSplitter(Qt::Vertical, this)), upper_(new QWidget(splitter_)),
      pictures_(new QWidget(upper_)), layout_(new QVBoxLayout(pictures_)),
      reason_(new QLabel(pictures_)), controls_(new QHBoxLayout), time_(new TimeBar(upper_)),
      headToTail_(new QCheckBox(upper_)), exportButton_(new QPushButton(upper_)),
      printButton_(new QPushButton(upper_)), workingBar_(new WorkingBar(this)),
      working_(new WorkingList(splitter_)), status_(new QLabel(this))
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
    status_->setObjectName(QStringLiteral("WorksheetStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->hide();
    Connect(exportButton_, &QPushButton::clicked, this, &GraphPanel::ExportWorksheetAs);
    Connect(printButton_, &QPushButton::clicked, this, &GraphPanel::PrintWorksheet);
    // The time shows with a motion's graphs or a list of forces only, the
    // choice of view with the forces.
    time_->hide();
    connect(time_, &TimeBar::Moved, this, [this](double t) {
        timeMoved_ = timeMoved_ || !settingTime_;
        Application::RunHandler([&] { forces_ ? ShowStep(int(t)) : ShowMoment(t); });
    });
    // Unticked, the forces are drawn from the origin.
    headToTail_->setObjectName(QStringLiteral("ChkHeadToTail"));
    headToTail_->hide();
    Connect(headToTail_, &QCheckBox::toggled, this, &GraphPanel::DrawForces);
    Connect(time_, &TimeBar::WordsShown, this, &GraphPanel::DescribeMoment);
    connect(workingBar_, &WorkingBar::Cleared, this, &GraphPanel::WorkingCleared);
    BuildLayout();
    SetLanguage(language_);
}

// Top to bottom: the picture, the time (with a motion or a list of forces),
// the controls row, the working, and the status line of the last export
// (hidden until then). All but the working and the status share the
// upper part of the splitter, so the user moves the split between them and
// the working; without a picture the upper part is just the controls row.
// Controls for the picture go into the row before the stretch, the
// worksheet's buttons stay at its right end.
void GraphPanel::BuildLayout()
{
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(splitter_, 1);
    panelLayout->addWidget(status_);
    // The working below the split, with its row above it.
    auto *lower = new QWidget(splitter_);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 2, 0, 0);
    lowerLayout->setSpacing(2);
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

    auto *upperLayout = new QVBoxLayout(upper_);
    upperLayout->setContentsMargins(0, 0, 0, 4);
    upperLayout->addWidget(pictures_, 1);
    upperLayout->addWidget(time_);
    upperLayout->addLayout(controls_);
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
    workingBar_->SetLanguage(language);
    time_->SetLanguage(language);
    headToTail_->setText(Text(language, "首尾相接", "Head to tail"));
    if (!writtenTo_.isEmpty())
        ShowStatus();
}

void GraphPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (splitSet_ || height() <= 0)
        return;
    // The picture keeps most of the room; the working starts with a third of
    // it, enough for a few entries, and the user may move the split.
    const int working = std::clamp(height() / 3, 110, 200);
    splitter_->setSizes({height() - working, working});
    splitSet_ = true;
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

QWidget *GraphPanel::PictureWidget() const
{
    for (QWidget *part : {static_cast<QWidget *>(chart_), static_cast<QWidget *>(vectors_)})
        if (part && !part->isHidden())
            return part;
    return reason_;
}

void GraphPanel::ShowOnly(QWidget *part, const QString &description)
{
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

void GraphPanel::ShowMotion(const graph::Graph &graph, const graph::Motion &motion, QChar separator)
{
    const bool first = time_->isHidden();
    if (first) {
        time_->show();
        // The time takes a row from the picture; the working gives it back.
        const int working = std::clamp(height() / 5, 56, 200);
        splitter_->setSizes({height() - working, working});
    }
    forces_ = false;
    motion_ = motion;
    separator_ = separator;
    pictureDescription_ = graph.description;
    // The time first, so that the charts are fitted to the room it leaves.
    const QScopedValueRollback setting(settingTime_, true);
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
    forces_ = true;
    list_ = list;
    sums_ = sums;
    separator_ = separator;
    if (time_->isHidden()) {
        time_->show();
        headToTail_->show();
        time_->GoLastInTabOrder();
    }
    DrawForces();
}

void GraphPanel::DrawForces()
{
    if (!forces_)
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
    const QScopedValueRollback setting(settingTime_, true);
    if (!picture.reason.isEmpty() || count == 0)
        time_->SetNothing(picture.reason);
    else
        time_->SetSteps(count, int(time_->Time()));
    DescribeMoment();
}

void GraphPanel::ShowStep(int k)
{
    if (vectors_)
        vectors_->SetHighlight(k >= 1 ? graph::kFirstForceShape + k - 1 : -1);
    time_->SetWords(graph::ForceStepWords(steps_, k, language_, separator_));
}

void GraphPanel::DescribeMoment()
{
    // A motion's moment ends the description; a list's step is the slider's.
    const QString words = time_->isHidden() || forces_ ? QString() : time_->Words();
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

QByteArray GraphPanel::PictureSvg() const
{
    QWidget *picture = PictureWidget();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture->size());
    svg.setViewBox(picture->rect());
    svg.setTitle(accessibleName());
    svg.setDescription(accessibleDescription());
    QPainter painter(&svg);
    picture->render(&painter);
    painter.end();
    return WithFamilies(buffer.data(), picture->font());
}

void GraphPanel::SavePicture(const QString &path) const
{
    const QuietMoment quiet(chart_, vectors_, !timeMoved_);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        SaveFileBytes(path, PictureSvg());
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PictureWidget()->grab().save(&buffer, "PNG");
    SaveFileBytes(path, buffer.data());
}

void GraphPanel::CopyPicture() const
{
    const QuietMoment quiet(chart_, vectors_, !timeMoved_);
    QApplication::clipboard()->setImage(PictureWidget()->grab().toImage());
}

void GraphPanel::SavePictureAs()
{
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(this);
        saveDialog_->setObjectName(QStringLiteral("SavePictureDlg"));
        saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setFileMode(QFileDialog::AnyFile);
        saveDialog_->setNameFilters({kPngFilter, kSvgFilter, kAllFilter});
        saveDialog_->setDefaultSuffix(QStringLiteral("png"));
        // A name without a suffix takes the chosen kind's; under all files,
        // the kind chosen before.
        connect(saveDialog_, &QFileDialog::filterSelected, saveDialog_, [this](const QString &f) {
            if (f != kAllFilter)
                saveDialog_->setDefaultSuffix(f == kSvgFilter ? QStringLiteral("svg")
                                                              : QStringLiteral("png"));
        });
    }
    if (!lastName_.isEmpty())
        saveDialog_->selectFile(lastName_);
    const QString chosen = ChooseFileToSave(*saveDialog_, language_);
    if (chosen.isEmpty())
        return;
    lastName_ = chosen;
    SavePicture(lastName_);
}

void GraphPanel::SetWorksheetSource(std::function<Worksheet()> source)
{
    worksheetSource_ = std::move(source);
}

Worksheet GraphPanel::MakeWorksheet() const
{
    Worksheet sheet = worksheetSource_ ? worksheetSource_() : Worksheet{};
    sheet.picture = sheet.picture && !pictures_->isHidden();
    if (export_)
        export_->PutHead(sheet);
    return sheet;
}

void GraphPanel::ExportWorksheet(const QString &path, WorksheetExport::Format format)
{
    const Worksheet sheet = MakeWorksheet();
    const QuietMoment quiet(chart_, vectors_, !timeMoved_);
    status_->hide();
    const bool html = format == WorksheetExport::Format::Html;
    WorksheetExport::Write(sheet, sheet.picture ? PictureWidget() : nullptr,
                           html && sheet.picture ? PictureSvg() : QByteArray(), path, format);
    writtenTo_ = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    ShowStatus();
    status_->show();
}

void GraphPanel::ShowStatus()
{
    status_->setText(language_ == UiLanguage::English
                         ? QStringLiteral("Worksheet written to %1").arg(writtenTo_)
                         : QStringLiteral("工作表已写入 %1").arg(writtenTo_));
    status_->setAccessibleName(status_->text());
}

void GraphPanel::ExportWorksheetAs()
{
    if (!export_)
        export_ = new WorksheetExport(this);
    const QString path = export_->Choose(language_);
    if (!path.isEmpty())
        ExportWorksheet(path, WorksheetExport::FormatOf(path, export_->Chosen()));
}

void GraphPanel::PrintWorksheet()
{
    if (!export_)
        export_ = new WorksheetExport(this);
    const Worksheet sheet = MakeWorksheet();
    const QuietMoment quiet(chart_, vectors_, !timeMoved_);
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
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GraphMenu"));
    QAction *save = nullptr;
    QAction *copyPicture = nullptr;
    if (!pictures_->isHidden()) {
        save = menu.addAction(Text(language_, "保存图片(&S)...", "&Save picture..."));
        save->setObjectName(QStringLiteral("MnuSavePicture"));
        copyPicture = menu.addAction(Text(language_, "复制图片(&C)", "&Copy picture"));
        copyPicture->setObjectName(QStringLiteral("MnuCopyPicture"));
        menu.addSeparator();
    }
    QAction *copy = menu.addAction(Text(language_, "复制", "Copy"));
    copy->setObjectName(QStringLiteral("MnuCopyWorking"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!working_->selectedItems().isEmpty());
    QAction *copyAll = menu.addAction(Text(language_, "复制全部", "Copy all"));
    copyAll->setObjectName(QStringLiteral("MnuCopyAllWorking"));
    copyAll->setEnabled(working_->count() > 0);
    workingBar_->AddTo(menu);
    menu.addSeparator();
    QAction *exportSheet =
        menu.addAction(Text(language_, "导出工作表(&E)...", "Export worksheet..."));
    exportSheet->setObjectName(QStringLiteral("MnuExportWorksheet"));
    QAction *print = menu.addAction(Text(language_, "打印(&P)...", "Print..."));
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
        Application::RunHandler([this] { ExportWorksheetAs(); });
    else if (chosen && chosen == print)
        Application::RunHandler([this] { PrintWorksheet(); });
    else if (chosen && chosen == save)
        Application::RunHandler([this] { SavePictureAs(); });
    else if (chosen && chosen == copyPicture)
        CopyPicture();
    else if (chosen && chosen == copy)
        working_->CopySelected();
    else if (chosen && chosen == copyAll)
        CopyAllWorking();
}

} // namespace veltrix::ui
