#include "core/files/helpchoice.h"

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

// Which documents are tried, in order: Help > Content starts with the
// compiled help, a topic's page (F1) with the HTML page, which a browser
// opens at that page; neither offers a file that is missing or a compiled
// help the desktop has no program for.
TEST(HelpChoice, DocumentsInTheOrderTried)
{
    const QString chm = QStringLiteral("/p/Veltrix.chm");
    const QString html = QStringLiteral("/p/help/acc.html");
    using A = HandlerAnswer;
    const struct {
        A handler;
        bool htmlExists;
        bool chmExists;
        QStringList contents;
        QStringList page;
    } cases[] = {
        {A::Present, true, true, {chm, html}, {html, chm}},
        {A::Unknown, true, true, {chm, html}, {html, chm}},
        {A::Absent, true, true, {html}, {html}},
        {A::Present, false, true, {chm}, {chm}},
        {A::Absent, false, true, {}, {}},
        {A::Present, true, false, {html}, {html}},
        {A::Unknown, false, false, {}, {}},
    };
    for (const auto &c : cases) {
        const HelpFiles files{chm, html, c.htmlExists, c.chmExists};
        const auto row = testing::Message() << int(c.handler) << c.htmlExists << c.chmExists;
        EXPECT_EQ(HelpDocuments(c.handler, files), c.contents) << row;
        EXPECT_EQ(HelpPageDocuments(c.handler, files), c.page) << row;
    }
}

} // namespace
} // namespace veltrix
