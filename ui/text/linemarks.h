#pragma once

#include <cstddef>
#include <vector>

class QsciScintillaBase;

namespace veltrix::ui {

// The marks of a text area's lines that were not read as meant: a sign in a
// margin of its own beside the text and a wavy underline.
class LineMarks {
public:
    explicit LineMarks(QsciScintillaBase &editor) : editor_(editor) {}

    // The look of the marks, once for the editor.
    void Define();
    // Marks the lines (counted from 0); the marks before go. The margin
    // shows only while some line is marked.
    void Set(const std::vector<std::size_t> &lines);
    std::vector<std::size_t> Lines() const;
    // A new text has no marks: the margin goes.
    void HideMargin();

private:
    QsciScintillaBase &editor_;
};

} // namespace veltrix::ui
