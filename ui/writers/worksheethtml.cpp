#include "ui/writers/worksheethtml.h"

#include "core/work/worksheet.h"

namespace veltrix::ui {
namespace {

const char kStyle[] =
    R"(body{font-family:"Noto Serif CJK SC","Noto Sans CJK SC",serif;max-width:48em;margin:2em auto;padding:0 1em;color:#000;background:#fff}
h1{font-size:1.4em}h2{font-size:1.1em;margin-top:1.5em}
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
    const qsizetype start = svg.indexOf("<svg");
    return start < 0 ? QByteArray() : svg.mid(start);
}

} // namespace

QByteArray WorksheetHtml(const Worksheet &sheet, const QByteArray &svg)
{
    const bool english = sheet.language == UiLanguage::English;
    QString page = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                  "lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                                  "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                       .arg(english ? QStringLiteral("en") : QStringLiteral("zh-CN"),
                            Escaped(sheet.Title()), QString::fromUtf8(kStyle));
    page += QStringLiteral("<h1>%1</h1>\n").arg(Escaped(sheet.Title()));
    for (const QString &line : sheet.HeadLines())
        page += QStringLiteral("<p>%1</p>\n").arg(Escaped(line));
    if (!sheet.boxes.empty()) {
        page += QStringLiteral("<table>\n");
        for (const WorksheetBox &box : sheet.boxes)
            page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                        .arg(Escaped(box.label), Escaped(box.text));
        page += QStringLiteral("</table>\n");
    }
    for (const WorksheetText &area : sheet.texts) {
        page += QStringLiteral("<h2>%1</h2>\n<pre>").arg(Escaped(area.label));
        for (const QString &line : area.lines)
            page += Escaped(line) + u'\n';
        if (area.more > 0)
            page += Escaped(sheet.MoreLines(area.more)) + u'\n';
        page += QStringLiteral("</pre>\n");
    }
    QByteArray html = page.toUtf8();
    const QByteArray picture = sheet.picture ? InlineSvg(svg) : QByteArray();
    if (!picture.isEmpty())
        html += "<figure>\n" + picture + "\n</figure>\n";
    page.clear();
    if (!sheet.working.isEmpty()) {
        page += QStringLiteral("<h2>%1</h2>\n<ol>\n").arg(Escaped(sheet.WorkingHeading()));
        for (const QString &entry : sheet.working) {
            const qsizetype firstEnd = entry.indexOf(u'\n');
            page += QStringLiteral("<li><b>%1</b>").arg(Escaped(entry.left(firstEnd)));
            if (firstEnd >= 0)
                page += QStringLiteral("<pre>%1</pre>").arg(Escaped(entry.mid(firstEnd + 1)));
            page += QStringLiteral("</li>\n");
        }
        page += QStringLiteral("</ol>\n");
    }
    page +=
        QStringLiteral("<footer>%1</footer>\n</body>\n</html>\n").arg(Escaped(sheet.ProgramName()));
    return html + page.toUtf8();
}

} // namespace veltrix::ui
