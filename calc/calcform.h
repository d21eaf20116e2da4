#pragma once

#include "core/pictures/known.h"
#include "core/solve/solver.h"
#include "core/values/precision.h"
#include "ui/dialog/form.h"

#include <QMap>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace veltrix {

struct Unit;
class SolveBar;

namespace ui {
class LabeledEdit;
}

// Base of the calculators that show their quantities in edit boxes: each
// quantity is a double member bound to its edit box, and ReadEdits and
// WriteEdits walk those bindings in the dialog's own orders.
class CalcForm : public ui::Form {
    Q_OBJECT
public:
    using ui::Form::Form;

    // For each box in the reading order: its whole text read as a value of
    // the box's unit (a plain number exactly as ever, or units and
    // arithmetic), stored into its value. The first bad box stops it; the
    // values before it keep their new numbers. In a press, each box whose
    // text was not a plain number adds how it was read to the working.
    void ReadEdits();
    // Whether a ReadEdits() has read every box: until then the values hold
    // no number of the user's (a dialog without start values holds 0).
    bool ReadAll() const { return readAll_; }
    // For each value in the writing order: FormatValue into its box; then
    // the graph panel, if shown, is drawn from the values.
    void WriteEdits();

    // The working names a value by its box's name without "Edit": V0 for
    // EditV0.
    std::optional<double> WorkingValue(QStringView name) const override;
    // How precisely a box's value is known: as its text gives it where the
    // user wrote the text (keys, paste, drop or a screen reader's set text:
    // whatever changed it while the program was not writing), as the press
    // that wrote the box derived it, exact for start values and what follows
    // from them alone.
    Precision WorkingPrecision(QStringView name) const override;
    // The label of the box the last ReadEdits() stopped at, unless its
    // message names the box already.
    BiText BadBoxText() const override;
    const QWidget *BadBox() const override;

    // Tells each box that holds units or arithmetic again, in the dialog's
    // language, what it will read (its tooltip and accessible description);
    // the Clear and Solve buttons take the language too.
    void RefreshReadings();

    // Empties every number box (an empty box is an unknown); a box whose
    // start value counts as given (g) gets that value back. The working
    // stays.
    void BtnClearClick();
    // Finds every quantity that the boxes the user wrote decide, writes it,
    // and empties the boxes they leave unknown; the chain goes into the
    // working.
    void BtnSolveClick();

protected:
    // The press of a button that computes one value by one formula: reads
    // the boxes, computes `target` with the working's one step, writes the
    // boxes.
    void Compute(const QAbstractButton *button, double &target,
                 const std::function<double()> &formula);
    // Stores a press's result into the value of a box and ends the working's
    // step with it: the box then has the precision the step derived.
    void SetResult(Working &working, double &value, double result);
    // Stores a press's result into the value of a box with the precision it
    // was derived with (exact for A = 0 where V = V0).
    void SetDerived(double &value, double result, const Precision &precision);
    // The unit of a box's value, as the working's answers write it.
    QString UnitOf(const double &value) const;
    // Whether the box of `a` holds the user's value (see Box::given), changed
    // later than the box of `b`, or `b` holds none.
    bool TypedLater(const double &a, const double &b) const;
    // The boxes that the user gave or that a press (a calculate button or
    // Solve) computed, for the pictures to mark: not those that still hold
    // their start value (or hold it again after Clear), nor empty ones.
    graph::Known KnownBoxes() const;

    // A row of the dialog's value table: the box, its value and the unit of
    // its number ("m/s", "rad", "°": see BoxUnit).
    struct Binding {
        ui::LabeledEdit *edit;
        double *value;
        const char *unit = nullptr;
    };

    // The reading order, whose rows name the units; the writing order is
    // the same unless given.
    // A calculator that has a graph button and relations to solve also gets
    // the Clear and Solve buttons beside it.
    void BindValues(std::initializer_list<Binding> readOrder,
                    std::initializer_list<Binding> writeOrder = {});

