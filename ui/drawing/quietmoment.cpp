#include "ui/drawing/quietmoment.h"

#include "ui/drawing/chartpicture.h"
#include "ui/drawing/vectordrawing.h"

namespace veltrix::ui {

QuietMoment::QuietMoment(ChartPicture *chart, VectorDrawing *vectors, bool quiet)
    : chart_(quiet ? chart : nullptr), vectors_(quiet ? vectors : nullptr)
{
    if (chart_)
        chart_->SetMomentQuiet(true);
    if (vectors_)
        vectors_->SetHighlightQuiet(true);
}

QuietMoment::~QuietMoment()
{
    if (chart_)
        chart_->SetMomentQuiet(false);
    if (vectors_)
        vectors_->SetHighlightQuiet(false);
}

} // namespace veltrix::ui
