#include "ui/text/insertedranges.h"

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
    // Typing on at the end of a range, or redoing what was typed, inserts
    // within what went in before: one range each, however many inserts.
    Merge();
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
    Merge();
    std::vector<Range> taken;
    taken.swap(ranges_);
    for (auto &[start, end] : taken) {
        end = std::min(end, length);
        start = std::min(start, end);
    }
    std::erase_if(taken, [](const Range &range) { return range.first == range.second; });
    return taken;
}

void InsertedRanges::Merge()
{
    std::sort(ranges_.begin(), ranges_.end());
    auto kept = ranges_.begin();
    for (auto next = ranges_.begin(); next != ranges_.end(); ++next) {
        if (next == kept)
            continue;
        if (next->first <= kept->second)
            kept->second = std::max(kept->second, next->second);
        else
            *++kept = *next;
    }
    if (!ranges_.empty())
        ranges_.erase(kept + 1, ranges_.end());
}

} // namespace veltrix::ui
