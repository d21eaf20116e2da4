#include "ui/writers/worksheetpages.h"

#include "core/work/lessonsheet.h"
#include "core/work/worksheet.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QWidget>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace veltrix::ui {
namespace {

constexpr int kPictureObject = QTextFormat::UserObject + 1;
// The property of a picture character naming its picture.
constexpr int kPictureIndex = QTextFormat::UserProperty + 1;
// The property of a section's heading, kept on one page with the section's
// givens and answers.
constexpr int kSectionStart = QTextFormat::UserProperty + 2;
// The property of a heading, kept on one page with the line after it.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 3;
constexpr qreal kPointSize = 10;
constexpr qreal kMarginMm = 15;

// The pictures as characters of the document: as wide as the page's text,
// their height in the widget's proportions, painted by the widget itself.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PictureObject(qreal width, QObject *parent) : QObject(parent), width_(width) {}

    // Adds a picture; returns its index for the character's property.
    int Add(QWidget *picture)
    {
        pictures_.push_back(picture);
        return int(pictures_.size()) - 1;
    }

    QSizeF intrinsicSize(QTextDocument * /*doc*/, int /*pos*/, const QTextFormat &format) override
    {
        const QSize size = Of(format)->size();
        return {width_, width_ * size.height() / std::max(1, size.width())};
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument * /*doc*/, int /*pos*/,
                    const QTextFormat &format) override
    {
        QWidget *picture = Of(format);
        const QSize size = picture->size();
        // The widget is recorded first and the recording replayed: painting
        // a widget with its children straight onto the page leaves the
        // page's painter clipped to what the children did not cover, which
        // hid the text after the picture. A recording keeps the vectors.
        QPicture recording;
        {
            QPainter recorder(&recording);
            picture->render(&recorder, QPoint(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / std::max(1, size.width()),
                       rect.height() / std::max(1, size.height()));
        // Replaying scales a recording to the page's resolution; the
        // widget's pixels are already mapped to the page above.
        const QPaintDevice *page = painter->device();
        painter->scale(qreal(recording.logicalDpiX()) / page->logicalDpiX(),
                       qreal(recording.logicalDpiY()) / page->logicalDpiY());
        painter->drawPicture(0, 0, recording);
        painter->restore();
    }

private:
    QWidget *Of(const QTextFormat &format) const
    {
        return pictures_[std::size_t(format.intProperty(kPictureIndex))];
    }

    std::vector<QWidget *> pictures_;
    qreal width_;
};

QTextCharFormat Bold(qreal pointSize)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(pointSize);
    return format;
}

void AddHeading(QTextCursor &cursor, const QString &text, qreal pointSize)
{
    QTextBlockFormat block;
    block.setProperty(kKeepWithNext, true);
    block.setTopMargin(pointSize);
    block.setBottomMargin(pointSize / 3);
    cursor.insertBlock(block, Bold(pointSize));
    cursor.insertText(text);
    cursor.setBlockCharFormat(QTextCharFormat());
}

void AddLine(QTextCursor &cursor, const QString &text)
{
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(text);
}

// A block of lines under a bold heading; `framed` sets them apart in a box,
// in bold.
void AddBlock(QTextCursor &cursor, const QString &heading, const QStringList &lines, bool framed)
{
    if (!framed) {
        AddHeading(cursor, heading, kPointSize * 1.2);
        for (const QString &line : lines)
            AddLine(cursor, line);
        return;
    }
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setCellPadding(kPointSize / 2);
    format.setCellSpacing(0);
    format.setTopMargin(kPointSize);
    QTextTable *table = cursor.insertTable(1, 1, format);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    cell.insertText(heading, Bold(kPointSize * 1.2));
    for (const QString &line : lines) {
        cell.insertBlock(QTextBlockFormat(), Bold(kPointSize));
        cell.insertText(line);
    }
    cursor.movePosition(QTextCursor::End);
}

// Builds the part of the text under a worksheet's head: the boxes (or the
// givens and the answers), the texts, the picture and the working.
void FillBody(QTextCursor &cursor, const Worksheet &sheet, QWidget *picture,
              PictureObject &pictures)
{
    if (!sheet.boxes.empty()) {
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setTopMargin(kPointSize);
        QTextTable *table = cursor.insertTable(int(sheet.boxes.size()), 2, format);
        for (int row = 0; row < int(sheet.boxes.size()); ++row) {
            table->cellAt(row, 0).firstCursorPosition().insertText(sheet.boxes[size_t(row)].label);
            table->cellAt(row, 1).firstCursorPosition().insertText(sheet.boxes[size_t(row)].text);
        }
        cursor.movePosition(QTextCursor::End);
    }
    if (!sheet.givens.isEmpty())
        AddBlock(cursor, sheet.GivensHeading(), sheet.givens, false);
    if (!sheet.answers.isEmpty())
        AddBlock(cursor, sheet.AnswersHeading(), sheet.answers, true);

    for (const WorksheetText &area : sheet.texts) {
        AddHeading(cursor, area.label, kPointSize * 1.2);
        for (const QString &line : area.lines)
            AddLine(cursor, line);
        if (area.more > 0)
            AddLine(cursor, sheet.MoreLines(area.more));
    }

    if (sheet.picture && picture) {
        QTextBlockFormat block;
        block.setTopMargin(kPointSize);
        cursor.insertBlock(block);
        QTextCharFormat format;
        format.setObjectType(kPictureObject);
        format.setProperty(kPictureIndex, pictures.Add(picture));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }

    if (!sheet.working.isEmpty()) {
        AddHeading(cursor, sheet.WorkingHeading(), kPointSize * 1.2);
        for (const QString &entry : sheet.working) {
            QTextBlockFormat block;
            block.setTopMargin(kPointSize / 2);
            cursor.insertBlock(block, QTextCharFormat());
            // The first line names the button pressed.
            const qsizetype firstEnd = entry.indexOf(u'\n');
            cursor.insertText(entry.left(firstEnd), Bold(kPointSize));
            if (firstEnd >= 0) {
                QString rest = entry.mid(firstEnd);
                rest.replace(u'\n', QChar::LineSeparator);
                cursor.insertText(rest, QTextCharFormat());
            }
        }
    }
}

// The title and the lines under it.
void FillHead(QTextCursor &cursor, const QString &title, const QStringList &headLines)
{
    cursor.setCharFormat(Bold(kPointSize * 1.6));
    cursor.insertText(title);
    for (const QString &line : headLines) {
        QTextBlockFormat block;
        block.setTopMargin(kPointSize / 2);
        cursor.insertBlock(block, QTextCharFormat());
        cursor.insertText(line);
    }
}

// The worksheet's face: Latin letters and digits from a Latin face, the rest
// from the program's. A CJK face shapes digits and letters among ideographs
// into glyphs of its own that a PDF's text map cannot name, so copying the
// text from the PDF would lose them.
QFont SheetFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Serif"), font.family()});
    font.setPointSizeF(kPointSize);
    return font;
}

