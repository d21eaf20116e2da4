#pragma once

#include "core/language.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace veltrix {

// The significant figures of a number as written, counted as school physics
// counts them: leading zeros never count, every other digit of the part
// before the exponent does, trailing zeros included ("10" has two, "1e1"
// one, "0.0500" three). A number of zeros only has the figures after its
// separator, at least one.
int SignificantFigures(QStringView number, QChar separator);

// x rounded to `figures` significant figures (1 to 15) and written with them
// all: "8.8", "2.0", "0.050", "1.2E3" where a whole number would hide them.
// Empty for NaN and the infinities.
QString FiguresText(double x, int figures, QChar separator);

// The working's answer of a result to that many figures:
// " ≈ 8.8 (2 位有效数字)" / " ≈ 8.8 (2 significant figures)"; empty where
// FiguresText is.
QString FiguresAnswer(double x, int figures, QChar separator, UiLanguage language);

} // namespace veltrix
