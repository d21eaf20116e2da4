#include "ui/textarea.h"

#include "core/textfilereader.h"
#include "core/textfilewriter.h"
#include "ui/longwork.h"

#include <QAccessible>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace veltrix::ui {
namespace {

// The bytes of a file or of the text handled in one piece.
constexpr qint64 kPieceBytes = qint64(1) << 20;
// Larger changes tell screen readers that the text changed, without the text.
constexpr qsizetype kAccessibleTextChange = 1 << 16;
constexpr int kTextMargin = 4;

} // namespace

TextArea::TextArea(QWidget *parent) : QsciScintilla(parent), widths_(font())
{
    SetUpDocument();
    for (int margin = 0; margin < 3; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWrapVisualFlags(WrapFlagNone);
    ApplyFont();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TextArea::Modified);
}

void TextArea::SetUpDocument()
{
    setUtf8(true);
    setEolMode(EolUnix);
}

void TextArea::ApplyFont()
{
    const QFont f = font();
    widths_ = LineWidths(f);
    // The font of the text itself; the area's own font stays inherited.
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, f.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
                  static_cast<long>(QFontInfo(f).pointSizeF() * double{SC_FONT_SIZE_MULTIPLIER}));
    SendScintilla(SCI_STYLESETBOLD, STYLE_DEFAULT, long{f.bold()});
    SendScintilla(SCI_STYLESETITALIC, STYLE_DEFAULT, long{f.italic()});
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, palette().color(QPalette::Text));
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, palette().color(QPalette::Base));
    SendScintilla(SCI_STYLECLEARALL);
    setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
    widths_.Add(Utf8());
    UpdateWrap();
}

void TextArea::changeEvent(QEvent *event)
{
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        ApplyFont();
}

void TextArea::resizeEvent(QResizeEvent *event)
{
    QsciScintilla::resizeEvent(event);
    UpdateWrap();
}

bool TextArea::focusNextPrevChild(bool next)
{
    // The editor keeps Tab for itself; in this area Tab moves the focus.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void TextArea::UpdateWrap()
{
    // The width beside the scroll bar, which always shows: it does not
    // depend on what the wrap mode does to the scroll bars meanwhile.
    const int room =
        contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * kTextMargin;
    const bool wrap = widths_.Widest() > room;
    if (wrap != (wrapMode() != WrapNone))
        SetWrap(wrap);
}

void TextArea::SetWrap(bool wrap)
{
    setWrapMode(wrap ? WrapWord : WrapNone);
    // The wrap mode sets the scroll bars as it sees fit; the vertical one
    // always shows, as it did.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextArea::Modified(int position, int type, const char * /*text*/, int length,
                        int /*linesAdded*/)
{
    if (filling_ || !(type & SC_MOD_INSERTTEXT))
        return;
    // The lines the typed or pasted text touches.
    const long first = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position) +
                                                              static_cast<unsigned long>(length));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last));
    widths_.Add("\n");
    widths_.Add(Utf8().sliced(start, end - start));
    widths_.Add("\n");
    UpdateWrap();
}

QByteArrayView TextArea::Utf8() const
{
    const auto *text = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {text, SendScintilla(SCI_GETLENGTH)};
}

QString TextArea::Text() const
{
    return QString::fromUtf8(Utf8());
}

qsizetype TextArea::FilledLines() const
{
    const QByteArrayView text = Utf8();
    qsizetype count = 0;
    bool lineStart = true;
    for (const char c : text) {
        count += lineStart && c != '\n';
        lineStart = c == '\n';
    }
    return count;
}