// Gives each run of characters that the Latin face lacks (ideographs, CJK
// punctuation) the program's face by name, instead of leaving them to the
// face's fallback. A print preview records the pages and replays them scaled
// down to the screen, and there a fallback face's glyphs came out smaller and
// lighter than the face's own (Chinese thin beside bold Latin), while the PDF,
// drawn at its resolution, was right; a face named by the run draws alike in
// both.
void NameFacesOfRuns(QTextDocument &doc, const QFont &font)
{
    const QStringList families = font.families();
    if (families.size() < 2)
        return;
    const QRawFont latin = QRawFont::fromFont(QFont(families.first()), QFontDatabase::Latin);
    if (!latin.isValid())
        return;
    QTextCharFormat other;
    other.setFontFamilies(QStringList{families[1]});
    const auto lacks = [&latin](const QString &text, qsizetype at) {
        const QChar c = text[at];
        if (c == QChar::ObjectReplacementCharacter || c == QChar::LineSeparator || c.isSpace())
            return false;
        const char32_t code = c.isHighSurrogate() && at + 1 < text.size()
                                  ? QChar::surrogateToUcs4(c, text[at + 1])
                                  : c.unicode();
        return !latin.supportsCharacter(code);
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype at = 0; at < text.size();) {
            if (!lacks(text, at)) {
                ++at;
                continue;
            }
            const qsizetype start = at;
            while (at < text.size() && (lacks(text, at) || text[at].isLowSurrogate()))
                ++at;
            QTextCursor run(block);
            run.setPosition(block.position() + int(start));
            run.setPosition(block.position() + int(at), QTextCursor::KeepAnchor);
            run.mergeCharFormat(other);
        }
    }
}

