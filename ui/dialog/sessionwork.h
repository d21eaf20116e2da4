#pragma once

#include <vector>

namespace veltrix::ui {

class Form;

// The dialogs worked in this session, in the order first used: a dialog
// counts from its first press (also one that faulted). A dialog destroyed
// since is left out.
class SessionWork {
public:
    static void Worked(Form *form);
    static std::vector<Form *> Forms();
    // Forgets them all, as at the start of a session.
    static void Forget();
};

} // namespace veltrix::ui
