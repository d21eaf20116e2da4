#include "ui/text/scieditor.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstddef>
#include <new>

// Scintilla's loader, declared as its ILoader.h of the 3.x line declares it
// (the editor's package does not ship that header): a new document filled
// before any editor shows it. The functions must be these, in this order.
class ILoader {
public:
    virtual int Release() = 0;
    // Returns 0, or a status telling that the memory ran out.
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;
    // The document, with the loader's reference.
    virtual void *ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};

namespace veltrix::ui {
namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kCharacters = Sci::SC_LINECHARACTERINDEX_UTF32;

void KeepLineCharacters(const QsciScintillaBase &editor)
{
    if (!(editor.SendScintilla(Sci::SCI_GETLINECHARACTERINDEX) & kCharacters))
        editor.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, kCharacters);
}

} // namespace

SciEditor::SciEditor(QsciScintillaBase &editor)
    : editor_(editor), firstDocument_(editor.SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER))
{
    editor_.SendScintilla(Sci::SCI_ADDREFDOCUMENT, 0UL, firstDocument_);
}

SciEditor::~SciEditor()
{
    if (editor_.SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER) != firstDocument_)
        editor_.SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, firstDocument_);
    editor_.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, firstDocument_);
}

SciEditor::Loader::~Loader()
{
    if (loader_)
        loader_->Release();
}

bool SciEditor::Loader::Add(const char *data, qsizetype length)
{
    return loader_->AddData(data, length) == 0;
}

SciEditor::View SciEditor::SavedView() const
{
    View view;
    view.top = editor_.SendScintilla(
        Sci::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(editor_.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)));
    view.x = editor_.SendScintilla(Sci::SCI_GETXOFFSET);
    view.anchor = editor_.SendScintilla(Sci::SCI_GETANCHOR);
    view.caret = editor_.SendScintilla(Sci::SCI_GETCURRENTPOS);
    return view;
}

void SciEditor::Restore(const View &view)
{
    editor_.SendScintilla(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(view.caret));
    editor_.SendScintilla(Sci::SCI_SETANCHOR, static_cast<unsigned long>(view.anchor));
    editor_.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE,
                          static_cast<unsigned long>(editor_.SendScintilla(
                              Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(view.top))));
    editor_.SendScintilla(Sci::SCI_SETXOFFSET, static_cast<unsigned long>(view.x));
}

std::unique_ptr<SciEditor::Loader> SciEditor::MakeLoader()
{
    auto *made = reinterpret_cast<ILoader *>( // NOLINT(performance-no-int-to-ptr)
        editor_.SendScintilla(Sci::SCI_CREATELOADER, 0UL,
                              long{Sci::SC_DOCUMENTOPTION_STYLES_NONE}));
    if (!made)
        throw std::bad_alloc();
    std::unique_ptr<Loader> loader(new Loader(made));
    // Making a loader also starts the editor's record of the lines it shows
    // afresh, as if a new text were shown (Scintilla 3.10): it would show the
    // first line only. Showing its text anew has it take them all again, and
    // the text is put back where it was, with its caret and selection.
    const View view = SavedView();
    void *shown = editor_.SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER);
    editor_.SendScintilla(Sci::SCI_ADDREFDOCUMENT, 0UL, shown);
    editor_.SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, shown);
    editor_.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, shown);
    Restore(view);
    return loader;
}

void SciEditor::Show(std::unique_ptr<Loader> loader)
{
    void *document = loader->loader_->ConvertToDocument();
    loader->loader_ = nullptr; // the loader went with its document
    editor_.SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
    editor_.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, document);
}

long SciEditor::OffsetOf(long position, bool ascii) const
{
    position = std::clamp(position, 0L, editor_.SendScintilla(Sci::SCI_GETLENGTH));
    if (ascii)
        return position;
    KeepLineCharacters(editor_);
    const auto line = static_cast<unsigned long>(
        editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const long start = editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    return editor_.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long{kCharacters}) +
           editor_.SendScintilla(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start),
                                 position);
}

long SciEditor::PositionOf(long offset, bool ascii) const
{
    const long length = editor_.SendScintilla(Sci::SCI_GETLENGTH);
    if (ascii)
        return std::clamp(offset, 0L, length);
    if (offset >= OffsetOf(length, false))
        return length;
    if (offset <= 0)
        return 0;
    const auto line = static_cast<unsigned long>(editor_.SendScintilla(
        Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset), long{kCharacters}));
    const long start = editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    return editor_.SendScintilla(
        Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start),
        offset - editor_.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long{kCharacters}));
}

} // namespace veltrix::ui
