#pragma once

#include "ui/text/linewidths.h"
#include "ui/text/scieditor.h"

#include <QStringView>

#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace veltrix::ui {

class TextArea;
class TextBuilder;

// The new text of a text area's filling (see TextArea::Filling): added in
// place, piece by piece, while the text stays small; built apart (a
// TextBuilder) when it replaces the text or makes it large. It keeps what
// puts the area back as it was when the filling is dropped: the old line
// widths, the place in sight and where added lines start.
class TextFill {
public:
    enum class Mode { Replace, Add };

    // `widths` are the area's, which the pieces added in place extend;
    // `view` is where its text is in sight.
    TextFill(TextArea &area, LineWidths &widths, SciEditor::View view, Mode mode);
    ~TextFill();
    TextFill(const TextFill &) = delete;
    TextFill &operator=(const TextFill &) = delete;

    // About `bytes` more of UTF-8 text will come.
    void Reserve(qsizetype bytes);
    void Append(QStringView text);

    bool BuiltApart() const { return builder_ != nullptr; }
    // The text built apart, for the editor to show (with NewWidths());
    // null when `cancellable` and the user cancelled.
    std::unique_ptr<SciEditor::Loader> Finish(SciEditor &editor, const QWidget *where,
                                              bool cancellable);
    LineWidths TakeNewWidths() { return std::move(*newWidths_); }

    // Removes the lines added in place and gives the area its old widths.
    void Drop();
    const SciEditor::View &View() const { return view_; }
    // Lines were added at the end, and are to be put in sight.
    bool AddedLines() const { return mode_ == Mode::Add && appended_; }

private:
    void BuildApart();

    TextArea &area_;
    LineWidths &widths_;
    Mode mode_;
    std::unique_ptr<TextBuilder> builder_; // the new text, when built apart
    std::optional<LineWidths> newWidths_;  // its line widths
    LineWidths oldWidths_;                 // the area's, for a filling dropped
    SciEditor::View view_;                 // where the text was in sight
    long oldLength_ = 0;                   // Add: where the added text starts
    bool separate_ = false;                // the old text has lines and no break at its end
    bool breakHeld_ = false; // separate: the last piece's break, added before more text
    bool appended_ = false;
};

} // namespace veltrix::ui
