#pragma once

#include <QByteArray>

#include <vector>

namespace veltrix {
struct LessonSheet;
struct Worksheet;
} // namespace veltrix

namespace veltrix::ui {

// The worksheet as one self-contained UTF-8 HTML page, written so that an
// XML reader reads it too: the title and the name and problem under it, the
// boxes in a table (or the givens, and the answers set apart in a frame),
// the texts, the picture as inline SVG (`svg`, from the
// panel; empty for none) and the working, with the program's name at the
// foot.
QByteArray WorksheetHtml(const Worksheet &sheet, const QByteArray &svg);

// The lesson's worksheet as one such page: the title and the lines under it,
// then each section under its heading, with its picture from `svgs` (empty
// for none).
QByteArray LessonSheetHtml(const LessonSheet &lesson, const std::vector<QByteArray> &svgs);

} // namespace veltrix::ui