void TextArea::AppendUtf8(QByteArrayView bytes)
{
    widths_.Add(bytes);
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

void TextArea::SetText(const QString &text)
{
    Filling filling(*this, Filling::Replace);
    filling.Append(text);
    filling.Commit();
}

void TextArea::AddLines(QStringView lines)
{
    if (lines.isEmpty())
        return;
    Filling filling(*this, Filling::Add);
    filling.Append(lines);
    filling.Commit();
}

void TextArea::AddLine(const QString &line)
{
    AddLines(QString(line + u'\n'));
}

void TextArea::SaveToFile(const QString &path) const
{
    LongWork work(this);
    TextFileWriter file(path);
    const QByteArrayView text = Utf8(); // stays put: the area takes no input meanwhile
    qsizetype at = 0;
    while (at < text.size()) {
        // Whole lines, so that no character is cut.
        qsizetype end = std::min(at + kPieceBytes, text.size());
        if (end < text.size()) {
            const void *lf = std::memchr(text.data() + end, '\n', text.size() - end);
            end = lf ? static_cast<const char *>(lf) - text.data() + 1 : text.size();
        }
        file.Write(QString::fromUtf8(text.sliced(at, end - at)));
        at = end;
        if (!work.Continue(at, text.size()))
            return; // the old file stays as it was
    }
    file.Commit();
}

void TextArea::LoadFromFile(const QString &path)
{
    LongWork work(this);
    TextFileReader file(path);
    Filling filling(*this, Filling::Replace);
    if (!work.Continue(0, file.Size()))
        return;
    filling.Reserve(file.Size()); // most lists are ASCII: as many bytes as in the file
    while (!file.AtEnd()) {
        filling.Append(file.ReadPiece(kPieceBytes));
        if (!work.Continue(file.BytesRead(), file.Size()))
            return; // the old text comes back
    }
    filling.Commit();
}

// ---- Filling ---------------------------------------------------------------

TextArea::Filling::Filling(TextArea &area, Mode mode) : area_(area), mode_(mode)
{
    area_.filling_ = true;
    // Neither a notice per piece nor wrapping while it fills.
    area_.SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    area_.SetWrap(false);
    if (mode == Replace) {
        oldDocument_ = area_.document();
        area_.setDocument(QsciDocument());
        area_.SetUpDocument();
        area_.widths_.Reset();
    } else {
        oldLength_ = area_.Utf8().size();
        separate_ = oldLength_ > 0 && area_.Utf8().back() != '\n';
    }
    area_.SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
}

void TextArea::Filling::Reserve(qsizetype bytes)
{
    area_.SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(area_.Utf8().size() + bytes + 1));
}

void TextArea::Filling::Append(QStringView text)
{
    if (text.isEmpty())
        return;
    if (separate_ && !appended_)
        area_.AppendUtf8("\n");
    area_.AppendUtf8(text.toUtf8());
    appended_ = true;
    endsWithBreak_ = text.back() == u'\n';
}

void TextArea::Filling::Commit()
{
    if (separate_ && appended_ && endsWithBreak_)
        area_.SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(area_.Utf8().size() - 1),
                            1L);
    oldDocument_ = QsciDocument(); // the old text goes
    done_ = true;
    Finish();
}

TextArea::Filling::~Filling()
{
    if (done_)
        return;
    if (mode_ == Replace) {
        area_.setDocument(oldDocument_);
        // Putting a kept document back takes a reference the editor's
        // wrapper took when it was put aside and never gives back.
        area_.SendScintilla(SCI_RELEASEDOCUMENT, 0UL,
                            area_.SendScintillaPtrResult(SCI_GETDOCPOINTER));
        area_.widths_.Add(area_.Utf8());
    } else {
        area_.SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(oldLength_),
                            static_cast<long>(area_.Utf8().size() - oldLength_));
    }
    appended_ = false;
    Finish();
}

void TextArea::Filling::Finish()
{
    area_.SendScintilla(SCI_EMPTYUNDOBUFFER);
    area_.SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    area_.SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MODEVENTMASKALL));
    area_.filling_ = false;
    area_.UpdateWrap();
    if (mode_ == Add && appended_) // the added lines in sight
        area_.SendScintilla(SCI_SETFIRSTVISIBLELINE,
                            static_cast<unsigned long>(area_.SendScintilla(SCI_GETLINECOUNT)));
    if (QAccessible::isActive()) {
        // Screen readers are told that the text changed; the text itself
        // only when it is short.
        const QByteArrayView now = area_.Utf8();
        QAccessibleTextUpdateEvent event(
            &area_, 0, QString(),
            now.size() <= kAccessibleTextChange ? QString::fromUtf8(now) : QString());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace veltrix::ui
