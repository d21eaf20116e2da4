#pragma once

#include <QByteArray>

#include <vector>

QT_BEGIN_NAMESPACE
class QPagedPaintDevice;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {
struct LessonSheet;
struct Worksheet;
} // namespace veltrix

namespace veltrix::ui {

// Lays a worksheet out on the pages of a paged device (a PDF or a printer)
// at the device's page size: the title and the name and problem under it, the
// boxes in a table (or the givens, and the answers set apart in a frame),
// the texts, the picture painted by its widget (so it stays
// vector), and the working; a line never splits over two pages, and each page
// has a footer with the program's name and its number. `picture` may be null.
void PaintWorksheet(const Worksheet &sheet, QWidget *picture, QPagedPaintDevice &device);

// The worksheet as a PDF on A4 pages, fonts embedded.
QByteArray WorksheetPdf(const Worksheet &sheet, QWidget *picture);

// The same for the lesson's worksheet: the title and the lines under it,
// then each section under its heading; `pictures` holds each section's
// picture (null for none).
void PaintLessonSheet(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                      QPagedPaintDevice &device);
QByteArray LessonSheetPdf(const LessonSheet &lesson, const std::vector<QWidget *> &pictures);

} // namespace veltrix::ui
