#pragma once

#include "core/language.h"

#include <span>

class QWidget;

namespace veltrix::ui {

// One row of a window's caption table: the object name of a control (or of
// the window itself, for its title) and its text in each language.
struct Caption {
    const char *control;
    const char *chinese;
    const char *english;
};

// Sets the texts of the table on `window`, in the table's order: a labelled
// edit box gets its label text, a group box its title, a button, label or
// menu command its text, the window its title.
void ApplyCaptions(QWidget *window, std::span<const Caption> table, UiLanguage language);

} // namespace veltrix::ui
