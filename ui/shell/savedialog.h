#pragma once

#include "core/base/language.h"

#include <QString>

QT_BEGIN_NAMESPACE
class QFileDialog;
QT_END_NAMESPACE

namespace veltrix::ui {

// Runs a save dialog until the user cancels or chooses a file that is new or
// may be replaced: before an existing file is replaced the user is asked, in
// `language`, and answering No shows the dialog again. Returns the chosen
// path; empty when the user cancels.
QString ChooseFileToSave(QFileDialog &dialog, UiLanguage language);

} // namespace veltrix::ui
