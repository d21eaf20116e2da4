#pragma once

#include "ui/linewidths.h"

#include <Qsci/qscidocument.h>
#include <Qsci/qsciscintilla.h>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace veltrix::ui {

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
    // time. The area shows the pieces as they come; a filling destroyed
    // before Commit() puts the old text back. Replacing fills a new text
    // (document) and keeps the old one aside until then.
    class Filling {
    public:
        enum Mode { Replace, Add };
        Filling(TextArea &area, Mode mode);
        ~Filling();
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

        // Makes room at once for about `bytes` more of UTF-8 text, instead
        // of growing a step at a time.
        void Reserve(qsizetype bytes);
        void Append(QStringView text);
        void Commit();

    private:
        void Finish();

        TextArea &area_;
        Mode mode_;
        QsciDocument oldDocument_; // Replace: the old text, kept aside whole
        qsizetype oldLength_ = 0;  // Add: where the added text starts
        bool separate_ = false;    // the old text has lines and no break at its end
        bool appended_ = false;
        bool endsWithBreak_ = false;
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

    LineWidths widths_;
    bool filling_ = false;
};

} // namespace veltrix::ui
