#pragma once

#include <QString>

namespace veltrix::ui {

class TextArea;

// A text area's text to and from a text file, a megabyte at a time with the
// progress shown (LongWork), whole lines to a piece. Errors are raised as
// FileError; the file (or the text) stays as it was, also when the user
// cancels.
void SaveTextArea(const TextArea &area, const QString &path);
void LoadTextArea(TextArea &area, const QString &path);

} // namespace veltrix::ui
