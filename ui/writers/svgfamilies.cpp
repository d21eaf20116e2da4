#include "ui/writers/svgfamilies.h"

#include <QFontInfo>
#include <QStringList>

namespace veltrix::ui {
namespace {

// The font families an SVG names for text drawn in `font`: the family the
// font resolved to here, the substitutes of the family asked for, then the
// generic family, so that any viewer finds a face that exists.
QString SvgFamilies(const QFont &font)
{
    QStringList families{QFontInfo(font).family()};
    for (const QString &family : QFont::substitutes(font.family()))
        if (!families.contains(family))
            families << family;
    for (QString &family : families)
        family = QLatin1Char('\'') + family + QLatin1Char('\'');
    // The interface's face is a Song style, a serif.
    const QFont::StyleHint hint = font.styleHint();
    families << (hint == QFont::SansSerif   ? QStringLiteral("sans-serif")
                 : hint == QFont::Monospace ? QStringLiteral("monospace")
                                            : QStringLiteral("serif"));
    return families.join(QStringLiteral(", "));
}

} // namespace

QByteArray WithFamilies(const QByteArray &svg, const QFont &font)
{
    const QByteArray key("font-family=\"");
    const QByteArray families = SvgFamilies(font).toHtmlEscaped().toUtf8();
    QByteArray out;
    out.reserve(svg.size());
    qsizetype at = 0;
    for (qsizetype found = svg.indexOf(key); found >= 0; found = svg.indexOf(key, at)) {
        const qsizetype end = svg.indexOf('"', found + key.size());
        if (end < 0)
            break;
        out += svg.sliced(at, found + key.size() - at);
        out += families;
        at = end;
    }
    out += svg.sliced(at);
    return out;
}

} // namespace veltrix::ui
