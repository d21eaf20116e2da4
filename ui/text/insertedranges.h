#pragma once

#include <utility>
#include <vector>

namespace veltrix::ui {

// Where text went into a text since it was last looked at, as byte ranges
// from start to end. The editor tells of each change before it makes it:
// the ranges told so far move along with the later changes.
class InsertedRanges {
public:
    using Range = std::pair<long, long>;

    void Inserting(long position, long length);
    void Deleting(long position, long length);
    // The ranges so far, within a text of `length` bytes, in the order of
    // their places, those that overlap or touch made one; none after.
    std::vector<Range> Take(long length);

private:
    // Sorts the ranges and makes those that overlap or touch one.
    void Merge();

    std::vector<Range> ranges_;
};

} // namespace veltrix::ui
