#include "core/helpchoice.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

TEST(HelpChoice, ReadsTheDesktopsAnswer)
{
    const struct {
        HandlerQuery query;
        HandlerAnswer expected;
    } cases[] = {
        {{true, 0, "xchm.desktop\n"}, HandlerAnswer::Present},
        {{true, 0, "kchmviewer.desktop"}, HandlerAnswer::Present},
        {{true, 0, "xchm.desktop\nokular.desktop\n"}, HandlerAnswer::Present},
        {{true, 0, ""}, HandlerAnswer::Absent},
        {{true, 0, "\n"}, HandlerAnswer::Absent},
        {{true, 0,
          "No default applications for \xe2\x80\x9c"
          "application/vnd.ms-htmlhelp\xe2\x80\x9d"
          " in xchm.desktop\n"},
         HandlerAnswer::Absent},
        {{true, 4, ""}, HandlerAnswer::Absent},
        {{true, 3, "xchm.desktop\n"}, HandlerAnswer::Absent},
        {{false, -1, ""}, HandlerAnswer::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadHandlerQuery(c.query), c.expected) << c.query.output.constData();
}

} // namespace
} // namespace veltrix
