#pragma once

#include "app/forms.h"
#include "core/files/settingslocation.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace veltrix {

// Owns every window of the program, created once in the fixed order and
// destroyed together at the end.
class Windows {
public:
    Windows() = default;
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;
    ~Windows();

    // Creates the windows in their order; the main window reads and writes
    // the settings files `settings` names. An error leaves the later windows
    // uncreated.
    void CreateAll(const SettingsLocation &settings);

    Forms &forms() { return forms_; }

private:
    template <typename T, typename... Args> T *Create(Args &&...args);

    Forms forms_;
    std::vector<std::unique_ptr<QWidget>> owned_;
};

// The whole program: start-up, the event loop, exit code 0. `rule` says
// where the settings are kept: a portable copy or a packaged program.
int RunApplication(int argc, char **argv, SettingsRule rule);

} // namespace veltrix