// Qt names each glyph of a PDF font in the font's text map by the lowest code
// point the font gives that glyph. A CJK face gives the glyphs of many
// ideographs to a radical as well (U+2F12 and 力 U+529B), so a reader copying
// or searching the text would get the radical. Each such radical is named by
// its ideograph again, in place: the map keeps its length, so the offsets of
// the file stay right.
void NameIdeographs(QByteArray &pdf, const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    if (!raw.isValid())
        return;
    auto glyphsOf = [&raw](char32_t first, char32_t last) {
        QString text;
        for (char32_t c = first; c <= last; ++c)
            text += QChar(c);
        return raw.glyphIndexesForString(text);
    };
    constexpr char32_t kFirstIdeograph = 0x4E00;
    constexpr char32_t kFirstRadical = 0x2E80;
    QHash<quint32, char32_t> ideographOf;
    const QList<quint32> ideographs = glyphsOf(kFirstIdeograph, 0x9FFF);
    for (qsizetype i = 0; i < ideographs.size(); ++i)
        if (ideographs[i] != 0 && !ideographOf.contains(ideographs[i]))
            ideographOf.insert(ideographs[i], kFirstIdeograph + char32_t(i));
    QHash<uint, uint> named;
    const QList<quint32> radicals = glyphsOf(kFirstRadical, 0x2FDF);
    for (qsizetype i = 0; i < radicals.size(); ++i)
        if (const auto found = ideographOf.constFind(radicals[i]);
            radicals[i] != 0 && found != ideographOf.cend())
            named.insert(kFirstRadical + uint(i), *found);

    for (qsizetype at = pdf.indexOf("begincmap"); at >= 0; at = pdf.indexOf("begincmap", at)) {
        const qsizetype end = pdf.indexOf("endcmap", at);
        if (end < 0)
            break;
        for (at = pdf.indexOf('<', at); at >= 0 && at + 5 < end; at = pdf.indexOf('<', at + 1)) {
            if (pdf[at + 5] != '>')
                continue;
            bool ok = false;
            const uint code = pdf.mid(at + 1, 4).toUInt(&ok, 16);
            if (const auto found = named.constFind(code); ok && found != named.cend())
                pdf.replace(at + 1, 4, QByteArray::number(*found, 16).toUpper());
        }
        at = end;
    }
}

// A paragraph of several lines (a working entry) or a framed block (the
// answers) that would start on one page and end on the next starts the next
// instead, unless it is longer than a page.
void KeepParagraphsWhole(QTextDocument &doc, qreal pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    const auto split = [pageHeight](qreal top, qreal bottom) {
        return bottom - top < pageHeight &&
               std::floor(top / pageHeight) != std::floor((bottom - 1) / pageHeight);
    };
    const auto breakBefore = [](const QTextBlock &block) {
        QTextBlockFormat format = block.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            return false;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        return true;
    };
    QList<QTextBlock> starts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().boolProperty(kSectionStart))
            starts << block;
    // A break moves what follows it, so the rounds go on until no part
    // needs one; each part gets one break at most.
    for (bool moved = true; moved;) {
        moved = false;
        // A section's heading starts the next page rather than stand apart
        // from its answers.
        for (qsizetype index = 0; index < starts.size(); ++index) {
            const int end = index + 1 < starts.size() ? starts[index + 1].position() : INT_MAX;
            for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
                if (frame->firstPosition() < starts[index].position() ||
                    frame->firstPosition() > end || frame->frameFormat().border() <= 0)
                    continue;
                if (split(layout->blockBoundingRect(starts[index]).top(),
                          layout->frameBoundingRect(frame).bottom()))
                    moved = breakBefore(starts[index]) || moved;
                break;
            }
        }
        for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
            const QRectF place = layout->frameBoundingRect(frame);
            QTextFrameFormat format = frame->frameFormat();
            if (format.border() > 0 && split(place.top(), place.bottom()) &&
                !(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                frame->setFrameFormat(format);
                moved = true;
            }
        }
        // A heading goes with the first line under it.
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextBlock next = block.next();
            if (!block.blockFormat().boolProperty(kKeepWithNext) || !next.isValid() ||
                QTextCursor(next).currentFrame() != doc.rootFrame() || !next.layout() ||
                next.layout()->lineCount() == 0)
                continue;
            const QTextLine first = next.layout()->lineAt(0);
            if (split(layout->blockBoundingRect(block).top(),
                      layout->blockBoundingRect(next).top() + first.y() + first.height()) &&
                breakBefore(block)) {
                // The two move together now.
                QTextBlockFormat format = next.blockFormat();
                format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                QTextCursor(next).setBlockFormat(format);
                moved = true;
            }
        }
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *lines = block.layout();
            if (!lines || lines->lineCount() < 2)
                continue;
            layout->blockBoundingRect(block); // laid out up to here
            const QTextLine last = lines->lineAt(lines->lineCount() - 1);
            const qreal top = lines->position().y() + lines->lineAt(0).y();
            const qreal bottom = lines->position().y() + last.y() + last.height();
            if (split(top, bottom))
                moved = breakBefore(block) || moved;
        }
    }
}

} // namespace

