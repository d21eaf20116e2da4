#include "ui/text/textbuilder.h"

#include "ui/text/longwork.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <new>

namespace veltrix::ui {
namespace {

// A text up to this size goes into the document on the interface thread.
constexpr qsizetype kAtOnceBytes = qsizetype(1) << 20;
// Above the C library's largest size for blocks of their own (32 MB).
constexpr qsizetype kMappedBytes = qsizetype(64) << 20;
// How long a wait for the worker goes before it looks at the event loop.
constexpr std::chrono::milliseconds kPoll(10);

} // namespace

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

std::unique_ptr<SciEditor::Loader> TextBuilder::Finish(SciEditor &editor, const QWidget *where,
                                                       bool cancellable)
{
    std::unique_ptr<SciEditor::Loader> loader = editor.MakeLoader();
    const auto load = [this, &loader] {
        bool loaded = true;
        for (QByteArray &part : parts_) {
            loaded = loaded && loader->Add(part.constData(), part.size());
            part = QByteArray();
        }
        return loaded;
    };
    bool loaded = false;
    bool cancelled = false;
    if (size_ <= kAtOnceBytes) {
        loaded = load();
    } else {
        // Making room for the text and finding its lines takes a while; the
        // worker alone touches the parts and the document meanwhile. It
        // cannot stop halfway: a cancel waits for it and drops its work.
        std::future<bool> loading = std::async(std::launch::async, load);
        LongWork work(where);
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
        return nullptr; // the document goes with its loader
    return loader;
}

} // namespace veltrix::ui
