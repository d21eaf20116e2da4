#pragma once

#include "core/base/language.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace veltrix {

// The end of a result line as a screen reader says it: the value the box
// shows, with its unit, and the working's answer to significant figures
// ("≈ 4 s (1 位有效数字)") without saying a number twice.
// - The answer has the value's digits: "4 s，1 位有效数字" / "4 s, 1
//   significant figure" (also 600 for 6 × 10²).
// - A rounded whole number or decimal, and a power of ten whose whole
//   number shows the last figure's place (4 × 10¹ as 40): "41.3 m，约 40 m，
//   1 位有效数字" / "41.3 m, about 40 m, 1 significant figure".
// - Any other power of ten, whose digits show the figures: "602 N，约 6.0 ×
//   10² N" / "602 N, about 6.0 × 10² N".
// `value` is the number as the box shows it, `unit` the box's unit as the
// answer writes it ("m/s²", "°"), `answer` what follows the value in the
// line (" ≈ 4 s (1 位有效数字)"); an empty or unreadable answer gives the
// value with its unit.
QString SpokenAnswer(QStringView value, QStringView unit, QStringView answer, QChar separator,
                     UiLanguage language);

// A result as the dialog's answer line shows it, from the parts of its line
// of the working: the name with the working's answer to significant figures
// without the count of figures ("V ≈ 26 m/s" for " ≈ 26 m/s (2 位有效数字)");
// without such an answer (an exact result, or those answers turned off), the
// value the box shows with its unit ("V = 26.1 m/s").
QString ShownAnswer(QStringView name, QStringView value, QStringView unit, QStringView answer);

// A unit as a number is said with it: "20 m/s", "30°".
QString WithSpokenUnit(const QString &number, QStringView unit);

} // namespace veltrix