    // Boxes that hold one angle in degrees and in radians, by the names of
    // their values: a press that used one of them while the two disagree
    // says in its working which one it used.
    struct AnglePair {
        const char *degrees;
        const char *radians;
    };
    void PairAngles(std::initializer_list<AnglePair> pairs) { anglePairs_.assign(pairs); }
    // Whether a press takes the angle of the radians box of `radians` from
    // the degrees box of its pair: where the user changed that one later.
    bool InDegrees(const double &radians) const;
    // Whether a picture labels the angle of `radians` in degrees: where the
    // degrees box holds a value the user gave or a press found, unless the
    // user typed the radians later. Learners read degrees.
    bool LabelledInDegrees(const double &radians) const;
    // After a press that took the angle from the degrees: writes the radians
    // box of `radians` to match, known as precisely as the degrees.
    void MatchRadians(double &radians);

    void FinishWorking(Working &working) override;
    // Each result line of a box: "V = 26 m/s" with its ≈ answer, in short
    // or the whole line with the unit put after the result.
    QString SpokenResult(const QStringList &lines, bool withWorking,
                         UiLanguage language) const override;
    // Each result line of a box as its answer: "V ≈ 26 m/s · Xt ≈ 1.2 × 10² m".
    QString AnswerText(const QStringList &lines, UiLanguage language) const override;

    UiLanguage Language() const;

    // The worksheet's givens (the user's boxes, as typed) and answers (the
    // boxes a press computed), in the reading order.
    void FillWorksheet(Worksheet &sheet) const override;

private:
    struct Box {
        ui::LabeledEdit *edit;
        double *value;
        const Unit *unit;
        Precision precision;          // of the value
        bool given = false;           // the user wrote it, and no press has computed it since
        bool typedSinceWrite = false; // changed by the user since the program last wrote it
        bool start = true;            // still the dialog's start value
        unsigned typedAt = 0;         // when the user last changed it (a count of changes)
        double startValue = 0;
        bool userAtRead = false;      // the last reading read a box of the user's
        std::optional<double> before; // what this press replaced by MatchRadians
        QString typed;                // the user's last text, which a press may rewrite
    };

    // Reads one box into its value, as ReadEdits does.
    void ReadBox(Box &box);
    void UserChanged(Box &box);
    // Writes a text into a box as the program's own.
    void WriteBox(Box &box, const QString &text);
    const AnglePair *PairOfRadians(const Box &box) const;
    // The user's non-empty boxes and the start values that count as given.
    solve::Values ReadGivens(const solve::System &system);
    // Stores and writes what a Solve found and empties what it left unknown.
    void WriteSolved(const solve::Outcome &outcome, const solve::Solver &solver,
                     const solve::System &system);
    Box *BoxNamed(QStringView name);

    // What the box will read, or why not; empty for a plain number.
    QString Reading(const Box &box) const;
    void ShowReading(const Box &box) const;
    // Whether the box of that value held a text of the user's when the last
    // ReadEdits() read it.
    bool TypedAtRead(QStringView name) const;
    // A message about a box, its label before it, in both languages; what()
    // is the one in the dialog's language.
    [[noreturn]] void FailAt(const Box &box, const BiText &message) const;
    QString Name(const Box &box) const;
    Box *BoxOf(const double &value);
    const Box *BoxOf(const double &value) const;
    // A line of the working that ends with the value its box shows now, in
    // parts: the box's name, the value, the answer after it (" ≈ …"), the
    // box's unit as answers write it, and where the value starts.
    struct ResultLine {
        QStringView name;
        QStringView value;
        QStringView answer;
        QString unit;
        qsizetype valueAt = 0;
    };
    std::optional<ResultLine> ReadResultLine(const QString &line) const;
    // Such a line said with the box's unit; empty for any other line.
    QString SpokenLine(const QString &line, bool withWorking, UiLanguage language) const;

    std::vector<Box> boxes_; // in the reading order
    std::vector<Binding> writeOrder_;
    std::vector<AnglePair> anglePairs_;
    SolveBar *solveBar_ = nullptr;
    unsigned changes_ = 0; // of boxes by the user
    // Said right after a Solve's result for a box: the other of two values,
    // by the box's name.
    QMap<QString, QString> spokenToo_;
    const ui::LabeledEdit *badEdit_ = nullptr;
    bool badNamed_ = false;
    bool writing_ = false; // within WriteEdits()
    bool readAll_ = false;
};

} // namespace veltrix
