#pragma once

#include <QChar>
#include <QString>

namespace veltrix {

// The most significant figures a number has in a picture or in the words of
// a moment; the boxes, the working and the worksheet keep all 15.
inline constexpr int kPictureFigures = 6;

// x as pictures write it: the number text of the boxes rounded to at most
// kPictureFigures significant figures (a half away from zero, from the
// digits the box would show), trailing zeros dropped; fixed notation for
// 0.0001 <= |x| < 1E6 after rounding, otherwise "1.23457E6" / "-2.5E-7";
// "0", "NAN", "INF" and "-INF" as the boxes write them.
QString PictureNumber(double x, QChar separator);

} // namespace veltrix
