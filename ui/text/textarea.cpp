#include "ui/text/textarea.h"

#include "core/files/textfilereader.h"
#include "core/files/textfilewriter.h"
#include "ui/text/longwork.h"
#include "ui/text/textareaaccessible.h"
#include "ui/text/textbuilder.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>

namespace veltrix::ui {
namespace {

// The bytes of a file or of the text handled in one piece.
constexpr qint64 kPieceBytes = qint64(1) << 20;
// Larger changes tell screen readers that the text changed, without the text.
constexpr qsizetype kAccessibleTextChange = 1 << 16;
constexpr int kTextMargin = 4;
// The margins of the editor.
constexpr unsigned long kMargins = 5;
// The marks of lines not read as meant: a sign in a margin of its own and
// an underline.
constexpr unsigned long kMarkMargin = 1;
constexpr int kMarkMarginWidth = 14;
constexpr unsigned long kMarker = 0;
constexpr unsigned long kIndicator = QsciScintillaBase::INDIC_CONTAINER;
const QColor kMarkColour(0xD0, 0x20, 0x20);
// Adding that makes the text larger builds it apart instead of in place.
constexpr qsizetype kInPlaceBytes = qsizetype(1) << 20;
// A text of more lines is not wrapped but scrolls sideways: the editor
// wraps every line of a wrapped text in the background, laying out each in
// some tens of microseconds, which keeps a core busy for a minute and takes
// hundreds of megabytes for a million lines.
constexpr long kWrapLines = 100000;
// A text of more bytes is quiet (SetQuiet()); it is no more below half that.
constexpr long kQuietBytes = long{4} << 20;
// The notices a quiet text sends: those before a change. The editor sends a
// notice that shares any bit with its mask, and the notice after a change
// also bears the bit of who made it (the user, an undo), so the mask names
// no such bit.
constexpr unsigned long kQuietMask =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

} // namespace

// The state of a filling (see Filling), held by the area.
struct TextArea::Fill {
    Fill(Filling::Mode m, const LineWidths &widths, const SciEditor::View &shown)
        : mode(m), oldWidths(widths), view(shown)
    {
    }
    Filling::Mode mode;
    std::unique_ptr<TextBuilder> builder; // the new text, when built apart
    std::optional<LineWidths> newWidths;  // its line widths
    LineWidths oldWidths;                 // the area's, for a filling dropped
    SciEditor::View view;                 // where the text was in sight
    qsizetype oldLength = 0;              // Add: where the added text starts
    bool separate = false;                // the old text has lines and no break at its end
    bool breakHeld = false; // separate: the last piece's break, added before more text
    bool appended = false;
};

TextArea::TextArea(QWidget *parent)
    : QsciScintilla(parent), editor_(*this), widths_(font()), note_(new QLabel(this))
{
    // The text lives in documents of its own, without style bytes.
    editor_.Show(TextBuilder().Finish(editor_, this, false));
    SetUpDocument();
    note_->setObjectName(QStringLiteral("LblUnwrapped"));
    note_->hide();
    for (int margin = 0; margin < 3; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINTYPEN, kMarkMargin, long{SC_MARGIN_SYMBOL});
    SendScintilla(SCI_SETMARGINMASKN, kMarkMargin, long{1L << kMarker});
    SendScintilla(SCI_MARKERDEFINE, kMarker, long{SC_MARK_CIRCLE});
    SendScintilla(SCI_MARKERSETFORE, kMarker, kMarkColour);
    SendScintilla(SCI_MARKERSETBACK, kMarker, kMarkColour);
    SendScintilla(SCI_INDICSETSTYLE, kIndicator, long{INDIC_SQUIGGLE});
    SendScintilla(SCI_INDICSETFORE, kIndicator, kMarkColour);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, long{kTextMargin});
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWrapVisualFlags(WrapFlagNone);
    // No notes under lines: a new text need not measure its lines for them.
    setAnnotationDisplay(AnnotationHidden);
    ApplyFont();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TextArea::Modified);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &TextArea::CaretMoved);
    TextAreaAccessible::Install();
}

TextArea::~TextArea() = default;

