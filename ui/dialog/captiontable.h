#pragma once

#include "core/base/language.h"

#include <optional>
#include <span>

class QString;
class QWidget;

namespace veltrix::ui {

// One row of a window's caption table: the object name of a control (or of
// the window itself, for its title), its text in each language and, for a
// calculate button, the formula it computes, written with the dialog's
// symbols, and the working template of a press (see Working): the formula
// with the values put in, a step per line.
struct Caption {
    const char *control;
    const char *chinese;
    const char *english;
    const char *formula = nullptr;
    const char *working = nullptr;
};

// Sets the texts of the table on `window`, in the table's order: a labelled
// edit box gets its label text, a group box its title, a button, label or
// menu command its text, the window its title. A row with a formula also
// gives its control the formula as tooltip and accessible description.
void ApplyCaptions(QWidget *window, std::span<const Caption> table, UiLanguage language);

// The tooltip of a formula: the formula with the words around it in the
// language, or in both languages when none is given.
QString FormulaText(const char *formula, std::optional<UiLanguage> language);

// Gives each control of the table that has a formula its tooltip and
// accessible description, leaving its text alone.
void ApplyFormulas(QWidget *window, std::span<const Caption> table,
                   std::optional<UiLanguage> language);

} // namespace veltrix::ui
