#pragma once

#include <QByteArray>

QT_BEGIN_NAMESPACE
class QPagedPaintDevice;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {
struct Worksheet;
}

namespace veltrix::ui {

// Lays a worksheet out on the pages of a paged device (a PDF or a printer)
// at the device's page size: the title and the name and problem under it, the
// boxes in a table, the texts, the picture painted by its widget (so it stays
// vector), and the working; a line never splits over two pages, and each page
// has a footer with the program's name and its number. `picture` may be null.
void PaintWorksheet(const Worksheet &sheet, QWidget *picture, QPagedPaintDevice &device);

// The worksheet as a PDF on A4 pages, fonts embedded.
QByteArray WorksheetPdf(const Worksheet &sheet, QWidget *picture);

} // namespace veltrix::ui