void TextArea::SetUpDocument()
{
    setUtf8(true);
    setEolMode(EolUnix);
    SendScintilla(SCI_SETMARGINWIDTHN, kMarkMargin, 0L); // a new text has no marks
}

void TextArea::MarkLines(const std::vector<std::size_t> &lines)
{
    SendScintilla(SCI_MARKERDELETEALL, kMarker);
    SendScintilla(SCI_SETINDICATORCURRENT, kIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    for (const std::size_t line : lines) {
        SendScintilla(SCI_MARKERADD, line, static_cast<long>(kMarker));
        const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start),
                      SendScintilla(SCI_GETLINEENDPOSITION, line) - start);
    }
    SendScintilla(SCI_SETMARGINWIDTHN, kMarkMargin, long{lines.empty() ? 0 : kMarkMarginWidth});
    UpdateWrap();
}

std::vector<std::size_t> TextArea::MarkedLines() const
{
    std::vector<std::size_t> lines;
    for (long line = SendScintilla(SCI_MARKERNEXT, 0UL, long{1L << kMarker}); line >= 0;
         line = SendScintilla(SCI_MARKERNEXT, static_cast<unsigned long>(line + 1),
                              long{1L << kMarker}))
        lines.push_back(static_cast<std::size_t>(line));
    return lines;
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
    if (sideways_)
        PlaceNote();
}

bool TextArea::focusNextPrevChild(bool next)
{
    // The editor keeps Tab for itself; in this area Tab moves the focus.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void TextArea::UpdateWrap()
{
    if (fill_) // decided once the text is there
        return;
    // The width beside the scroll bar, which always shows: it does not
    // depend on what the wrap mode does to the scroll bars meanwhile.
    int room = contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * kTextMargin;
    for (unsigned long margin = 0; margin < kMargins; ++margin)
        room -= static_cast<int>(SendScintilla(SCI_GETMARGINWIDTHN, margin));
    const bool wide = widths_.Widest() > room;
    // The lines of the list: a break at the end starts none.
    const long length = SendScintilla(SCI_GETLENGTH);
    const long lines =
        SendScintilla(SCI_GETLINECOUNT) -
        (length > 0 &&
         SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(length - 1)) == '\n');
    const bool sideways = wide && lines > kWrapLines;
    if (sideways != sideways_)
        SetSideways(sideways);
    const bool wrap = wide && !sideways;
    if (wrap != (wrapMode() != WrapNone))
        SetWrap(wrap);
}

void TextArea::SetWrap(bool wrap)
{
    setWrapMode(wrap ? WrapWord : WrapNone);
    // The wrap mode sets the scroll bars as it sees fit; the vertical one
    // always shows, as it did.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(sideways_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetSideways(bool sideways)
{
    sideways_ = sideways;
    SendScintilla(SCI_SETHSCROLLBAR, static_cast<unsigned long>(sideways));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (sideways)
        SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(widths_.Widest()));
    else
        SendScintilla(SCI_SETXOFFSET, 0UL);
    // The line saying so, below the text, and the same words for screen
    // readers.
    const int noteHeight = sideways ? note_->sizeHint().height() : 0;
    setViewportMargins(0, 0, 0, noteHeight);
    note_->setVisible(sideways);
    PlaceNote();
    Describe();
}

void TextArea::SetDescription(const QString &description)
{
    description_ = description;
    Describe();
}

void TextArea::Describe()
{
    QStringList parts;
    if (!description_.isEmpty())
        parts << description_;
    if (sideways_)
        parts << note_->text();
    setAccessibleDescription(parts.join(u' '));
}

void TextArea::SetUnwrappedNote(const QString &note)
{
    note_->setText(note);
    if (sideways_) {
        setViewportMargins(0, 0, 0, note_->sizeHint().height());
        PlaceNote();
        Describe();
    }
}

void TextArea::PlaceNote()
{
    const QRect inside = contentsRect();
    const int height = note_->sizeHint().height();
    const int bar = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->height() : 0;
    note_->setGeometry(inside.left() + kTextMargin, inside.bottom() + 1 - bar - height,
                       inside.width() - 2 * kTextMargin, height);
}

