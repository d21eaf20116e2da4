#pragma once

#include "ui/linewidths.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace veltrix::ui {

class TextBuilder;

// A multi-line text area (wrapping at its width, vertical scroll bar, Tab
// moves the focus) whose text is a list of lines, with add-a-line, clear,
// save to and load from a text file. It holds its text as UTF-8 in a gap
// buffer and lays out only what it shows, so lists of millions of lines
// load, show and scroll at once; large loads, saves and fillings run a slice
// at a time (LongWork) and can be cancelled.
class TextArea : public QsciScintilla {
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);
    ~TextArea() override;
    TextArea(const TextArea &) = delete;
    TextArea &operator=(const TextArea &) = delete;

    // The text with '\n' between lines.
    QString Text() const;
    void SetText(const QString &text);
    // The design's text property.
    void setText(const QString &text) override { SetText(text); }

    // Adds lines at the end: `lines` holds each line followed by '\n'. When
    // the text is empty or ends with a line break, the lines follow it, each
    // ended by a break; otherwise a break comes first and the last added line
    // has none.
    void AddLines(QStringView lines);
    void AddLine(const QString &line);

    // Errors are raised as FileError; the text (or the file) stays as it was,
    // also when the user cancels a long save or load.
    void SaveToFile(const QString &path) const;
    void LoadFromFile(const QString &path);

    // The text as UTF-8, valid until the text changes.
    QByteArrayView Utf8() const;
    // The number of lines holding at least one character.
    qsizetype FilledLines() const;

    // Replaces the text, or adds lines by the add-a-line rule, a piece at a
    // time; a filling destroyed before Commit() leaves the old text. Adding
    // to a short text shows the pieces as they come. A replacement, and
    // adding that makes the text large, build the new text apart
    // (TextBuilder), large texts away from the interface thread, and show it
    // at Commit(); the old text stays in sight until then.
    class Filling {
    public:
        enum Mode { Replace, Add };
        Filling(TextArea &area, Mode mode);
        ~Filling();
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

        // Tells that about `bytes` more of UTF-8 text will come: adding
        // that makes the text large builds it apart from the start.
        void Reserve(qsizetype bytes);
        void Append(QStringView text);
        // Shows the new text. Returns false, the old text staying, when
        // `cancellable` and the user cancelled while a large text was put
        // in at the end.
        bool Commit(bool cancellable = false);

    private:
        void BuildApart();
        void Finish();

        TextArea &area_;
        Mode mode_;
        std::unique_ptr<TextBuilder> builder_; // the new text, when built apart
        std::optional<LineWidths> widths_;     // its line widths
        qsizetype oldLength_ = 0;              // Add: where the added text starts
        bool separate_ = false;                // the old text has lines and no break at its end
        bool breakHeld_ = false; // separate_: the last piece's break, added before more text
        bool appended_ = false;
        bool done_ = false;
    };

protected:
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ApplyFont();
    void Modified(int position, int type, const char *text, int length, int linesAdded);
    // Wraps lines at the width when some line may be wider than the area.
    void UpdateWrap();
    void SetWrap(bool wrap);
    void AppendUtf8(QByteArrayView bytes);
    // The text's own settings, for a new text.
    void SetUpDocument();
    // Shows `document` (a reference the caller held) instead of the text,
    // which goes.
    void TakeDocument(void *document);

    // The editor's first document, which its wrapper keeps a note of and
    // expects to find shown when the editor goes.
    void *firstDocument_;
    LineWidths widths_;
    bool filling_ = false;
};

} // namespace veltrix::ui
