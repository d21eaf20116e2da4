#pragma once

#include "core/base/language.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <vector>

namespace veltrix {

// One force of the list.
struct Force {
    double x = 0, y = 0, z = 0;
};

// Reads one line (without its line break) the way sscanf("%lf,%lf,%lf") of
// the C library reads it in the C locale: white space before each number is
// skipped, a comma must follow the first and the second number at once, and
// reading stops at the first character that does not fit. Components the line
// does not supply are 0. The decimal point is always '.'.
Force ReadForceLine(QStringView line);

// The resultant components, kept by the dialog between reports.
struct Resultant {
    double Fx = 0, Fy = 0, Fz = 0;

    // Adds a force, a component at a time, each sum rounded to double (an
    // overflow raises ArithmeticError): the one way the report, the
    // head-to-tail picture and its steps add forces.
    void Add(const Force &f);
};

// Writes the report of the force list `input` (lines separated by '\n'; a line
// of length 0 is skipped, every other line is a force) in `language`,
// appending each report line followed by '\n' to `out`. Numbers are written
// with `separator` as decimal separator.
//
// With no force, nothing is written and `sums` keeps its values. Otherwise
// `sums` is reset to 0 and every force is added to it. An arithmetic fault
// (ArithmeticError) ends the report at the step where it arises; the lines
// appended before it stay in `out`.
void WriteForceReport(QStringView input, UiLanguage language, Resultant &sums, QString &out,
                      QChar separator = QChar(u'.'));

// The values of the report's summary after the three sums, in the order
// they are formed, each from the ones before.
enum SummaryValue : int {
    kTotal,
    kTotalXY,
    kAngleXY,
    kAngleXYDegrees,
    kAngleXYZ,
    kAngleXYZDegrees,
    kSummaryValues
};
// Forms the summary values of `sums`, telling `formed` each as soon as it is
// formed. A fault (ArithmeticError) stops it at the value where it arises; a
// domain error of a square root or arcsine gives NaN there and goes on.
void SummaryValues(const Resultant &sums, const std::function<void(int, double)> &formed);

struct ForceReportLabels;

// A force line that was not read as three numbers: fewer or more values, a
// separator other than the comma, text, or a value out of range. The report
// takes it for what the reader made of it, as for every line.
struct BadForceLine {
    std::size_t line = 0; // its number in the list, counted from 1, empty lines too
    QString text;         // as written, a long line shortened
    Force read;
};

// The bad lines of a report: all of them, and the first few written out.
struct BadForceLines {
    static constexpr std::size_t kListed = 20;
    // The number of each, counted from 0, in order.
    std::vector<std::size_t> lines;
    // The first kListed of them.
    std::vector<BadForceLine> listed;
};

// The same report with the list handed over a piece at a time, for lists so
// long that the writer shows how far it got and may stop halfway. The pieces
// put together are the input of WriteForceReport, cut after line breaks; the
// report lines appended to `out` put together are its report, and `sums`
// follows the same rules.
class ForceReport {
public:
    ForceReport(UiLanguage language, Resultant &sums, QChar separator = QChar(u'.'));

    // The force lines of the next piece of the list. An arithmetic fault
    // ends the report: the lines appended before it stay in `out`.
    void AddLines(QStringView lines, QString &out);
    // The summary after the last piece; nothing when there was no force.
    void Finish(QString &out);

    std::size_t Forces() const { return forces_; }
    // The lines of the pieces so far that were not read as three numbers.
    const BadForceLines &BadLines() const { return bad_; }

private:
    const ForceReportLabels *labels_;
    Resultant &sums_;
    QChar separator_;
    std::size_t forces_ = 0;
    std::size_t lines_ = 0; // of the pieces so far
    BadForceLines bad_;
};

} // namespace veltrix
