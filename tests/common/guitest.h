#pragma once

#include "ui/shell/application.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QWidget;

namespace veltrix::test {

// Catches every message box and question the program asks for while it
// lives, instead of showing it; the questions get `answers` in turn, then Yes.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QList<ui::BoxRequest> boxes;
    QList<ui::Question> questions;
    QList<bool> answers;

    // The text of the only box shown so far ("" when none or several).
    QString OnlyText() const;

private:
    ui::Application::BoxHook previous_;
    ui::Application::QuestionHook previousQuestion_;
};

// Drives a window by the object names of its controls, as a user would.
void SetText(QWidget *window, const char *edit, const QString &text);
QString Text(QWidget *window, const char *edit);
void Click(QWidget *window, const char *button);
// The label text of a labelled edit box, or the text of a button/label/group.
QString Caption(QWidget *window, const char *control);

// The texts of the named edit boxes, in the order given.
QStringList Texts(QWidget *window, std::span<const char *const> edits);
// "EditX=text" split at its first "=".
QPair<QByteArray, QString> SplitAssignment(const QString &assignment);
// Types each "EditX=text" into its box.
void TypeAssignments(QWidget *window, const QStringList &assignments);
// The controls that take the focus by Tab, in their order from the window.
QStringList TabOrder(QWidget *window);
// Runs `body` on the dialog that runs modally next, once its event loop
// turns, and closes the dialog afterwards, also when a check in `body`
// fails. Call it just before what shows the dialog.
void InModal(std::function<void(QWidget *dialog)> body);

// Exact equality, telling the zeros apart and taking NaN as equal to NaN.
bool Same(double a, double b);

// An edit box of a calculator and the value member it is read into.
template <typename Form> struct ValueBox {
    const char *edit;
    double Form::*value;
};

// The texts of the boxes, in the order given.
template <typename Form, std::size_t N>
QStringList Texts(QWidget *window, const ValueBox<Form> (&boxes)[N])
{
    QStringList texts;
    for (const ValueBox<Form> &box : boxes)
        texts << Text(window, box.edit);
    return texts;
}

// The value member of the named box.
template <typename Form, std::size_t N>
double ValueOf(const Form &form, const ValueBox<Form> (&boxes)[N], QStringView edit)
{
    for (const ValueBox<Form> &box : boxes)
        if (edit == QLatin1StringView(box.edit))
            return form.*box.value;
    qFatal("No box %s", qPrintable(edit.toString()));
}

} // namespace veltrix::test
