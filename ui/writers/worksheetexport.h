#pragma once

#include "core/base/language.h"

#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QLabel;
class QLineEdit;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {
struct Worksheet;
}

namespace veltrix::ui {

// Where a graph panel's worksheets go: the file dialog of the export (the
// text files' kind of dialog, offering PDF, HTML and plain text, with a line
// for the problem's text and one for a name, both optional, for the top of
// the sheet) and the print preview.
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

    // The line saying where the last worksheet went ("工作表已写入 …"/
    // "Worksheet written to …"), for the panel to place; hidden until then.
    QLabel *Status() const { return status_; }
    // Writes as Write does and says where in the status line.
    void Export(const Worksheet &sheet, QWidget *picture, const QByteArray &svg,
                const QString &path, Format format);
    // The language of the status line.
    void SetStatusLanguage(UiLanguage language);

    // Asks for the file, proposing the name last chosen, in `language`; an
    // empty name when the user cancels. An existing file is replaced only
    // when the user says so. The filter chosen gives the format of a name
    // without a known suffix, and its suffix is added to a name without one.
    QString Choose(UiLanguage language);
    Format Chosen() const { return chosen_; }

    // Puts the problem's text and the name last typed in the dialog on the
    // sheet.
    void PutHead(Worksheet &sheet) const;

    // Shows the worksheet in the print preview, at the printer's page size
    // and fitted to the width of the page, and prints it from there.
    void Print(const Worksheet &sheet, QWidget *picture);

private:
    // Makes the dialog with the two lines below its own controls.
    void MakeDialog();
    // The texts of the dialog in the language.
    void SetLanguage(UiLanguage language);
    void ShowStatus();

    QWidget *parent_;
    QLabel *status_;
    QString writtenTo_;
    UiLanguage statusLanguage_ = UiLanguage::Chinese;
    QFileDialog *dialog_ = nullptr;
    QLabel *problemLabel_ = nullptr;
    QLineEdit *problem_ = nullptr;
    QLabel *nameLabel_ = nullptr;
    QLineEdit *name_ = nullptr;
    QString lastName_;
    Format chosen_ = Format::Pdf;
};

} // namespace veltrix::ui