namespace {

using FillText = std::function<void(QTextCursor &cursor, PictureObject &pictures)>;
using FooterText = std::function<QString(int page)>;

// Lays the text that `fill` builds out on the device's pages, each with its
// footer.
void PaintPages(const FillText &fill, const FooterText &footer, QPagedPaintDevice &device)
{
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm));
    device.setPageLayout(layout);

    QPainter painter(&device);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The paint rectangle of the painter starts at the margins.
    const QSizeF body(page.width(), page.height() - device.logicalDpiY() * kPointSize * 2 / 72);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    const QFont font = SheetFont();
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setPageSize(body);
    auto *pictures = new PictureObject(body.width(), &doc);
    doc.documentLayout()->registerHandler(kPictureObject, pictures);
    QTextCursor cursor(&doc);
    fill(cursor, *pictures);
    NameFacesOfRuns(doc, font);
    KeepParagraphsWhole(doc, body.height());

    const int pages = std::max(1, doc.pageCount());
    QFont footerFont = font;
    footerFont.setPointSizeF(kPointSize * 0.8);
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        painter.save();
        const QRectF view(0, index * body.height(), body.width(), body.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // A line that only touches the page's edge belongs to the page beside
        // it; drawn here too, it would be outside the clip but still in the
        // page's text.
        context.clip = view.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, body.height(), body.width(), page.height() - body.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, footer(index + 1));
    }
}

QByteArray Pdf(const QString &title, const std::function<void(QPdfWriter &pdf)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setTitle(title);
        pdf.setCreator(QApplication::applicationName());
        paint(pdf);
    }
    QByteArray bytes = buffer.data();
    NameIdeographs(bytes, SheetFont());
    return bytes;
}

} // namespace

void PaintWorksheet(const Worksheet &sheet, QWidget *picture, QPagedPaintDevice &device)
{
    PaintPages(
        [&](QTextCursor &cursor, PictureObject &pictures) {
            FillHead(cursor, sheet.Title(), sheet.HeadLines());
            FillBody(cursor, sheet, picture, pictures);
        },
        [&sheet](int page) { return sheet.Footer(page); }, device);
}

QByteArray WorksheetPdf(const Worksheet &sheet, QWidget *picture)
{
    return Pdf(sheet.Title(), [&](QPdfWriter &pdf) { PaintWorksheet(sheet, picture, pdf); });
}

void PaintLessonSheet(const LessonSheet &lesson, const std::vector<QWidget *> &pictures,
                      QPagedPaintDevice &device)
{
    PaintPages(
        [&](QTextCursor &cursor, PictureObject &objects) {
            FillHead(cursor, lesson.Title(), lesson.HeadLines());
            for (std::size_t index = 0; index < lesson.sections.size(); ++index) {
                AddHeading(cursor, lesson.SectionHeading(index), kPointSize * 1.4);
                QTextBlockFormat start = cursor.blockFormat();
                start.setProperty(kSectionStart, true);
                cursor.setBlockFormat(start);
                FillBody(cursor, lesson.Section(index),
                         index < pictures.size() ? pictures[index] : nullptr, objects);
            }
        },
        [&lesson](int page) { return lesson.Footer(page); }, device);
}

QByteArray LessonSheetPdf(const LessonSheet &lesson, const std::vector<QWidget *> &pictures)
{
    return Pdf(lesson.Title(), [&](QPdfWriter &pdf) { PaintLessonSheet(lesson, pictures, pdf); });
}

} // namespace veltrix::ui

#include "worksheetpages.moc"
