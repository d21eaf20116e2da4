#pragma once

namespace veltrix::ui {

class ChartPicture;
class VectorDrawing;

// While it lives, a panel's picture leaves out the moment (or the force the
// slider stands at), when `quiet`: a picture written before the user moved
// the time shows the calculation, not the slider's first place. Either
// picture may be null.
class QuietMoment {
public:
    QuietMoment(ChartPicture *chart, VectorDrawing *vectors, bool quiet);
    ~QuietMoment();
    QuietMoment(const QuietMoment &) = delete;
    QuietMoment &operator=(const QuietMoment &) = delete;

private:
    ChartPicture *chart_;
    VectorDrawing *vectors_;
};

} // namespace veltrix::ui
