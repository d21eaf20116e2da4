#include "ui/textbuilder.h"

#include "ui/longwork.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <future>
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

// A text up to this size goes into the document on the interface thread.
constexpr qsizetype kAtOnceBytes = qsizetype(1) << 20;
// Above the C library's largest size for blocks of their own (32 MB).
constexpr qsizetype kMappedBytes = qsizetype(64) << 20;
// How long a wait for the worker goes before it looks at the event loop.
constexpr std::chrono::milliseconds kPoll(10);

} // namespace

TextBuilder::TextBuilder(QsciScintillaBase &editor)
    : editor_(editor),
      loader_(reinterpret_cast<ILoader *>( // NOLINT(performance-no-int-to-ptr)
          editor.SendScintilla(QsciScintillaBase::SCI_CREATELOADER, 0UL,
                               long{QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE})))
{
    if (!loader_)
        throw std::bad_alloc();
    // Making a loader also starts the editor's record of the lines it shows
    // afresh, as if a new text were shown (Scintilla 3.10): it would show the
    // first line only. Showing its text anew has it take them all again.
    void *shown = editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETDOCPOINTER);
    editor.SendScintilla(QsciScintillaBase::SCI_ADDREFDOCUMENT, 0UL, shown);
    editor.SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL, shown);
    editor.SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, shown);
}

TextBuilder::~TextBuilder()
{
    if (loader_)
        loader_->Release();
}

void TextBuilder::Add(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return;
    if (!growing_) {
        parts_.append(QByteArray());
        growing_ = true;
    }
    QByteArray &part = parts_.back();
    // Room made in doubling steps ahead of appending, at least a block the
    // C library maps on its own once the part is large: such a block grows
    // in place or is moved by the system without copying, where appending
    // beyond the room would copy the part whole.
    if (part.capacity() - part.size() < utf8.size()) {
        qsizetype room = std::max(2 * part.capacity(), part.size() + utf8.size());
        if (room > kAtOnceBytes)
            room = std::max(room, kMappedBytes);
        part.reserve(room);
    }
    part.append(utf8);
    size_ += utf8.size();
}

void TextBuilder::Refer(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return;
    parts_.append(QByteArray::fromRawData(utf8.data(), utf8.size()));
    growing_ = false;
    size_ += utf8.size();
}

bool TextBuilder::Load()
{
    bool loaded = true;
    for (QByteArray &part : parts_) {
        loaded = loaded && loader_->AddData(part.constData(), part.size()) == 0;
        part = QByteArray();
    }
    return loaded;
}

void *TextBuilder::Finish(bool cancellable)
{
    bool loaded = false;
    bool cancelled = false;
    if (size_ <= kAtOnceBytes) {
        loaded = Load();
    } else {
        // Making room for the text and finding its lines takes a while; the
        // worker alone touches the parts and the document meanwhile. It
        // cannot stop halfway: a cancel waits for it and drops its work.
        std::future<bool> loading = std::async(std::launch::async, [this] { return Load(); });
        LongWork work(&editor_);
        cancelled = !work.Continue(0, 0);
        while (loading.wait_for(kPoll) != std::future_status::ready)
            cancelled = !work.Continue(0, 0) || cancelled;
        loaded = loading.get();
    }
    parts_.clear();
    growing_ = false;
    size_ = 0;
    if (!loaded)
        throw std::bad_alloc();
    if (cancellable && cancelled)
        return nullptr; // the loader, and the document with it, goes with the builder
    void *document = loader_->ConvertToDocument();
    loader_ = nullptr;
    return document;
}

} // namespace veltrix::ui
