#include "ui/text/linemarks.h"

#include <Qsci/qsciscintillabase.h>

#include <QColor>

namespace veltrix::ui {
namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kMarkMargin = 1;
constexpr int kMarkMarginWidth = 14;
constexpr unsigned long kMarker = 0;
constexpr unsigned long kIndicator = Sci::INDIC_CONTAINER;
const QColor kMarkColour(0xD0, 0x20, 0x20);

} // namespace

void LineMarks::Define()
{
    editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, kMarkMargin, long{Sci::SC_MARGIN_SYMBOL});
    editor_.SendScintilla(Sci::SCI_SETMARGINMASKN, kMarkMargin, long{1L << kMarker});
    editor_.SendScintilla(Sci::SCI_MARKERDEFINE, kMarker, long{Sci::SC_MARK_CIRCLE});
    editor_.SendScintilla(Sci::SCI_MARKERSETFORE, kMarker, kMarkColour);
    editor_.SendScintilla(Sci::SCI_MARKERSETBACK, kMarker, kMarkColour);
    editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, kIndicator, long{Sci::INDIC_SQUIGGLE});
    editor_.SendScintilla(Sci::SCI_INDICSETFORE, kIndicator, kMarkColour);
}

void LineMarks::Set(const std::vector<std::size_t> &lines)
{
    editor_.SendScintilla(Sci::SCI_MARKERDELETEALL, kMarker);
    editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kIndicator);
    editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL,
                          editor_.SendScintilla(Sci::SCI_GETLENGTH));
    for (const std::size_t line : lines) {
        editor_.SendScintilla(Sci::SCI_MARKERADD, line, static_cast<long>(kMarker));
        const long start = editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start),
                              editor_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line) - start);
    }
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMarkMargin,
                          long{lines.empty() ? 0 : kMarkMarginWidth});
}

std::vector<std::size_t> LineMarks::Lines() const
{
    std::vector<std::size_t> lines;
    for (long line = editor_.SendScintilla(Sci::SCI_MARKERNEXT, 0UL, long{1L << kMarker});
         line >= 0;
         line = editor_.SendScintilla(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1),
                                      long{1L << kMarker}))
        lines.push_back(static_cast<std::size_t>(line));
    return lines;
}

void LineMarks::HideMargin()
{
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMarkMargin, 0L);
}

} // namespace veltrix::ui
