#pragma once

#include <QByteArray>

namespace veltrix {
struct Worksheet;
}

namespace veltrix::ui {

// The worksheet as one self-contained UTF-8 HTML page, written so that an
// XML reader reads it too: the title and the name and problem under it, the
// boxes in a table, the texts, the picture as inline SVG (`svg`, from the
// panel; empty for none) and the working, with the program's name at the
// foot.
QByteArray WorksheetHtml(const Worksheet &sheet, const QByteArray &svg);

} // namespace veltrix::ui
