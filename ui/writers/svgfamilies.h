#pragma once

#include <QByteArray>
#include <QFont>

namespace veltrix::ui {

// The SVG with every font-family attribute naming, for text drawn in `font`,
// the family the font resolved to here, the substitutes of the family asked
// for, then the generic family, so that any viewer finds a face that exists.
QByteArray WithFamilies(const QByteArray &svg, const QFont &font);

} // namespace veltrix::ui
