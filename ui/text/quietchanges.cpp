#include "ui/text/quietchanges.h"

#include "ui/text/textarea.h"
#include "ui/text/textareaaccessible.h"

#include <QTimer>

namespace veltrix::ui {
namespace {

using Sci = QsciScintillaBase;

// The notices a quiet text sends: those before a change. The editor sends a
// notice that shares any bit with its mask, and the notice after a change
// also bears the bit of who made it (the user, an undo), so the mask names
// no such bit.
constexpr unsigned long kQuietMask = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;

} // namespace

void QuietChanges::Set(bool on)
{
    on_ = on;
    area_.SendScintilla(Sci::SCI_SETMODEVENTMASK,
                        on ? kQuietMask : static_cast<unsigned long>(Sci::SC_MODEVENTMASKALL));
}

void QuietChanges::Coming(int position, int type, int length)
{
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        // The text comes after the notice: it is read once it is there.
        inserted_.Inserting(position, length);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        inserted_.Deleting(position, length);
        TextAreaAccessible::TellRemoving(&area_, position, long{position} + length);
    } else {
        return;
    }
    if (!pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, &QuietChanges::Handled);
    }
}

void QuietChanges::Handled()
{
    pending_ = false;
    emit Made(inserted_.Take(area_.SendScintilla(Sci::SCI_GETLENGTH)));
}

} // namespace veltrix::ui
