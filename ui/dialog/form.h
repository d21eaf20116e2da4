#pragma once

#include "core/base/bitext.h"
#include "core/base/language.h"
#include "core/values/precision.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphtoggle.h"

#include <QDialog>
#include <QGroupBox>
#include <QHash>

#include <functional>
#include <optional>
#include <span>

QT_BEGIN_NAMESPACE
class QAbstractButton;
QT_END_NAMESPACE

namespace veltrix {
class Working;
}

namespace veltrix::ui {

// Base of every dialog: a fixed frame without a minimise box (resizable and
// maximisable only while its graph panel shows), centred on the desktop when shown, modal showing,
// and FormShow() at every showing, after which the box that has the focus has its text selected.
// Escape does not close it (it says how to close instead), and no button becomes the default by
// itself, so Enter closes nothing either: Enter presses the focused button, except the close
// button. While a screen reader is on, Tab follows the layout (see LayoutTabOrder). F1 asks the
// application for the help on the dialog (its object name is the topic).
class Form : public QDialog {
    Q_OBJECT
public:
    // Where a group box's style draws its title, in the group's coordinates.
    static QRect GroupTitleRect(const QGroupBox *group);
    explicit Form(QWidget *parent = nullptr);

    // Shows the dialog modally and returns when it closes.
    int ShowModal();

    // The dialog's "图示"/"Graph" button and panel; null when it has none.
    GraphToggle *Graph() const { return graph_; }

protected:
    // Call at the end of the constructor, after the design is built: moves
    // a group box's controls below its title where the title's font needs
    // it, fixes the client size, gives the buttons the pictures their design names and
    // switches every push button's auto-default off.
    void FinishDesign();

    virtual void FormShow() {}

    // Gives the dialog the graph button, at the right end of the title row of
    // `group` (where the designs leave room), and a panel of the given width
    // drawn by `draw`. Call after FinishDesign().
    void SetUpGraph(const QWidget *group, int panelWidth, GraphToggle::Draw draw);
    // The same with the button at the given place of the dialog.
    void SetUpGraph(QRect buttonPlace, int panelWidth, GraphToggle::Draw draw);
    // Draws the panel again when it shows: after each press that succeeded.
    void RedrawGraph();
    // The language of the panel.
    void SetGraphLanguage(UiLanguage language);

    // The table whose rows give the calculate buttons their working
    // templates (the caption table, or a table of formulas).
    void SetWorkingTable(std::span<const Caption> table) { workingTable_ = table; }
    // Runs a calculate press of `button`: `body` does the press and writes
    // its working, from the template of the button's row, step by step. The
    // working is added to the dialog's list when the press ends, also when it
    // faults: then its last line ends with the message the user saw, and the
    // fault goes on to the error display as before.
    void Press(const QAbstractButton *button, const std::function<void(Working &)> &body);
    // The same with a working of the caller's (a press whose steps are
    // known only as it goes).
    void Press(const QAbstractButton *button, Working working,
               const std::function<void(Working &)> &body);
    // The parts of a press, for presses that do more than compute: the
    // working of a press of `button`; adding it, headed by the button's
    // caption in each language.
    Working StartWorking(const QAbstractButton *button) const;
    // Adding it also shows its answer in the panel's answer line: the
    // results of a press that went through, the line the working ended with
    // (the fault's message) for one that failed.
    void AddWorking(const QAbstractButton *button, const Working &working, bool failed = false);
    // The value a working template names; none here.
    virtual std::optional<double> WorkingValue(QStringView name) const;
    // How precisely such a value is known; exact here.
    virtual Precision WorkingPrecision(QStringView /*name*/) const { return Precision::Exact(); }
    // Called at the end of a press that went through, to add notes to its
    // working.
    virtual void FinishWorking(Working & /*working*/) {}
    // The working of the press that runs; null between presses.
    Working *CurrentWorking() const { return current_; }
    // Tells screen readers (see Announcer) the result of a press that went
    // through, from the lines of its working, while a button of the dialog
    // has the focus; nothing when the press showed a box
    // (Application::BoxesAsked() is no longer `boxesBefore`), which has told it.
    void SayResult(const Working &working, unsigned boxesBefore) const;
    // What they hear, from the lines of the working in `language`: the whole
    // result line when the panel shows the working (`withWorking`), else the
    // result in short; here the last line.
    virtual QString SpokenResult(const QStringList &lines, bool withWorking,
                                 UiLanguage language) const;
    // What the answer line shows of a press that went through, from the
    // lines of its working in `language`: its results with their answers
    // ("V ≈ 26 m/s · Xt ≈ 1.2 × 10² m"); here the result as said in short.
    virtual QString AnswerText(const QStringList &lines, UiLanguage language) const;
    // For a text that is not a number: the words naming its box, put before
    // the message.
    virtual BiText BadBoxText() const { return {}; }
    // The box whose text a press could not read; null when none.
    virtual const QWidget *BadBox() const { return nullptr; }
    // The text of a control (a box's label, a button's caption without its
    // access-key marks) in each language: as it shows in the dialog's
    // language of the moment, and as the caption table gives it in the
    // other (as it shows, where the table has none).
    BiText CaptionOf(const QWidget *control) const;
    // The text of a control the dialog adds beyond its design, in each
    // language, for CaptionOf.
    void SetCaption(const QWidget *control, const BiText &text) { added_[control] = text; }
    // Puts the dialog's boxes on its worksheet: each labelled edit box, in
    // the design's order, with its label and its text as shown.
    virtual void FillWorksheet(Worksheet &sheet) const;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SelectFirstBox();
    // Makes room below each group box's title for the font it is drawn in.
    void ClearGroupTitles();

    GraphToggle *graph_ = nullptr;
    std::span<const Caption> workingTable_;
    Working *current_ = nullptr;
    QHash<const QWidget *, BiText> added_;
};

} // namespace veltrix::ui
