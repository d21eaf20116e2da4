#pragma once

#include <QtGlobal>

#include <memory>

class QsciScintillaBase;
class ILoader;

namespace veltrix::ui {

// What the text area needs from its editor beyond the editor's messages, in
// one place: documents filled through the editor's loader apart from what it
// shows, a document shown in place of another, and the first document kept
// until the editor goes.
class SciEditor {
public:
    explicit SciEditor(QsciScintillaBase &editor);
    // Shows the editor's first document again: its wrapper expects to find
    // it shown when the editor goes.
    ~SciEditor();
    SciEditor(const SciEditor &) = delete;
    SciEditor &operator=(const SciEditor &) = delete;

    // A new document, without style bytes, filled before any editor shows
    // it. Add() touches the new document only, so it may run on a worker
    // thread while the editor goes on.
    class Loader {
    public:
        ~Loader(); // a document not shown goes
        Loader(const Loader &) = delete;
        Loader &operator=(const Loader &) = delete;
        // Adds UTF-8 text at the end; false when the memory ran out.
        bool Add(const char *data, qsizetype length);

    private:
        friend class SciEditor;
        explicit Loader(ILoader *loader) : loader_(loader) {}
        ILoader *loader_;
    };

    // Where the shown text is: its first line in sight, how far it is
    // scrolled sideways, its caret and selection.
    struct View {
        long top = 0, x = 0, anchor = 0, caret = 0;
    };
    View SavedView() const;
    // Puts the shown text back where `view` tells, without scrolling to the
    // caret.
    void Restore(const View &view);

    // Making a loader starts the editor's record of the lines it shows
    // afresh; the shown text keeps its place, caret and selection.
    std::unique_ptr<Loader> MakeLoader();
    // Shows the loader's document in place of the shown one, which goes.
    void Show(std::unique_ptr<Loader> loader);

    // Character offsets (as screen readers count them) of byte positions in
    // the shown text, and back, without walking the text from its start as
    // the editor's own screen-reader support does. `ascii` tells that the
    // text is all ASCII, where the two are the same; otherwise the editor's
    // record of where each line starts in characters is made on first use
    // and kept up with the text.
    long OffsetOf(long position, bool ascii) const;
    long PositionOf(long offset, bool ascii) const;

private:
    QsciScintillaBase &editor_;
    void *firstDocument_;
};

} // namespace veltrix::ui
