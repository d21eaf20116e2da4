#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

class QsciScintillaBase;
class ILoader;

namespace veltrix::ui {

// Builds a new text for an editor apart from what it shows: a document of
// Scintilla's own, without style bytes, made through its loader. The pieces
// are gathered first and the document takes them all at once, so that it
// makes room for its text once instead of copying it whole each time it
// grows. A large text goes into the document on a worker thread, which
// touches nothing but the new document while the event loop turns; the
// editor and its windows stay on the interface thread.
class TextBuilder {
public:
    explicit TextBuilder(QsciScintillaBase &editor);
    // A text not taken by Finish() is dropped.
    ~TextBuilder();
    TextBuilder(const TextBuilder &) = delete;
    TextBuilder &operator=(const TextBuilder &) = delete;

    // Adds UTF-8 text at the end, copied.
    void Add(QByteArrayView utf8);
    // Adds UTF-8 text at the end without copying it: its bytes must stay as
    // they are until Finish() has returned.
    void Refer(QByteArrayView utf8);

    // Puts the text into the document, the event loop turning meanwhile
    // (LongWork) when that takes long, and gives the document with one
    // reference held for the caller. Throws std::bad_alloc when the memory
    // ran out. When `cancellable` and the user cancels meanwhile, the
    // document is dropped once the worker is done and the result is null.
    void *Finish(bool cancellable = false);

private:
    bool Load();

    QsciScintillaBase &editor_;
    ILoader *loader_;
    QList<QByteArray> parts_; // the text, in order; the last one may grow
    bool growing_ = false;    // the last part is a copy that takes more text
    qsizetype size_ = 0;
};

} // namespace veltrix::ui
