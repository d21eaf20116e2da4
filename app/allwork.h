#pragma once

#include "core/base/language.h"
#include "core/work/lessonsheet.h"

#include <QObject>

QT_BEGIN_NAMESPACE
class QLabel;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {

namespace ui {
class WorksheetExport;
}

// The worksheet of the whole lesson, from the File menu: every calculator
// worked in this session (ui::SessionWork), in the order first used, a
// section each with its givens, answers, picture and working, exported to a
// file or printed.
class AllWork : public QObject {
    Q_OBJECT
public:
    explicit AllWork(QWidget *window);

    // Whether any calculator has been worked.
    static bool Any();
    // The lesson's worksheet now, in `language`, with the head last typed.
    LessonSheet Make(UiLanguage language) const;
    // Asks for the file and writes the worksheet there.
    void ExportAs(UiLanguage language);
    // Writes the worksheet to the file in the format given.
    void Export(const QString &path, UiLanguage language);
    // Asks for the head, then shows the worksheet in the print preview.
    void Print(UiLanguage language);

    // The line saying where the worksheet went; hidden until then.
    QLabel *Status() const;
    ui::WorksheetExport *Exporter() const { return export_; }

private:
    ui::WorksheetExport *export_;
};

} // namespace veltrix
