/*
 * Turns a worksheet or a lesson into the bytes of one HTML page. Head opens the document, Body
 * adds the content of a sheet and Foot closes what Head opened, so they are joined in that order;
 * a lesson repeats Body inside a section element. Text from the sheets passes through Escaped
 * before it meets the markup, while the SVG goes in as it is.
 */
#include "ui/writers/worksheethtml.h"

#include "core/work/lessonsheet.h"
#include "core/work/worksheet.h"

namespace veltrix::ui {
namespace {

// Put into the page unescaped, so it must stay free of & and <, which an XML reader would take for
// markup.
const char kStyle[] =
    R"(body{font-family:"Noto Serif CJK SC","Noto Sans CJK SC",serif;max-width:48em;margin:2em auto;padding:0 1em;color:#000;background:#fff}
h1{font-size:1.4em}h2{font-size:1.1em;margin-top:1.5em}h3{font-size:1em;margin-top:1em}
section.lesson{margin-top:2.5em;border-top:1px solid #888}
div.answers{border:1px solid #000;padding:.2em .8em;font-weight:bold}
table{border-collapse:collapse}td{padding:2px 1em 2px 0;vertical-align:top}
pre{font-family:inherit;white-space:pre-wrap;margin:0}
figure{margin:1em 0}figure svg{max-width:100%;height:auto}
ol{list-style:none;padding:0}li{margin:.6em 0}li b{display:block}
footer{margin-top:2em;font-size:.8em;color:#444})";

// Escaped for HTML; control characters, which an XML reader refuses, shown
// as the replacement character.
QString Escaped(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    // Replaces in place after the escaping, which adds only plain letters and signs. Tab and line
    // feed pass; a carriage return or U+0007 becomes U+FFFD.
    for (QChar &c : escaped)
        if ((c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c.unicode() == 0xFFFE ||
            c.unicode() == 0xFFFF)
            c = QChar::ReplacementCharacter;
    return escaped;
}

// The SVG without what comes before its root element (the XML declaration),
// which may not stand inside a page.
QByteArray InlineSvg(const QByteArray &svg)
{
    // An XML declaration before "<svg" is cut off. Without a "<svg" the result is empty, and Body
    // then leaves the figure out.
    const qsizetype start = svg.indexOf("<svg");
    return start < 0 ? QByteArray() : svg.mid(start);
}

// The page's start up to the end of its head lines.
QString Head(UiLanguage language, const QString &title, const QStringList &headLines)
{
    const bool english = language == UiLanguage::English;
    // One arg() call with all three values fills the places in a single pass, so a "%2" or "%3"
    // inside the title is not taken for a place to fill.
    QString page = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                  "lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                                  "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                       .arg(english ? QStringLiteral("en") : QStringLiteral("zh-CN"),
                            Escaped(title), QString::fromUtf8(kStyle));
    page += QStringLiteral("<h1>%1</h1>\n").arg(Escaped(title));
    for (const QString &line : headLines)
        page += QStringLiteral("<p>%1</p>\n").arg(Escaped(line));
    return page;
}

// Lines, each closed by a line break but the last.
QString Lines(const QStringList &lines)
{
    // Escaped before joining, or the line breaks themselves would be escaped. "a" and "b" become
    // "a<br/>", a new line and "b".
    QStringList escaped;
    for (const QString &line : lines)
        escaped << Escaped(line);
    return escaped.join(QStringLiteral("<br/>\n"));
}

// What stands under a worksheet's head, its headings of `level`: the boxes
// (or the givens and the answers), the texts, the picture and the working.
QByteArray Body(const Worksheet &sheet, const QByteArray &svg, int level)
{
    // The level is 2 on a page of its own and 3 in a lesson, where the section's heading already
    // takes h2.
    const QString open = QStringLiteral("<h%1>").arg(level);
    const QString close = QStringLiteral("</h%1>\n").arg(level);
    QString page;
    if (!sheet.boxes.empty()) {
        page += QStringLiteral("<table>\n");
        for (const WorksheetBox &box : sheet.boxes)
            page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                        .arg(Escaped(box.label), Escaped(box.text));
        page += QStringLiteral("</table>\n");
    }
    if (!sheet.givens.isEmpty())
        page += open + Escaped(sheet.GivensHeading()) + close +
                QStringLiteral("<p>%1</p>\n").arg(Lines(sheet.givens));
    if (!sheet.answers.isEmpty())
        page += QStringLiteral("<div class=\"answers\">\n") + open +
                Escaped(sheet.AnswersHeading()) + close +
                QStringLiteral("<p>%1</p>\n</div>\n").arg(Lines(sheet.answers));
    for (const WorksheetText &area : sheet.texts) {
        page += open + Escaped(area.label) + close + QStringLiteral("<pre>");
        for (const QString &line : area.lines)
            page += Escaped(line) + u'\n';
        // Ends the shortened text with a line made from the count of the lines left out.
        if (area.more > 0)
            page += Escaped(sheet.MoreLines(area.more)) + u'\n';
        page += QStringLiteral("</pre>\n");
    }
    // The text so far becomes bytes here, so that the SVG can be appended unchanged; `page` then
    // starts again for the working.
    QByteArray html = page.toUtf8();
    // The sheet's own flag decides: with `picture` off, an SVG passed in is ignored.
    const QByteArray picture = sheet.picture ? InlineSvg(svg) : QByteArray();
    if (!picture.isEmpty())
        html += "<figure>\n" + picture + "\n</figure>\n";
    page.clear();
    if (!sheet.working.isEmpty()) {
        page += open + Escaped(sheet.WorkingHeading()) + close + QStringLiteral("<ol>\n");
        for (const QString &entry : sheet.working) {
            // The first line goes in bold and the rest below it. "sin\nx=1" gives 3, so left(3) is
            // "sin" and mid(4) is "x=1". Without a line break the index is -1, for which left()
            // returns the whole entry, and no pre follows.
            const qsizetype firstEnd = entry.indexOf(u'\n');
            page += QStringLiteral("<li><b>%1</b>").arg(Escaped(entry.left(firstEnd)));
            if (firstEnd >= 0)
                page += QStringLiteral("<pre>%1</pre>").arg(Escaped(entry.mid(firstEnd + 1)));
            page += QStringLiteral("</li>\n");
        }
        page += QStringLiteral("</ol>\n");
    }
    return html + page.toUtf8();
}

// Closes the body and html elements opened in Head, so nothing may be appended after it.
QByteArray Foot(const QString &programName)
{
    return QStringLiteral("<footer>%1</footer>\n</body>\n</html>\n")
        .arg(Escaped(programName))
        .toUtf8();
}

} // namespace

QByteArray WorksheetHtml(const Worksheet &sheet, const QByteArray &svg)
{
    return Head(sheet.language, sheet.Title(), sheet.HeadLines()).toUtf8() + Body(sheet, svg, 2) +
           Foot(sheet.ProgramName());
}

QByteArray LessonSheetHtml(const LessonSheet &lesson, const std::vector<QByteArray> &svgs)
{
    QByteArray html = Head(lesson.language, lesson.Title(), lesson.HeadLines()).toUtf8();
    // `svgs` may be shorter than the sections: those past its end get an empty SVG and so no
    // figure.
    for (std::size_t index = 0; index < lesson.sections.size(); ++index)
        html += QStringLiteral("<section class=\"lesson\">\n<h2>%1</h2>\n")
                    .arg(Escaped(lesson.SectionHeading(index)))
                    .toUtf8() +
                Body(lesson.Section(index), index < svgs.size() ? svgs[index] : QByteArray(), 3) +
                "</section>\n";
    return html + Foot(lesson.ProgramName());
}

} // namespace veltrix::ui
