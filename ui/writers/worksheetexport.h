#pragma once

#include "core/base/language.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QLabel;
class QPrinter;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {
struct LessonSheet;
struct Worksheet;
} // namespace veltrix

namespace veltrix::ui {

class WorksheetHead;

// Where worksheets go, a graph panel's or the whole lesson's: the file
// dialog of the export (the text files' kind of dialog, offering PDF, HTML
// and plain text, with the problem's text and a name, both optional, for the
// top of the sheet, and for the lesson whether to keep the successful
// presses only) and the print preview, which asks for the same first.
class WorksheetExport : public QObject {
    Q_OBJECT
public:
    enum class Format { Pdf, Html, Text };

    explicit WorksheetExport(QWidget *parent);

    // The format of a file name: by its suffix (.pdf, .htm/.html, .txt, any
    // case), else the one given.
    static Format FormatOf(const QString &path, Format otherwise);

    // Writes the worksheet through the program's atomic writer: PDF and HTML
    // with the picture (`picture` paints it, `svg` is its SVG; either may be
    // empty), text (UTF-8) with the boxes and the working. Raises FileError
    // as the text files do; an existing file stays as it was then.
    static void Write(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                      const QString &path, Format format);
    // The same for the lesson's worksheet, each section's picture painted
    // by `pictures` or given by `svgs` (null or empty for none).
    static void Write(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                      const std::vector<QByteArray> &svgs, const QString &path, Format format);

    // The line saying where the last worksheet went ("工作表已写入 …"/
    // "Worksheet written to …"), for the panel to place; hidden until then.
    QLabel *Status() const { return status_; }
    // Writes as Write does and says where in the status line.
    void Export(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                const QString &path, Format format);
    void Export(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                const std::vector<QByteArray> &svgs, const QString &path, Format format);
    // The language of the status line.
    void SetStatusLanguage(UiLanguage language);

    // Asks for the file, proposing the name last chosen, in `language`; an
    // empty name when the user cancels. An existing file is replaced only
    // when the user says so. The filter chosen gives the format of a name
    // without a known suffix, and its suffix is added to a name without one.
    // For the lesson's worksheet (`lesson`) it also offers to keep the
    // successful presses only.
    QString Choose(UiLanguage language, bool lesson = false);
    Format Chosen() const { return chosen_; }

    // Asks for the problem's text and the name (and for the lesson whether
    // to keep the successful presses only) before printing; false when the
    // user cancels.
    bool AskHead(UiLanguage language, bool lesson = false);

    // Puts the problem's text and the name last typed on the sheet.
    void PutHead(Worksheet &sheet) const;
    void PutHead(LessonSheet &lesson) const;
    // Whether the lesson's working keeps the successful presses only, as
    // last chosen.
    bool SuccessfulOnly() const { return successfulOnly_; }

    // Shows the worksheet in the print preview, at the printer's page size
    // and fitted to the width of the page, and prints it from there.
    void Print(const Worksheet &sheet, QWidget *picture);
    void Print(const LessonSheet &lesson, const std::vector<QWidget *> &pictures);

    // The size the print preview opens at on a screen of `available` room:
    // three quarters of it each way, at least 640 × 480 where it fits.
    static QSize PreviewSize(QRect available);

private:
    // Makes the dialog with the head's fields below its own controls.
    void MakeDialog();
    // The texts of the dialog in the language.
    void SetLanguage(UiLanguage language);
    void ShowStatus();
    void Written(const QString &path);
    // Keeps what the head's fields hold now.
    void KeepHead(const WorksheetHead &head);
    // The preview of what `paint` paints, named `title`.
    void Preview(const QString &title, const std::function<void(QPrinter &printer)> &paint);

    QWidget *parent_;
    QLabel *status_;
    QString writtenTo_;
    UiLanguage statusLanguage_ = UiLanguage::Chinese;
    QFileDialog *dialog_ = nullptr;
    WorksheetHead *head_ = nullptr;
    QString problem_;
    QString name_;
    bool successfulOnly_ = false;
    QString lastName_;
    Format chosen_ = Format::Pdf;
};

} // namespace veltrix::ui
