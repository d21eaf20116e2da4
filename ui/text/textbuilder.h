#pragma once

#include "ui/text/scieditor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <memory>

class QWidget;

namespace veltrix::ui {

// Builds a new text for an editor apart from what it shows: the pieces are
// gathered first and a document made by the editor's loader takes them all
// at once, so that it makes room for its text once instead of copying it
// whole each time it grows. A large text goes into the document on a worker
// thread, which touches nothing but the new document while the event loop
// turns; the editor and its windows stay on the interface thread.
class TextBuilder {
public:
    TextBuilder() = default;
    TextBuilder(const TextBuilder &) = delete;
    TextBuilder &operator=(const TextBuilder &) = delete;

    // Adds UTF-8 text at the end, copied.
    void Add(QByteArrayView utf8);
    // Adds UTF-8 text at the end without copying it: its bytes must stay as
    // they are until Finish() has returned.
    void Refer(QByteArrayView utf8);

    // Puts the text into a new document of `editor`, the event loop turning
    // meanwhile (LongWork over `where`) when that takes long, and gives it
    // to be shown. Throws std::bad_alloc when the memory ran out. When
    // `cancellable` and the user cancels meanwhile, the document is dropped
    // once the worker is done and the result is null. The pieces go either
    // way.
    std::unique_ptr<SciEditor::Loader> Finish(SciEditor &editor, const QWidget *where,
                                              bool cancellable);

private:
    QList<QByteArray> parts_; // the text, in order; the last one may grow
    bool growing_ = false;    // the last part is a copy that takes more text
    qsizetype size_ = 0;
};

} // namespace veltrix::ui
