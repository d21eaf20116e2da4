#include "ui/writers/worksheetexport.h"

#include "core/files/textfile.h"
#include "core/work/worksheet.h"
#include "ui/shell/savedialog.h"
#include "ui/writers/worksheethtml.h"
#include "ui/writers/worksheetpages.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <iterator>

namespace veltrix::ui {
namespace {

struct Filter {
    WorksheetExport::Format format;
    const char *chinese;
    const char *english;
    const char *suffix;
};

// In the order the dialog offers them; the first is the default.
constexpr Filter kFilters[] = {
    {WorksheetExport::Format::Pdf, "PDF 文档 (*.pdf)", "PDF document (*.pdf)", "pdf"},
    {WorksheetExport::Format::Html, "网页 (*.html *.htm)", "Web page (*.html *.htm)", "html"},
    {WorksheetExport::Format::Text, "文本文件 (*.txt)", "Text file (*.txt)", "txt"},
};

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

// The longest problem's text the line takes.
constexpr int kMaxProblem = 2000;
constexpr int kMaxName = 200;

} // namespace

WorksheetExport::WorksheetExport(QWidget *parent)
    : QObject(parent), parent_(parent), status_(new QLabel(parent))
{
    status_->setObjectName(QStringLiteral("WorksheetStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->hide();
}

void WorksheetExport::Export(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                             const QString &path, Format format)
{
    status_->hide();
    Write(sheet, picture, svg, path, format);
    writtenTo_ = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    ShowStatus();
    status_->show();
}

void WorksheetExport::SetStatusLanguage(UiLanguage language)
{
    statusLanguage_ = language;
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
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm")
        return Format::Html;
    for (const Filter &filter : kFilters)
        if (suffix == QLatin1String(filter.suffix))
            return filter.format;
    return otherwise;
}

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

void WorksheetExport::MakeDialog()
{
    dialog_ = new QFileDialog(parent_);
    dialog_->setObjectName(QStringLiteral("ExportWorksheetDlg"));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setDefaultSuffix(QLatin1String(kFilters[0].suffix));
    connect(dialog_, &QFileDialog::filterSelected, this, [this](const QString &chosen) {
        const qsizetype index = dialog_->nameFilters().indexOf(chosen);
        if (index >= 0 && index < qsizetype(std::size(kFilters)))
            dialog_->setDefaultSuffix(QLatin1String(kFilters[index].suffix));
    });
    problemLabel_ = new QLabel(dialog_);
    problem_ = new QLineEdit(dialog_);
    problem_->setObjectName(QStringLiteral("EditProblem"));
    problem_->setMaxLength(kMaxProblem);
    nameLabel_ = new QLabel(dialog_);
    name_ = new QLineEdit(dialog_);
    name_->setObjectName(QStringLiteral("EditName"));
    name_->setMaxLength(kMaxName);
    problemLabel_->setBuddy(problem_);
    nameLabel_->setBuddy(name_);
    // Below the dialog's name and type of file.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog_->layout())) {
        const int row = grid->rowCount();
        grid->addWidget(problemLabel_, row, 0);
        grid->addWidget(problem_, row, 1, 1, grid->columnCount() - 1);
        grid->addWidget(nameLabel_, row + 1, 0);
        grid->addWidget(name_, row + 1, 1, 1, grid->columnCount() - 1);
    }
}

void WorksheetExport::SetLanguage(UiLanguage language)
{
    dialog_->setWindowTitle(Text(language, "导出工作表", "Export worksheet"));
    const qsizetype chosen = dialog_->nameFilters().indexOf(dialog_->selectedNameFilter());
    QStringList filters;
    for (const Filter &filter : kFilters)
        filters << Text(language, filter.chinese, filter.english);
    dialog_->setNameFilters(filters);
    dialog_->selectNameFilter(filters.value(std::max<qsizetype>(chosen, 0)));
    problemLabel_->setText(Text(language, "题目：", "Problem:"));
    nameLabel_->setText(Text(language, "姓名：", "Name:"));
    const QString optional =
        Text(language, "可不填，写在工作表顶端", "Optional, written at the top of the worksheet");
    for (QLineEdit *line : {problem_, name_}) {
        line->setPlaceholderText(Text(language, "可不填", "optional"));
        line->setAccessibleDescription(optional);
    }
}

QString WorksheetExport::Choose(UiLanguage language)
{
    if (!dialog_)
        MakeDialog();
    SetLanguage(language);
    if (!lastName_.isEmpty())
        dialog_->selectFile(lastName_);
    const QString chosen = ChooseFileToSave(*dialog_, language);
    if (chosen.isEmpty())
        return {};
    lastName_ = chosen;
    const qsizetype index = dialog_->nameFilters().indexOf(dialog_->selectedNameFilter());
    if (index >= 0 && index < qsizetype(std::size(kFilters)))
        chosen_ = kFilters[index].format;
    return lastName_;
}

void WorksheetExport::PutHead(Worksheet &sheet) const
{
    if (!dialog_)
        return;
    sheet.problem = problem_->text().trimmed();
    sheet.name = name_->text().trimmed();
}

void WorksheetExport::Print(const Worksheet &sheet, QWidget *picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.Title());
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setObjectName(QStringLiteral("PrintPreviewDlg"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&sheet, picture](QPrinter *device) { PaintWorksheet(sheet, picture, *device); });
    // The page as wide as the preview: the whole page would be too small
    // to read.
    if (auto *fit = preview.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fit->trigger();
    preview.exec();
}

} // namespace veltrix::ui
