#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace veltrix::ui {

enum class BoxIcon { None, Warning, Critical };

// A message box as the program asks for it: text, caption, icon, one OK.
struct BoxRequest {
    QString text;
    QString caption;
    BoxIcon icon = BoxIcon::None;
};

// A question with two answers, in the language of the window that asks.
struct Question {
    QString text;
    QString caption;
    QString yes;
    QString no;
};

// What the program expects of its application object: its title, the one
// error display, message boxes, and the number separator of the user's locale.
class Application {
public:
    static QString Title();

    // The program's icon, at every size it is drawn in.
    static QIcon Icon();
    // Gives every window the program's icon (before the first shows).
    static void SetWindowIcon();

    // Sets the fonts, the style and the domain-error box, and starts reading
    // the icon's pictures. Call once after the QApplication exists.
    static void Initialise();

    // The error display: critical box captioned with the title, one OK, the
    // message ended by "." unless it ends in "." or a character of lower code.
    static void ShowError(const QString &message);
    // The box the next error's message is about: once the message is
    // closed, the box has the focus with its text selected, so that the user
    // can correct it at once. Null for a message about no box.
    static void SetErrorBox(QLineEdit *box);
    // The text of the box a math function's domain error shows.
    static QString DomainErrorText(const char *function);
    static QString ErrorText(const QString &message);

    // A message box modal for the whole application.
    static void MessageBox(const BoxRequest &request);
    // How many boxes have been asked for so far (shown or given to the hook).
    static unsigned BoxesAsked();

    // Replaces every box by a call of the hook (for tests); returns the old one.
    using BoxHook = std::function<void(const BoxRequest &)>;
    static BoxHook SetBoxHook(BoxHook hook);

    // Asks a question in a box modal for the whole application, No being the
    // default and Escape; true when the user answers Yes.
    static bool Ask(const Question &question);

    // Replaces every question by a call of the hook, which gives the answer
    // (for tests); returns the old one.
    using QuestionHook = std::function<bool(const Question &)>;
    static QuestionHook SetQuestionHook(QuestionHook hook);

    // Help on a topic, asked for from a window (F1 in a dialog asks for the
    // dialog's object name); the main window says how help is shown. Without
    // a handler nothing happens.
    using HelpHandler = std::function<void(const QString &topic, QWidget *from)>;
    static void SetHelpHandler(HelpHandler handler);
    static void ShowHelp(const QString &topic, QWidget *from);

    // The decimal separator of FormatValue/ParseValue: the locale's, "." if none.
    static QChar DecimalSeparator();

    // Runs one event handler: every error it raises is shown by the error
    // display and goes no further, so nothing unwinds through Qt.
    static void RunHandler(const std::function<void()> &handler) noexcept;
};

} // namespace veltrix::ui
