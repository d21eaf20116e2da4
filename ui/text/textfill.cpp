#include "ui/text/textfill.h"

#include "ui/text/textarea.h"
#include "ui/text/textbuilder.h"

namespace veltrix::ui {
namespace {

// Adding that makes the text larger builds it apart instead of in place.
constexpr qsizetype kInPlaceBytes = qsizetype(1) << 20;

} // namespace

TextFill::TextFill(TextArea &area, LineWidths &widths, SciEditor::View view, Mode mode)
    : area_(area), widths_(widths), mode_(mode), oldWidths_(widths), view_(view)
{
    if (mode == Mode::Replace) {
        BuildApart();
        return;
    }
    oldLength_ = area_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    separate_ =
        oldLength_ > 0 && area_.SendScintilla(QsciScintillaBase::SCI_GETCHARAT,
                                              static_cast<unsigned long>(oldLength_ - 1)) != '\n';
}

TextFill::~TextFill() = default;

void TextFill::BuildApart()
{
    auto builder = std::make_unique<TextBuilder>();
    LineWidths widths = widths_;
    if (mode_ == Mode::Replace)
        widths.Reset();
    else // the text so far, the lines added in place with it
        builder->Refer(area_.Utf8());
    builder_ = std::move(builder);
    newWidths_.emplace(std::move(widths));
}

void TextFill::Reserve(qsizetype bytes)
{
    if (!builder_ && area_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) + bytes > kInPlaceBytes)
        BuildApart();
}

void TextFill::Append(QStringView text)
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
    if (!builder_ &&
        area_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) + utf8.size() > kInPlaceBytes)
        BuildApart();
    if (builder_) {
        newWidths_->Add(utf8);
        builder_->Add(utf8);
    } else {
        widths_.Add(utf8);
        area_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()),
                            utf8.constData());
    }
}

std::unique_ptr<SciEditor::Loader> TextFill::Finish(SciEditor &editor, const QWidget *where,
                                                    bool cancellable)
{
    std::unique_ptr<SciEditor::Loader> loader = builder_->Finish(editor, where, cancellable);
    if (loader)
        builder_.reset();
    return loader;
}

void TextFill::Drop()
{
    builder_.reset(); // the text built apart goes
    // The lines added in place go; the text's lines are as wide as they were.
    const long length = area_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (mode_ == Mode::Add && length > oldLength_)
        area_.SendScintilla(QsciScintillaBase::SCI_DELETERANGE,
                            static_cast<unsigned long>(oldLength_), length - oldLength_);
    widths_ = oldWidths_;
}

} // namespace veltrix::ui
