#include "ui/textarea.h"

#include "core/textfilereader.h"
#include "core/textfilewriter.h"
#include "ui/longwork.h"
#include "ui/textbuilder.h"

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
// Adding that makes the text larger builds it apart instead of in place.
constexpr qsizetype kInPlaceBytes = qsizetype(1) << 20;

} // namespace

TextArea::TextArea(QWidget *parent)
    : QsciScintilla(parent), firstDocument_(SendScintillaPtrResult(SCI_GETDOCPOINTER)),
      widths_(font())
{
    // The text lives in documents of its own, without style bytes.
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, firstDocument_);
    TakeDocument(TextBuilder(*this).Finish());
    for (int margin = 0; margin < 3; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWrapVisualFlags(WrapFlagNone);
    // No notes under lines: a new text need not measure its lines for them.
    setAnnotationDisplay(AnnotationHidden);
    ApplyFont();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TextArea::Modified);
}

TextArea::~TextArea()
{
    if (SendScintillaPtrResult(SCI_GETDOCPOINTER) != firstDocument_)
        SendScintilla(SCI_SETDOCPOINTER, 0UL, firstDocument_);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, firstDocument_);
}

void TextArea::SetUpDocument()
{
    setUtf8(true);
    setEolMode(EolUnix);
}

void TextArea::TakeDocument(void *document)
{
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    SetUpDocument();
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
    if (filling_) // decided once the text is there
        return;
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
    while (!file.AtEnd()) {
        filling.Append(file.ReadPiece(kPieceBytes));
        if (!work.Continue(file.BytesRead(), file.Size()))
            return; // the old text comes back
    }
    filling.Commit(true);
}

// ---- Filling ---------------------------------------------------------------

TextArea::Filling::Filling(TextArea &area, Mode mode) : area_(area), mode_(mode)
{
    if (mode == Replace)
        BuildApart();
    area_.filling_ = true;
    // No notice per piece.
    area_.SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    if (mode == Add) {
        oldLength_ = area_.SendScintilla(SCI_GETLENGTH);
        separate_ = oldLength_ > 0 && area_.Utf8().back() != '\n';
        area_.SetWrap(false); // no wrapping while it fills in sight
    }
    area_.SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
}

void TextArea::Filling::BuildApart()
{
    auto builder = std::make_unique<TextBuilder>(area_);
    LineWidths widths = area_.widths_;
    if (mode_ == Replace)
        widths.Reset();
    else // the text so far, the lines added in place with it
        builder->Refer(area_.Utf8());
    builder_ = std::move(builder);
    widths_.emplace(std::move(widths));
}

void TextArea::Filling::Reserve(qsizetype bytes)
{
    if (!builder_ && area_.SendScintilla(SCI_GETLENGTH) + bytes > kInPlaceBytes)
        BuildApart();
}

void TextArea::Filling::Append(QStringView text)
{
    if (text.isEmpty())
        return;
    // After a last line without a break the lines start on a line of their
    // own, and the last added line has no break: each piece's break waits
    // for more text.
    const bool prefix = separate_ && (!appended_ || breakHeld_);
    if (separate_) {
        breakHeld_ = text.back() == u'\n';
        if (breakHeld_)
            text.chop(1);
    }
    QByteArray utf8 = text.toUtf8();
    if (prefix)
        utf8.prepend('\n');
    appended_ = true;
    if (!builder_ && area_.SendScintilla(SCI_GETLENGTH) + utf8.size() > kInPlaceBytes)
        BuildApart();
    if (builder_) {
        widths_->Add(utf8);
        builder_->Add(utf8);
    } else {
        area_.AppendUtf8(utf8);
    }
}

bool TextArea::Filling::Commit(bool cancellable)
{
    if (builder_) {
        void *document = builder_->Finish(cancellable);
        if (!document)
            return false; // the old text comes back with the filling's end
        builder_.reset();
        area_.SetWrap(false); // wrapped when needed, once it is shown
        area_.TakeDocument(document);
        area_.widths_ = std::move(*widths_);
    }
    done_ = true;
    Finish();
    return true;
}

TextArea::Filling::~Filling()
{
    if (done_)
        return;
    builder_.reset(); // the text built apart goes
    // The lines added in place go.
    const long length = area_.SendScintilla(SCI_GETLENGTH);
    if (mode_ == Add && length > oldLength_)
        area_.SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(oldLength_),
                            length - oldLength_);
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
