/*
 * Saves worksheets as PDF, HTML or text and shows them in a print preview, for a single sheet or a
 * whole lesson. Choose and AskHead keep what was typed in the same members, and PutHead copies the
 * problem and name onto a sheet, so it has to run after them and before the sheet is written or
 * painted. Export hides the status line, lets the static Write build and save the bytes, then
 * shows the path. Print hands a painting function to Preview, which runs it when the preview asks
 * for pages.
 */
#include "ui/writers/worksheetexport.h"

#include "core/files/textfile.h"
#include "core/work/lessonsheet.h"
#include "core/work/worksheet.h"
#include "ui/shell/savedialog.h"
#include "ui/writers/worksheethead.h"
#include "ui/writers/worksheethtml.h"
#include "ui/writers/worksheetpages.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace veltrix::ui {
namespace {

// One row per format. The rows and the dialog's name filters share their order, so an index into
// one serves as an index into the other.
struct Filter {
    WorksheetExport::Format format;
    const char *chinese;
    const char *english;
    // Without the dot and in lower case, as FormatOf compares it with a lowered suffix and the
    // dialog takes it as its default suffix.
    const char *suffix;
};

// In the order the dialog offers them; the first is the default.
constexpr Filter kFilters[] = {
    {WorksheetExport::Format::Pdf, "PDF 文档 (*.pdf)", "PDF document (*.pdf)", "pdf"},
    {WorksheetExport::Format::Html, "网页 (*.html *.htm)", "Web page (*.html *.htm)", "html"},
    {WorksheetExport::Format::Text, "文本文件 (*.txt)", "Text file (*.txt)", "txt"},
};

// The literals are UTF-8, hence fromUtf8. A language other than English gets the Chinese text.
QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

} // namespace

