#pragma once

#include "core/base/language.h"
#include "core/work/workinglog.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace veltrix {

// A box of a dialog on the worksheet: its label and its text as shown.
struct WorksheetBox {
    QString label;
    QString text;
};

// A text area of a dialog on the worksheet (the force composition's list and
// report): its first lines and how many were left out.
struct WorksheetText {
    QString label;
    QStringList lines;
    qsizetype more = 0;
};

// What a worksheet of a dialog holds, in the interface language of the
// moment it was made; the writers lay it out as PDF, HTML or text.
struct Worksheet {
    UiLanguage language = UiLanguage::Chinese;
    QString caption; // the dialog's
    // The dialog's object name, by which the title names the calculator in
    // plain words (worksheetnames); without it, or for a dialog the names
    // do not know, the title is the caption.
    QString dialog;
    QDateTime made;
    // What the teacher typed for the top of the sheet; either may be empty,
    // and the problem may have several lines.
    QString problem;
    QString name;
    // A dialog that tells the learner's boxes from the computed ones puts
    // them here, each a line: the givens as typed ("V0 = 5 m/s", "v = 72
    // km/h") and the results with their answers ("V ≈ 26 m/s"); the writers
    // then set the answers apart. Other dialogs list their boxes as shown.
    QStringList givens;
    QStringList answers;
    std::vector<WorksheetBox> boxes;
    std::vector<WorksheetText> texts;
    // The working's entries, oldest first, each its lines joined by '\n'.
    QStringList working;
    // Whether the writers put the dialog's picture after the boxes.
    bool picture = false;

    // The calculator's name (see `dialog`) and the date and time.
    QString Title() const;
    // The calculator's name alone.
    QString Name() const;
    // The lines under the title: "姓名：…" / "Name: …" and "题目：…" /
    // "Problem: …" (the problem's further lines after it), each only when
    // given.
    QStringList HeadLines() const;
    QString GivensHeading() const;
    QString AnswersHeading() const;
    QString WorkingHeading() const;
    // The line after a shortened text: "(另有 n 行)" / "(n more lines)".
    QString MoreLines(qsizetype more) const;
    // The program's name in the worksheet's language.
    QString ProgramName() const;
    // The footer of a page: the program's name and the page number.
    QString Footer(int page) const;
    // Cuts every line longer than kWorksheetLineChars (of a box, a text
    // area or the working) there, ending it with "…".
    void CutLongLines();
};

// The number of lines of a text area a worksheet keeps.
inline constexpr qsizetype kWorksheetLines = 1000;
// The characters of a line a worksheet keeps: pages of one unbroken line
// help no reader, and the time to lay a line out for print grows with the
// square of its length (2,000 lines of 2,000 digits took two minutes).
inline constexpr qsizetype kWorksheetLineChars = 200;

// The first `keep` lines of a UTF-8 text and the count of the rest; a line
// break at the very end starts no further line.
WorksheetText ShortenText(const QString &label, QByteArrayView utf8,
                          qsizetype keep = kWorksheetLines);

// The entries of a working log (newest first) that a worksheet shows, oldest
// first and in the worksheet's language: those at the rows selected, or all
// of them when none is; with `successfulOnly`, of those the presses that did
// not end in a fault.
QStringList WorksheetWorking(const std::deque<WorkingEntry> &newestFirst,
                             const std::vector<int> &selectedRows, UiLanguage language,
                             bool successfulOnly = false);

// The line of a box the learner gave: "V0 = 5 m/s" for a plain number,
// followed by the box's unit ("m/s^2" written "m/s²", "30°" without a
// space), or the text as typed where it holds its own units or arithmetic
// ("v = 72 km/h").
QString GivenLine(QStringView name, QStringView typed, bool plain, QStringView unit);
// The line of a box a press computed: its answer as the newest working line
// of the box that ends with the value the box shows gives it ("V ≈ 26 m/s",
// without the count of figures), else the value with its unit ("V = 25 m/s").
QString AnswerLine(QStringView name, QStringView value, QStringView unit,
                   const std::deque<WorkingEntry> &newestFirst, UiLanguage language);

// The lines under a title: the name and the problem, each only when given
// (the problem's further lines after its first).
QStringList WorksheetHeadLines(UiLanguage language, const QString &name, const QString &problem);

// The worksheet as plain text: the title, the lines under it, the boxes (or
// the givens and the answers), the texts and the working, '\n' between lines.
QString WorksheetPlainText(const Worksheet &sheet);
// The same without the title and the lines under it, starting with a blank
// line: a section of a longer sheet.
QString WorksheetBodyText(const Worksheet &sheet);
// The same as a file: UTF-8 without a byte-order mark, lines ended by LF.
QByteArray WorksheetTextFile(const Worksheet &sheet);
// A sheet's text as such a file: line breaks typed into a box or pasted into
// a line come out as LF too.
QByteArray SheetTextFileBytes(QString text);

} // namespace veltrix
