#pragma once

#include "core/language.h"

#include <QChar>
#include <QString>
#include <QStringView>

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

} // namespace veltrix