// Only the status label is made here; the file dialog waits for the first Choose. The label is a
// child of `parent`, which therefore owns it.
WorksheetExport::WorksheetExport(QWidget *parent)
    : QObject(parent), parent_(parent), status_(new QLabel(parent))
{
    status_->setObjectName(QStringLiteral("WorksheetStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->hide();
}

// The old line is hidden before writing: if Write throws, Written is not reached and no earlier
// success stays in sight.
void WorksheetExport::Export(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                             const QString &path, Format format)
{
    status_->hide();
    Write(sheet, picture, svg, path, format);
    Written(path);
}

void WorksheetExport::Export(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                             const std::vector<QByteArray> &svgs, const QString &path,
                             Format format)
{
    status_->hide();
    Write(lesson, pictures, svgs, path, format);
    Written(path);
}

// The path is kept apart from the label's text, so that the line can be built again when the
// language changes.
void WorksheetExport::Written(const QString &path)
{
    writtenTo_ = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    ShowStatus();
    status_->show();
}

void WorksheetExport::SetStatusLanguage(UiLanguage language)
{
    statusLanguage_ = language;
    // An empty path means nothing has been written yet. Only the text is renewed here: a line
    // hidden by a failed export stays hidden.
    if (!writtenTo_.isEmpty())
        ShowStatus();
}

void WorksheetExport::ShowStatus()
{
    status_->setText(
        Text(statusLanguage_, "工作表已写入 %1", "Worksheet written to %1").arg(writtenTo_));
    status_->setAccessibleName(status_->text());
}

WorksheetExport::Format WorksheetExport::FormatOf(const QString &path, Format otherwise)
{
    // Only what follows the last dot counts: "a.b.HTML" gives "html", while "notes.v2" gives "v2",
    // matches no row and falls back to `otherwise`.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The table holds one suffix per format, so the second one for web pages is matched by hand.
    if (suffix == u"htm")
        return Format::Html;
    for (const Filter &filter : kFilters)
        if (suffix == QLatin1String(filter.suffix))
            return filter.format;
    return otherwise;
}

// The whole file is built in memory before SaveFileBytes gets it, so an exception while rendering
// leaves the file on disk untouched. `picture` matters to PDF alone and `svg` to HTML alone.
void WorksheetExport::Write(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                            const QString &path, Format format)
{
    switch (format) {
    case Format::Pdf:
        SaveFileBytes(path, WorksheetPdf(sheet, picture));
        break;
    case Format::Html:
        SaveFileBytes(path, WorksheetHtml(sheet, svg));
        break;
    case Format::Text:
        SaveFileBytes(path, WorksheetTextFile(sheet));
        break;
    }
}

void WorksheetExport::Write(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                            const std::vector<QByteArray> &svgs, const QString &path, Format format)
{
    switch (format) {
    case Format::Pdf:
        SaveFileBytes(path, LessonSheetPdf(lesson, pictures));
        break;
    case Format::Html:
        SaveFileBytes(path, LessonSheetHtml(lesson, svgs));
        break;
    case Format::Text:
        SaveFileBytes(path, LessonTextFile(lesson));
        break;
    }
}

void WorksheetExport::MakeDialog()
{
    dialog_ = new QFileDialog(parent_);
    dialog_->setObjectName(QStringLiteral("ExportWorksheetDlg"));
    // Qt's own dialog is needed: it has a widget layout to which the head's fields can be added,
    // which a native dialog does not offer.
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setDefaultSuffix(QLatin1String(kFilters[0].suffix));
    // Keeps the suffix added to a bare name in step with the filter. Looking the text up in the
    // current list works in either language; -1 for an unknown text is left out by the range
    // check.
    connect(dialog_, &QFileDialog::filterSelected, this, [this](const QString &chosen) {
        const qsizetype index = dialog_->nameFilters().indexOf(chosen);
        if (index >= 0 && index < qsizetype(std::size(kFilters)))
            dialog_->setDefaultSuffix(QLatin1String(kFilters[index].suffix));
    });
    head_ = new WorksheetHead(dialog_);
    // Below the dialog's name and type of file.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog_->layout()))
        grid->addWidget(head_, grid->rowCount(), 0, 1, grid->columnCount());
}

// Needs dialog_ and head_, so MakeDialog must have run. It also sets the plain title, which Choose
// replaces for a lesson.
void WorksheetExport::SetLanguage(UiLanguage language)
{
    dialog_->setWindowTitle(Text(language, "导出工作表", "Export worksheet"));
    // Read before setNameFilters replaces the list. The position outlives the change of texts:
    // with the web page filter chosen the index is 1, and entry 1 of the new list is selected
    // again.
    const qsizetype chosen = dialog_->nameFilters().indexOf(dialog_->selectedNameFilter());
    QStringList filters;
    for (const Filter &filter : kFilters)
        filters << Text(language, filter.chinese, filter.english);
    dialog_->setNameFilters(filters);
    // Where the old filter was not found, -1 becomes 0, the PDF filter.
    dialog_->selectNameFilter(filters.value(std::max<qsizetype>(chosen, 0)));
    head_->SetLanguage(language);
}

QString WorksheetExport::Choose(UiLanguage language, bool lesson)
{
    if (!dialog_)
        MakeDialog();
    SetLanguage(language);
    dialog_->setWindowTitle(lesson ? Text(language, "导出全部工作", "Export all work")
                                   : dialog_->windowTitle());
    head_->ShowSuccessfulOnly(lesson);
    // The reused dialog is filled from the kept values, so text typed before a cancel is dropped,
    // and what AskHead kept for printing appears here too.
    head_->SetTexts(problem_, name_, successfulOnly_);
    if (!lastName_.isEmpty())
        dialog_->selectFile(lastName_);
    const QString chosen = ChooseFileToSave(*dialog_, language);
    // Leaves before anything is kept: after a cancel the last name, the head's texts and the
    // format are as before.
    if (chosen.isEmpty())
        return {};
    lastName_ = chosen;
    KeepHead(*head_);
    // The filter's position gives the format; if it is not found, chosen_ keeps its earlier value.
    const qsizetype index = dialog_->nameFilters().indexOf(dialog_->selectedNameFilter());
    if (index >= 0 && index < qsizetype(std::size(kFilters)))
        chosen_ = kFilters[index].format;
    return lastName_;
}

void WorksheetExport::KeepHead(const WorksheetHead &head)
{
    problem_ = head.Problem();
    name_ = head.Name();
    successfulOnly_ = head.SuccessfulOnly();
}

// Uses a head of its own in a dialog on the stack, filled from and kept in the same members as the
// export dialog's, so that both propose the same texts.
bool WorksheetExport::AskHead(UiLanguage language, bool lesson)
{
    QDialog ask(parent_);
    ask.setObjectName(QStringLiteral("PrintHeadDlg"));
    ask.setWindowTitle(lesson ? Text(language, "打印全部工作", "Print all work")
                              : Text(language, "打印工作表", "Print worksheet"));
    auto *head = new WorksheetHead(&ask);
    head->SetLanguage(language);
    head->ShowSuccessfulOnly(lesson);
    head->SetTexts(problem_, name_, successfulOnly_);
    // Qt's own Cancel, in the interface language as its other dialogs.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &ask);
    QPushButton *preview = buttons->addButton(Text(language, "预览(&P)...", "&Preview..."),
                                              QDialogButtonBox::AcceptRole);
    preview->setObjectName(QStringLiteral("BtnPreview"));
    preview->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    auto *layout = new QVBoxLayout(&ask);
    layout->addWidget(head);
    layout->addWidget(buttons);
    // At least 480 wide: a hint of 350 opens at 480, one of 600 stays at 600. The height follows
    // the hint.
    ask.resize(std::max(ask.sizeHint().width(), 480), ask.sizeHint().height());
    if (ask.exec() != QDialog::Accepted)
        return false;
    // The head is a child of `ask`, so its fields have to be read before this function returns.
    KeepHead(*head);
    return true;
}

// The choice of successful presses is not put on the sheet; it is read through SuccessfulOnly().
void WorksheetExport::PutHead(Worksheet &sheet) const
{
    sheet.problem = problem_;
    sheet.name = name_;
}

void WorksheetExport::PutHead(LessonSheet &lesson) const
{
    lesson.problem = problem_;
    lesson.name = name_;
}

QSize WorksheetExport::PreviewSize(QRect available)
{
    constexpr QSize kLeast(640, 480);
    const QSize room = available.size();
    // The least size is applied first and the room last, so the result never exceeds the screen.
    // 1920 × 1080 gives 1440 × 810; 800 × 600 gives 600 × 450, raised to 640 × 480; 600 × 400 is
    // raised likewise, then cut back to 600 × 400.
    return QSize(std::min(room.width(), std::max(room.width() * 3 / 4, kLeast.width())),
                 std::min(room.height(), std::max(room.height() * 3 / 4, kLeast.height())));
}

void WorksheetExport::Preview(const QString &title,
                              const std::function<void(QPrinter &printer)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setObjectName(QStringLiteral("PrintPreviewDlg"));
    // May run more than once, as the preview asks again when the page setup changes. Holding
    // `paint` by reference is right because exec() below returns before this function does.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&paint](QPrinter *device) { paint(*device); });
    // Room to read: most of the screen, centred on it.
    if (const QScreen *screen = parent_ ? parent_->screen() : nullptr) {
        const QRect room = screen->availableGeometry();
        // Built at the origin and then moved to the centre of the room, which need not start at 0,
        // 0 on a second screen.
        QRect frame(QPoint(), PreviewSize(room));
        frame.moveCenter(room.center());
        preview.setGeometry(frame);
    }
    // The page as wide as the preview (the whole page would be too small to
    // read), at its top: laid out at the final size first, once shown.
    auto *pages = preview.findChild<QPrintPreviewWidget *>();
    // The action is found by the object name Qt gives it; if there is none, the fit is left to the
    // timer below.
    if (auto *fit = preview.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fit->trigger();
    // A zero timer fires once exec() runs its event loop, when the dialog has its final size. With
    // the preview as context, the call is dropped if the preview is gone.
    QTimer::singleShot(0, &preview, [pages] {
        if (!pages)
            return;
        pages->fitToWidth();
        pages->setCurrentPage(1);
    });
    preview.exec();
}

// Preview blocks until it is closed, so the references captured here stay valid for every repaint.
void WorksheetExport::Print(const Worksheet &sheet, QWidget *picture)
{
    Preview(sheet.Title(),
            [&sheet, picture](QPrinter &printer) { PaintWorksheet(sheet, picture, printer); });
}

void WorksheetExport::Print(const LessonSheet &lesson, const std::vector<QWidget *> &pictures)
{
    Preview(lesson.Title(), [&lesson, &pictures](QPrinter &printer) {
        PaintLessonSheet(lesson, pictures, printer);
    });
}

} // namespace veltrix::ui
