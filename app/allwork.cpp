/*
 * Gathers the calculators worked in this session into one LessonSheet and passes it to a
 * WorksheetExport, which writes or prints it. Worked() lists the forms, Make turns each into a
 * section, and PicturesOf goes back to the same list for the drawings, so sections and pictures
 * match by position. Asking the user comes before Make, because Make takes the head and the
 * successful-only choice from the exporter.
 */
#include "app/allwork.h"

#include "ui/dialog/form.h"
#include "ui/dialog/sessionwork.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/graphtoggle.h"
#include "ui/writers/worksheetexport.h"

#include <QDateTime>

#include <vector>

namespace veltrix {
namespace {

// The pictures of the sections, as the writers take them.
struct Pictures {
    std::vector<QWidget *> widgets;
    std::vector<QByteArray> svgs;
};

// The dialogs worked that keep a working: each a section.
std::vector<ui::Form *> Worked()
{
    std::vector<ui::Form *> forms;
    for (ui::Form *form : ui::SessionWork::Forms())
        if (form->Graph())
            forms.push_back(form);
    return forms;
}

// Both lists get an entry for each section, null or empty where there is no picture, so that entry
// n belongs to section n. The forms are listed anew here, and the index check covers a list
// shorter than the sections.
Pictures PicturesOf(const LessonSheet &lesson, bool svg)
{
    Pictures pictures;
    const std::vector<ui::Form *> forms = Worked();
    for (std::size_t index = 0; index < lesson.sections.size(); ++index) {
        ui::GraphPanel *panel = nullptr;
        if (lesson.sections[index].picture && index < forms.size())
            panel = forms[index]->Graph()->DrawnPanel();
        pictures.widgets.push_back(panel ? panel->PictureWidget() : nullptr);
        pictures.svgs.push_back(panel && svg ? panel->PictureSvg() : QByteArray());
    }
    return pictures;
}

} // namespace

AllWork::AllWork(QWidget *window) : QObject(window), export_(new ui::WorksheetExport(window)) {}

bool AllWork::Any()
{
    return !Worked().empty();
}

LessonSheet AllWork::Make(UiLanguage language) const
{
    LessonSheet lesson;
    lesson.language = language;
    lesson.made = QDateTime::currentDateTime();
    export_->PutHead(lesson);
    for (ui::Form *form : Worked())
        lesson.sections.push_back(
            form->Graph()->SessionWorksheet(language, export_->SuccessfulOnly()));
    return lesson;
}

void AllWork::ExportAs(UiLanguage language)
{
    export_->SetStatusLanguage(language);
    const QString path = export_->Choose(language, true);
    if (!path.isEmpty())
        Export(path, language);
}

void AllWork::Export(const QString &path, UiLanguage language)
{
    const LessonSheet lesson = Make(language);
    const auto format = ui::WorksheetExport::FormatOf(path, export_->Chosen());
    // SVG copies are drawn for HTML alone; for another format svgs holds empty arrays, still one
    // to a section.
    const Pictures pictures = PicturesOf(lesson, format == ui::WorksheetExport::Format::Html);
    export_->Export(lesson, pictures.widgets, pictures.svgs, path, format);
}

void AllWork::Print(UiLanguage language)
{
    if (!export_->AskHead(language, true))
        return;
    const LessonSheet lesson = Make(language);
    export_->Print(lesson, PicturesOf(lesson, false).widgets);
}

QLabel *AllWork::Status() const
{
    return export_->Status();
}

} // namespace veltrix
