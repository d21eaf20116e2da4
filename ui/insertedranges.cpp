#include "ui/insertedranges.h"

#include <algorithm>

namespace veltrix::ui {

void InsertedRanges::Inserting(long position, long length)
{
    for (auto &[start, end] : ranges_) {
        if (position <= start)
            start += length;
        if (position <= end)
            end += length;
    }
    ranges_.emplace_back(position, position + length);
}

void InsertedRanges::Deleting(long position, long length)
{
    const auto after = [&](long at) {
        return at <= position ? at : std::max(at - length, position);
    };
    for (auto &[start, end] : ranges_) {
        start = after(start);
        end = after(end);
    }
    std::erase_if(ranges_, [](const Range &range) { return range.first == range.second; });
}

std::vector<InsertedRanges::Range> InsertedRanges::Take(long length)
{
    std::vector<Range> taken;
    taken.swap(ranges_);
    for (auto &[start, end] : taken) {
        end = std::min(end, length);
        start = std::min(start, end);
    }
    return taken;
}

} // namespace veltrix::ui
