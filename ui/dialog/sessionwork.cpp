/*
 * Keeps one list of the dialogs worked in, each once and in order of first use, shared by the
 * whole program.
 */
#include "ui/dialog/sessionwork.h"

#include "ui/dialog/form.h"

#include <QList>
#include <QPointer>

namespace veltrix::ui {
namespace {

QList<QPointer<Form>> &List()
{
    static QList<QPointer<Form>> forms;
    return forms;
}

} // namespace

void SessionWork::Worked(Form *form)
{
    if (!List().contains(form))
        List().append(form);
}

std::vector<Form *> SessionWork::Forms()
{
    std::vector<Form *> forms;
    // A QPointer turns null when its dialog is destroyed.
    for (const QPointer<Form> &form : List())
        if (form)
            forms.push_back(form);
    return forms;
}

void SessionWork::Forget()
{
    List().clear();
}

} // namespace veltrix::ui