void TextArea::Modified(int position, int type, const char * /*text*/, int length, int linesAdded)
{
    if (fill_)
        return;
    if (quiet_) {
        ChangeComing(position, type, length);
        return;
    }
    if (!(type & SC_MOD_INSERTTEXT)) {
        if (linesAdded != 0) // fewer lines may wrap again
            UpdateWrap();
        return;
    }
    MeasureLines(position, position + length);
    UpdateWrap();
    if (SendScintilla(SCI_GETLENGTH) > kQuietBytes)
        SetQuiet(true);
}

QByteArrayView TextArea::Bytes(long start, long end) const
{
    // Read where they are: the whole text in one piece would move the
    // editor's gap to its end.
    const auto *bytes = reinterpret_cast<const char *>( // NOLINT(performance-no-int-to-ptr)
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return {bytes, end - start};
}

void TextArea::MeasureLines(long start, long end)
{
    const auto lineOf = [this](long position) {
        return static_cast<unsigned long>(
            SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    };
    widths_.Add("\n");
    widths_.Add(Bytes(SendScintilla(SCI_POSITIONFROMLINE, lineOf(start)),
                      SendScintilla(SCI_GETLINEENDPOSITION, lineOf(end))));
    widths_.Add("\n");
}

void TextArea::ChangeComing(int position, int type, int length)
{
    if (type & SC_MOD_BEFOREINSERT) {
        // The text comes after the notice: it is read once it is there.
        inserted_.Inserting(position, length);
    } else if (type & SC_MOD_BEFOREDELETE) {
        const long cut = long{position} + length;
        inserted_.Deleting(position, length);
        if (QAccessible::isActive()) {
            const QString removed = length <= kAccessibleTextChange
                                        ? QString::fromUtf8(Bytes(position, cut))
                                        : QString();
            QAccessibleTextRemoveEvent event(this, static_cast<int>(OffsetOf(position)), removed);
            QAccessible::updateAccessibility(&event);
        }
    } else {
        return;
    }
    if (!changePending_) {
        changePending_ = true;
        QTimer::singleShot(0, this, &TextArea::ChangeMade);
    }
}

void TextArea::ChangeMade()
{
    changePending_ = false;
    const long length = SendScintilla(SCI_GETLENGTH);
    const std::vector<InsertedRanges::Range> inserted = inserted_.Take(length);
    if (!quiet_ || fill_)
        return;
    for (const auto &[start, end] : inserted) {
        MeasureLines(start, end);
        if (QAccessible::isActive()) {
            const QString text = end - start <= kAccessibleTextChange
                                     ? QString::fromUtf8(Bytes(start, end))
                                     : QString();
            QAccessibleTextInsertEvent event(this, static_cast<int>(OffsetOf(start)), text);
            QAccessible::updateAccessibility(&event);
        }
    }
    UpdateWrap();
    emit textChanged();
    if (length < kQuietBytes / 2)
        SetQuiet(false);
}

void TextArea::SetQuiet(bool quiet)
{
    quiet_ = quiet;
    SendScintilla(SCI_SETMODEVENTMASK,
                  quiet ? kQuietMask : static_cast<unsigned long>(SC_MODEVENTMASKALL));
}

void TextArea::CaretMoved()
{
    if (!QAccessible::isActive())
        return;
    const long offset = OffsetOf(SendScintilla(SCI_GETCURRENTPOS));
    if (offset != caretOffset_) {
        caretOffset_ = offset;
        QAccessibleTextCursorEvent event(this, static_cast<int>(offset));
        QAccessible::updateAccessibility(&event);
    }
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

TextArea::Filling::Filling(TextArea &area, Mode mode) : area_(area)
{
    area_.BeginFill(mode);
}

TextArea::Filling::~Filling()
{
    if (!done_)
        area_.DropFill();
}

void TextArea::Filling::Reserve(qsizetype bytes)
{
    area_.FillReserve(bytes);
}

void TextArea::Filling::Append(QStringView text)
{
    area_.FillAppend(text);
}

bool TextArea::Filling::Commit(bool cancellable)
{
    done_ = area_.CommitFill(cancellable);
    return done_;
}

void TextArea::BeginFill(Filling::Mode mode)
{
    fill_ = std::make_unique<Fill>(mode, widths_, editor_.SavedView());
    // No notice per piece.
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    if (mode == Filling::Replace) {
        BuildApart();
    } else {
        fill_->oldLength = SendScintilla(SCI_GETLENGTH);
        fill_->separate =
            fill_->oldLength > 0 &&
            SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(fill_->oldLength - 1)) != '\n';
        SetWrap(false); // no wrapping while it fills in sight
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
}

void TextArea::BuildApart()
{
    auto builder = std::make_unique<TextBuilder>();
    LineWidths widths = widths_;
    if (fill_->mode == Filling::Replace)
        widths.Reset();
    else // the text so far, the lines added in place with it
        builder->Refer(Utf8());
    fill_->builder = std::move(builder);
    fill_->newWidths.emplace(std::move(widths));
}

void TextArea::FillReserve(qsizetype bytes)
{
    if (!fill_->builder && SendScintilla(SCI_GETLENGTH) + bytes > kInPlaceBytes)
        BuildApart();
}

void TextArea::FillAppend(QStringView text)
{
    if (text.isEmpty())
        return;
    Fill &fill = *fill_;
    // After a last line without a break the lines start on a line of their
    // own, and the last added line has no break: each piece's break waits
    // for more text.
    const bool prefix = fill.separate && (!fill.appended || fill.breakHeld);
    if (fill.separate) {
        fill.breakHeld = text.back() == u'\n';
        if (fill.breakHeld)
            text.chop(1);
    }
    QByteArray utf8 = text.toUtf8();
    if (prefix)
        utf8.prepend('\n');
    fill.appended = true;
    if (!fill.builder && SendScintilla(SCI_GETLENGTH) + utf8.size() > kInPlaceBytes)
        BuildApart();
    if (fill.builder) {
        fill.newWidths->Add(utf8);
        fill.builder->Add(utf8);
    } else {
        widths_.Add(utf8);
        SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.constData());
    }
}

bool TextArea::CommitFill(bool cancellable)
{
    if (fill_->builder) {
        std::unique_ptr<SciEditor::Loader> loader =
            fill_->builder->Finish(editor_, this, cancellable);
        if (!loader)
            return false; // the old text comes back with the filling's end
        fill_->builder.reset();
        SetWrap(false); // wrapped when needed, once it is shown
        editor_.Show(std::move(loader));
        SetUpDocument();
        widths_ = std::move(*fill_->newWidths);
    }
    EndFill(true);
    return true;
}

void TextArea::DropFill()
{
    fill_->builder.reset(); // the text built apart goes
    // The lines added in place go; the text is in sight where it was, its
    // lines as wide as they were.
    const long length = SendScintilla(SCI_GETLENGTH);
    if (fill_->mode == Filling::Add && length > fill_->oldLength)
        SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(fill_->oldLength),
                      length - fill_->oldLength);
    widths_ = fill_->oldWidths;
    const SciEditor::View view = fill_->view;
    EndFill(false);
    editor_.Restore(view);
}

void TextArea::EndFill(bool added)
{
    const bool shownEnd = added && fill_->mode == Filling::Add && fill_->appended;
    fill_.reset();
    // What was added is no step the user undoes; a filling dropped leaves
    // the text, and what can be undone in it, as it was.
    if (added)
        SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SetQuiet(SendScintilla(SCI_GETLENGTH) > kQuietBytes);
    UpdateWrap();
    if (shownEnd) // the added lines in sight
        ShowEnd();
    if (QAccessible::isActive()) {
        // Screen readers are told that the text changed; the text itself
        // only when it is short.
        const bool isShort = SendScintilla(SCI_GETLENGTH) <= kAccessibleTextChange;
        QAccessibleTextUpdateEvent event(this, 0, QString(), isShort ? Text() : QString());
        QAccessible::updateAccessibility(&event);
    }
}

void TextArea::ShowEnd()
{
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(lines()));
}

} // namespace veltrix::ui
