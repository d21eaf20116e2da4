/*
 * Ties a calculator's double members to its edit boxes and carries numbers both ways: texts are
 * parsed into the members, a press computes on them, and the results are formatted back. One table
 * of boxes, set up by BindValues, also records where each number came from: typed by the user,
 * computed by a press, or still the start value. The reading, solving, picture and worksheet code
 * decides from those marks. The textChanged handler tells the user's edits from the program's by
 * the writing_ flag, so program writes must happen while it is set. A calculate press reads,
 * computes and writes in that order; a Solve press reads only the givens, hands them to the solver
 * and writes back what it found.
 */
#include "calc/calcform.h"

#include "calc/solvebar.h"
#include "core/number/ext.h"
#include "core/number/numbertext.h"
#include "core/solve/solveworking.h"
#include "core/solve/systems.h"
#include "core/values/units.h"
#include "core/values/valuereader.h"
#include "core/work/spokenanswer.h"
#include "core/work/working.h"
#include "core/work/worksheet.h"
#include "ui/dialog/labelededit.h"
#include "ui/panel/graphtoggle.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QPushButton>

#include <QScopeGuard>

#include <cstring>

namespace veltrix {
namespace {

// A number with the unit of its box: "20 m/s", "30°".
QString WithUnit(const QString &number, const Unit &unit)
{
    const QString symbol = QString::fromUtf8(unit.symbol);
    return std::strcmp(unit.symbol, "°") == 0 ? number + symbol : number + u' ' + symbol;
}

} // namespace

// Needs the object name already set and the graph button, if any, already made, since both decide
// whether the Solve buttons appear. Call it once per dialog: a second call would connect the same
// edits again, and each user change would then be handled twice. The bindings hold plain pointers
// to the edits and the doubles, so these must live as long as the form reacts to changes.
void CalcForm::BindValues(std::initializer_list<Binding> readOrder,
                          std::initializer_list<Binding> writeOrder)
{
    boxes_.clear();
    for (const Binding &b : readOrder) {
        if (!b.unit)
            qFatal("The value table of %s names no unit for %s", qPrintable(objectName()),
                   qPrintable(b.edit->objectName()));
        // The design's text is the program's own, as a start value is.
        Box box{};
        box.edit = b.edit;
        box.value = b.value;
        box.unit = &BoxUnit(b.unit);
        boxes_.push_back(box);
    }
    writeOrder_.assign(writeOrder.size() ? writeOrder : readOrder);
    // The handler captures the index, not a reference to the loop's element, and looks the box up
    // when the signal comes. Any later code that reorders or shortens boxes_ would make these
    // indexes point at the wrong box.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        connect(boxes_[i].edit, &QLineEdit::textChanged, this, [this, i] {
            // Runs for the program's writes too: with writing_ set the reading is empty, so a hint
            // about the user's earlier text disappears.
            ShowReading(boxes_[i]);
            if (!writing_)
                UserChanged(boxes_[i]);
        });
    // Elsewhere solveBar_ stays null. BtnClearClick and BtnSolveClick rely on this test when they
    // dereference the system without a check.
    if (Graph() && solve::SystemOf(objectName())) {
        solveBar_ = new SolveBar(Graph()->Button());
        SetCaption(solveBar_->ClearButton(), {QStringLiteral("清空"), QStringLiteral("Clear")});
        SetCaption(solveBar_->SolveButton(), {QStringLiteral("求解"), QStringLiteral("Solve")});
        ui::Connect(solveBar_->ClearButton(), &QPushButton::clicked, this,
                    &CalcForm::BtnClearClick);
        ui::Connect(solveBar_->SolveButton(), &QPushButton::clicked, this,
                    &CalcForm::BtnSolveClick);
    }
}

// Whatever changed the text while the program was not writing it was the
// user: keys, paste, drop, undo, or a screen reader's set text.
void CalcForm::UserChanged(Box &box)
{
    box.given = true;
    box.typed = box.edit->text();
    box.typedSinceWrite = true;
    box.start = false;
    // Counting up before storing gives the first change the number 1, so a later edit in any box
    // has a higher number than all before it.
    box.typedAt = ++changes_;
}

// The arguments must be the bound members themselves, because BoxOf compares addresses; a copy
// would end the program. With degrees changed at 5 and radians at 3, TypedLater(degrees, radians)
// is true and the reverse is false. If neither box is the user's, both directions are false.
bool CalcForm::TypedLater(const double &a, const double &b) const
{
    const Box *first = BoxOf(a);
    const Box *second = BoxOf(b);
    return first->given && (!second->given || first->typedAt > second->typedAt);
}

graph::Known CalcForm::KnownBoxes() const
{
    // An emptied box counts as unknown even though its double still holds the last number, so the
    // text is tested and not the value.
    QStringList unknown;
    for (const Box &box : boxes_)
        if (box.start || box.edit->text().trimmed().isEmpty())
            unknown << Name(box);
    return graph::Known::AllBut(unknown);
}

// Matches only the radians half of a pair; a degrees box or an unpaired box gives null.
const CalcForm::AnglePair *CalcForm::PairOfRadians(const Box &box) const
{
    for (const AnglePair &pair : anglePairs_)
        if (Name(box) == QLatin1StringView(pair.radians))
            return &pair;
    return nullptr;
}

// A computed degrees value is not enough here: the degrees box must be the user's. Degrees typed
// at 4 and radians at 2 give true; two boxes nobody typed give false, and the press keeps to the
// radians.
bool CalcForm::InDegrees(const double &radians) const
{
    const AnglePair *pair = PairOfRadians(*BoxOf(radians));
    if (!pair)
        return false;
    for (const Box &box : boxes_)
        if (Name(box) == QLatin1StringView(pair->degrees))
            return TypedLater(*box.value, radians);
    return false;
}

// Looser than InDegrees: a degrees value that a press computed is enough, and where the user typed
// neither box the degrees win. Only a start value, an empty box or radians typed later turn it
// off.
bool CalcForm::LabelledInDegrees(const double &radians) const
{
    const AnglePair *pair = PairOfRadians(*BoxOf(radians));
    if (!pair)
        return false;
    for (const Box &box : boxes_)
        if (Name(box) == QLatin1StringView(pair->degrees))
            return !box.start && !box.edit->text().trimmed().isEmpty() &&
                   !TypedLater(radians, *box.value);
    return false;
}

// As the button for radians from degrees computes it: degrees * pi * (1/180).
void CalcForm::MatchRadians(double &radians)
{
    // The value must be the radians half of a pair whose degrees box is bound, as neither lookup
    // is checked. Only the double changes here; the text follows with the press's next WriteEdits.
    Box &box = *BoxOf(radians);
    const Box &degrees = *BoxNamed(QString::fromLatin1(PairOfRadians(box)->degrees));
    // Taken before SetDerived overwrites the value, so that FinishWorking can still report what
    // the radians box held.
    const double before = radians;
    const long double factor = static_cast<long double>(kPi) * kOneOver180;
    // The product is formed in Ext and rounded to a double once at the end; 30 degrees give about
    // 0.5236. The same expression is used in FinishWorking, and the two must agree or a matched
    // pair could be reported as different.
    const double matched = Store(Ext(*degrees.value) * kPi * kOneOver180);
    // This also clears the radians box's given mark, so the user's degrees keep deciding at the
    // next press.
    SetDerived(radians, matched, degrees.precision.Rescaled(matched, factor));
    box.before = before;
}

// Changes the text and the typing mark only; callers set given, start and the value themselves. It
// ends with writing_ false, so calling it inside the loop of WriteEdits would make the remaining
// writes look like the user's.
void CalcForm::WriteBox(Box &box, const QString &text)
{
    writing_ = true;
    box.edit->setText(text);
    writing_ = false;
    box.typedSinceWrite = false;
}

UiLanguage CalcForm::Language() const
{
    return Graph() ? Graph()->Language() : UiLanguage::Chinese;
}

QString CalcForm::Name(const Box &box) const
{
    // Cuts off four characters without looking at them, so each bound edit must be named "Edit"
    // plus the value's name: EditV0 gives V0.
    return box.edit->objectName().sliced(4);
}

// Finds the box by the address of the double, as several boxes may hold equal numbers. It never
// returns null: an unbound value is a programming error and ends the program.
CalcForm::Box *CalcForm::BoxOf(const double &value)
{
    for (Box &box : boxes_)
        if (box.value == &value)
            return &box;
    qFatal("%s binds no box to that value", qPrintable(objectName()));
}

const CalcForm::Box *CalcForm::BoxOf(const double &value) const
{
    return const_cast<CalcForm *>(this)->BoxOf(value);
}

void CalcForm::FailAt(const Box &box, const BiText &message) const
{
    const BiText label = CaptionOf(box.edit);
    throw ValueTextError(label.chinese + u' ' + message.chinese,
                         label.english + u' ' + message.english, Language());
}

void CalcForm::ReadEdits()
{
    // The two bad-box fields work together: ReadBox points badEdit_ at the box it is about to
    // read, and a throw leaves it there. Only a complete pass clears it and sets readAll_.
    badNamed_ = false;
    for (Box &box : boxes_)
        ReadBox(box);
    badEdit_ = nullptr;
    readAll_ = true;
}

void CalcForm::ReadBox(Box &box)
{
    const QChar separator = ui::Application::DecimalSeparator();
    badEdit_ = box.edit;
    const QString text = box.edit->text();
    BoxReading reading;
    try {
        reading = ReadBoxValue(text, separator, *box.unit);
    } catch (const ValueTextError &error) {
        // Set before the throw because FailAt puts the label into the message; BadBoxText would
        // otherwise supply it a second time.
        badNamed_ = true;
        FailAt(box, {error.Message(UiLanguage::Chinese), error.Message(UiLanguage::English)});
    } catch (const ArithmeticError &error) {
        badNamed_ = true;
        FailAt(box, BiText::Same(QString::fromUtf8(error.what())));
    }
    // A fault from this store passes through without a label, with badNamed_ still false, so
    // BadBoxText supplies the label in that case.
    if (reading.plain) {
        *box.value = Store(reading.value); // beyond a double's range: the store's fault
    } else {
        try {
            *box.value = Store(reading.value);
        } catch (const ArithmeticError &error) {
            badNamed_ = true;
            FailAt(box, BiText::Same(QString::fromUtf8(error.what())));
        }
        // There is a working only during a press. For "2*10" in the V0 box with unit m/s the note
        // is "V0 = 2*10 = 20 m/s".
        if (Working *working = CurrentWorking())
            working->Note(Name(box) + QStringLiteral(" = ") + text.trimmed() +
                          QStringLiteral(" = ") +
                          WithUnit(FormatValue(*box.value, separator), *box.unit));
    }
    // The user's box has the precision its text gives; the program's own
    // keeps the precision it was written with, also where the program wrote
    // the user's value back.
    box.userAtRead = box.given;
    if (box.typedSinceWrite)
        box.precision = reading.precision;
}

// The formula is called only after ReadEdits, so it sees the new members, and after Step, so there
// is a step for its result to end. If reading or the formula throws, no result is stored and the
// texts stay as they were.
void CalcForm::Compute(const QAbstractButton *button, double &target,
                       const std::function<double()> &formula)
{
    Press(button, [&](Working &working) {
        ReadEdits();
        working.Step(0);
        SetResult(working, target, formula());
        WriteEdits();
    });
}

void CalcForm::SetResult(Working &working, double &value, double result)
{
    // The result must be handed over first: the precision asked for on the next line is that of
    // the step this call ends.
    working.Result(result, UnitOf(value));
    SetDerived(value, result, working.ResultPrecision());
}

void CalcForm::SetDerived(double &value, double result, const Precision &precision)
{
    // The reference is the bound member itself, which is how BoxOf can find the box from it.
    // Clearing given makes the box an answer, so a later Solve derives it afresh instead of taking
    // it as input.
    value = result;
    Box *box = BoxOf(value);
    box->precision = precision;
    box->given = false;
    box->start = false;
}

QString CalcForm::UnitOf(const double &value) const
{
    return QString::fromUtf8(BoxOf(value)->unit->symbol);
}

std::optional<double> CalcForm::WorkingValue(QStringView name) const
{
    for (const Box &box : boxes_)
        if (QStringView(box.edit->objectName()).sliced(4) == name)
            return *box.value;
    return std::nullopt;
}

Precision CalcForm::WorkingPrecision(QStringView name) const
{
    for (const Box &box : boxes_)
        if (QStringView(box.edit->objectName()).sliced(4) == name)
            return box.precision;
    // A name without a box counts as exact.
    return Precision::Exact();
}

BiText CalcForm::BadBoxText() const
{
    // Gives a label only for a fault whose message does not carry one, such as a plain number too
    // large for a double.
    if (!badEdit_ || badNamed_)
        return {};
    return CaptionOf(badEdit_) + BiText::Same(QStringLiteral(" "));
}

const QWidget *CalcForm::BadBox() const
{
    // Answers also when the message already names the box, unlike BadBoxText.
    return badEdit_;
}

void CalcForm::WriteEdits()
{
    const QChar separator = ui::Application::DecimalSeparator();
    writing_ = true; // a number text says nothing: no need to read it again
    // Resets the flag on every way out, a throw included; left set, it would make the user's next
    // edits pass for the program's.
    const auto done = qScopeGuard([this] { writing_ = false; });
    for (const Binding &b : writeOrder_) {
        b.edit->setText(FormatValue(*b.value, separator));
        for (Box &box : boxes_)
            if (box.edit == b.edit) {
                box.typedSinceWrite = false;
                // Remembers the number for Clear while the box is still untouched. If 9.8 is
                // written at the first showing and the user then types 10, start is false and
                // startValue stays 9.8.
                if (box.start)
                    box.startValue = *box.value;
            }
    }
    // Comes after all the texts are written, because KnownBoxes judges a box by its text as well
    // as its marks.
    RedrawGraph();
}

// A plain number, or a text that is no number at all, says nothing: the
// error box tells the latter at the press, as ever.
QString CalcForm::Reading(const Box &box) const
{
    // An empty box reads as nothing (every box is empty until the first
    // showing writes the start values).
    if (box.edit->text().isEmpty())
        return {};
    const QChar separator = ui::Application::DecimalSeparator();
    try {
        // Parses the text afresh and stores nothing in the bound value, so typing alone never
        // changes what the last press read or computed.
        const BoxReading reading = ReadBoxValue(box.edit->text(), separator, *box.unit);
        if (!reading.plain)
            return QStringLiteral("= ") +
                   (reading.grouping.isEmpty() ? QString()
                                               : reading.grouping + QStringLiteral(" = ")) +
                   WithUnit(FormatValue(Store(reading.value), separator), *box.unit);
    } catch (const ValueTextError &error) {
        return error.Message(Language());
    } catch (const ArithmeticError &error) {
        return QString::fromUtf8(error.what());
    } catch (const ConversionError &) {
    }
    return {};
}

// The tooltip shows the text as it is, whatever it holds ('<h1>' too).
void CalcForm::ShowReading(const Box &box) const
{
    const QString said = writing_ ? QString() : Reading(box);
    // The accessible description serves as the record of what was last said, so an unchanged
    // reading sets neither property again.
    if (box.edit->accessibleDescription() == said)
        return;
    box.edit->setToolTip(said.isEmpty() ? QString()
                                        : QStringLiteral("<p style='white-space:pre'>") +
                                              said.toHtmlEscaped() + QStringLiteral("</p>"));
    box.edit->setAccessibleDescription(said);
}

// Uses the mark taken at reading time because given may be cleared by the same press, as
// MatchRadians does to the radians box.
bool CalcForm::TypedAtRead(QStringView name) const
{
    for (const Box &box : boxes_)
        if (Name(box) == name)
            return box.userAtRead;
    return false;
}

// Only where the user wrote one of the two: the program's own values (the
// start values of the 3D force are all 1) are no mistake of the learner's.
// The angles are compared as the boxes showed them when read, to 15
// figures: a radians box written to match its degrees says what it held.
void CalcForm::FinishWorking(Working &working)
{
    // Without this, a later press would compare against radians that an earlier one had replaced;
    // the guard runs on the early continues and on a throw alike.
    const auto done = qScopeGuard([this] {
        for (Box &box : boxes_)
            box.before.reset();
    });
    for (const AnglePair &pair : anglePairs_) {
        const QString degrees = QString::fromLatin1(pair.degrees);
        const QString radians = QString::fromLatin1(pair.radians);
        // The note makes sense only when the press used exactly one of the two angles; using both
        // or neither skips the pair. Both names of a pair must be bound, since the lookups below
        // are dereferenced.
        const bool usedDegrees = working.Used(degrees);
        if (usedDegrees == working.Used(radians) || !(TypedAtRead(degrees) || TypedAtRead(radians)))
            continue;
        const std::optional<double> before = BoxNamed(radians)->before;
        const double inDegrees = *WorkingValue(degrees);
        const double inRadians = before.value_or(*WorkingValue(radians));
        // Comparing the formatted texts ignores differences in the last bits. For 30 degrees,
        // radians typed as 0.523598775598299 agree, while 0.5236 is reported as differing.
        if (working.Number(inRadians) == working.Number(Store(Ext(inDegrees) * kPi * kOneOver180)))
            continue;
        const QString first =
            degrees + QStringLiteral(" (") + working.Number(inDegrees) + QStringLiteral(")");
        const QString second =
            radians + QStringLiteral(" (") + working.Number(inRadians) + QStringLiteral(")");
        const QString used = usedDegrees ? degrees : radians;
        const BiText matched =
            before ? BiText(QStringLiteral("，并据此改写 ") + radians,
                            QStringLiteral(" and wrote ") + radians + QStringLiteral(" to match"))
                   : BiText();
        working.Note(BiText(first + QStringLiteral(" 与 ") + second +
                                QStringLiteral(" 不一致，本次使用 ") + used,
                            first + QStringLiteral(" and ") + second +
                                QStringLiteral(" differ; this press used ") + used) +
                     matched);
    }
}

// For "V = 20 + 2*3 = 26 ≈ 26 m/s" the name is V, the value is 26, the answer is the part from " ≈
// " on, and valueAt is 15. The name, value and answer are views into the line, so the line must
// outlive the result.
std::optional<CalcForm::ResultLine> CalcForm::ReadResultLine(const QString &line) const
{
    const QString equals = QStringLiteral(" = ");
    const qsizetype first = line.indexOf(equals);
    const qsizetype last = line.lastIndexOf(equals);
    // Covers both a line without " = " (-1) and one with nothing before it (0).
    if (first <= 0)
        return std::nullopt;
    const QStringView name = QStringView(line).first(first);
    const QStringView tail = QStringView(line).sliced(last + equals.size());
    const qsizetype about = tail.indexOf(QStringLiteral(" ≈ "));
    const QStringView value = about < 0 ? tail : tail.first(about);
    for (const Box &box : boxes_) {
        // Only the value the box shows: a line that names a box first but
        // ends with another value (V = V0, so A = 0) is not its result.
        if (Name(box) != name || box.edit->text() != value)
            continue;
        // The unit as the answer writes it (m/s²).
        return ResultLine{
            name, value, about < 0 ? QStringView() : tail.sliced(about),
            QString::fromUtf8(box.unit->symbol).replace(QStringLiteral("^2"), QStringLiteral("²")),
            last + equals.size()};
    }
    return std::nullopt;
}

QString CalcForm::SpokenLine(const QString &line, bool withWorking, UiLanguage language) const
{
    const std::optional<ResultLine> read = ReadResultLine(line);
    if (!read)
        return {};
    // The value once, with its unit.
    const QString result = SpokenAnswer(read->value, read->unit, read->answer,
                                        ui::Application::DecimalSeparator(), language);
    // With working, the line is kept up to where the value starts, as in "V = 20 + 2*3 = ", and
    // the spoken result follows; without it only "V = " comes before the result.
    return withWorking ? line.first(read->valueAt) + result
                       : read->name.toString() + QStringLiteral(" = ") + result;
}

QString CalcForm::SpokenResult(const QStringList &lines, bool withWorking,
                               UiLanguage language) const
{
    QStringList said;
    // A copy, because entries are taken out as they are said: each second value is spoken once,
    // and the member stays intact for another call.
    QMap<QString, QString> too = spokenToo_;
    for (const QString &line : lines) {
        const QString spoken = SpokenLine(line, withWorking, language);
        if (spoken.isEmpty())
            continue;
        said << spoken;
        // the other of two values right after the one the box got
        if (const QString other = too.take(spoken.section(QStringLiteral(" = "), 0, 0));
            !other.isEmpty())
            said << other;
    }
    // Second values whose result line did not turn up among the lines are still said, at the end.
    said << too.values();
    // With no line of a box to read, the base class decides what to say; AnswerText falls back the
    // same way.
    if (said.isEmpty())
        return Form::SpokenResult(lines, withWorking, language);
    return said.join(language == UiLanguage::English ? QStringLiteral("; ") : QStringLiteral("；"));
}

QString CalcForm::AnswerText(const QStringList &lines, UiLanguage language) const
{
    QStringList shown;
    for (const QString &line : lines)
        if (const std::optional<ResultLine> read = ReadResultLine(line))
            shown << ShownAnswer(read->name, read->value, read->unit, read->answer);
    if (shown.isEmpty())
        return Form::AnswerText(lines, language);
    return shown.join(QStringLiteral(" · "));
}

void CalcForm::RefreshReadings()
{
    for (const Box &box : boxes_)
        ShowReading(box);
    if (solveBar_)
        solveBar_->SetLanguage(Language());
}

// Null is an ordinary answer here, unlike in BoxOf: the solver's relations may have quantities
// that the dialog does not show.
CalcForm::Box *CalcForm::BoxNamed(QStringView name)
{
    for (Box &box : boxes_)
        if (Name(box) == name)
            return &box;
    return nullptr;
}

void CalcForm::BtnClearClick()
{
    const solve::System &system = *solve::SystemOf(objectName());
    for (Box &box : boxes_) {
        const solve::Quantity *q = system.Find(Name(box));
        const bool keep = q && q->startGiven;
        // The text in typed may stay, since FillWorksheet looks at it only while given is set. The
        // double of an emptied box also keeps its number, and ReadGivens passes over the box
        // because it has no text.
        box.given = false;
        box.start = keep;
        box.precision = Precision::Exact();
        if (keep)
            *box.value = box.startValue;
        WriteBox(box, keep ? FormatValue(box.startValue, ui::Application::DecimalSeparator())
                           : QString());
    }
    ui::Announcer::Say(solveBar_->ClearButton(), Language() == UiLanguage::English
                                                     ? QStringLiteral("Every number box is empty")
                                                     : QStringLiteral("所有数值框已清空"));
}

solve::Values CalcForm::ReadGivens(const solve::System &system)
{
    solve::Values givens;
    badNamed_ = false;
    for (Box &box : boxes_) {
        const solve::Quantity *q = system.Find(Name(box));
        const bool known = q != nullptr;
        const bool startGiven = known && q->startGiven;
        const bool filled = !box.edit->text().trimmed().isEmpty();
        // A box the user emptied still has given set, so the text is needed too. Boxes computed by
        // an earlier press fail this test, so solving again starts from the same givens and not
        // from its own results.
        const bool typed = box.given && filled;
        if (!known || !(typed || (startGiven && box.start && filled)))
            continue;
        // Must come before the entry is made, as it fills in both the value and the precision. A
        // throw ends the reading with badEdit_ at this box.
        ReadBox(box);
        givens[Name(box)] = {*box.value, box.precision,
                             typed ? solve::Origin::Given : solve::Origin::Start};
    }
    badEdit_ = nullptr;
    return givens;
}

void CalcForm::WriteSolved(const solve::Outcome &outcome, const solve::Solver &solver,
                           const solve::System &system)
{
    const QChar separator = ui::Application::DecimalSeparator();
    for (const auto &[name, known] : outcome.values) {
        Box *box = BoxNamed(name);
        if (!box)
            continue; // a quantity of the relations only
        if (known.origin == solve::Origin::Found) {
            SetDerived(*box->value, known.value, known.precision);
            WriteBox(*box, FormatValue(known.value, separator));
        } else {
            *box->value = known.value; // a typed sign read as a size stays as typed
        }
    }
    for (const QString &name : outcome.unknown) {
        Box *box = BoxNamed(name);
        box->given = false;
        box->start = false;
        WriteBox(*box, QString());
    }
    // Where two values fit, the box names the other one.
    for (const solve::Step &step : outcome.steps) {
        const QString name = QString::fromUtf8(step.form->unknown);
        Box *box = BoxNamed(name);
        if (!step.second || !box)
            continue;
        const QString other = solve::SecondValueText(step, solver, system).In(Language());
        // Has to follow the WriteBox calls above, because each change of text lets ShowReading
        // clear the tooltip and the description.
        box->edit->setToolTip(other);
        box->edit->setAccessibleDescription(other);
        spokenToo_.insert(name, other);
    }
    RedrawGraph();
}

void CalcForm::BtnSolveClick()
{
    const solve::System &system = *solve::SystemOf(objectName());
    const QChar separator = ui::Application::DecimalSeparator();
    const solve::Solver solver(system, separator, Language());
    solve::Outcome outcome;
    // The lookups hold a reference to outcome, which is empty until the press fills it, and search
    // it at each call. Found values come first because they include quantities without a box;
    // other names fall back to the boxes.
    Working working(QString(), separator, [this, &outcome](QStringView name) {
        const auto found = outcome.values.find(name.toString());
        return found != outcome.values.end() ? std::optional(found->second.value)
                                             : WorkingValue(name);
    });
    working.SetPrecision([this, &outcome](QStringView name) {
        const auto found = outcome.values.find(name.toString());
        return found != outcome.values.end() ? found->second.precision : WorkingPrecision(name);
    });
    spokenToo_.clear();
    // The second values belong to this press alone. WriteSolved fills the map and SpokenResult
    // reads it, so it must last until Press returns and be gone before a calculate button speaks.
    const auto done = qScopeGuard([this] { spokenToo_.clear(); });
    Press(solveBar_->SolveButton(), std::move(working), [&](Working &w) {
        // All givens are read and solved before anything is written, so a bad box or a failing
        // solve leaves the texts as the user had them.
        outcome = solver.Solve(ReadGivens(system));
        WriteSolved(outcome, solver, system);
        solve::WriteSolveWorking(w, outcome, solver, system);
    });
}

void CalcForm::FillWorksheet(Worksheet &sheet) const
{
    const QChar separator = ui::Application::DecimalSeparator();
    for (const Box &box : boxes_) {
        const QString unit = QString::fromUtf8(box.unit->symbol);
        // Uses the remembered text and not the box's present one, because WriteEdits may have
        // replaced "2*10" with "20" in the box.
        if (box.given && !box.typed.trimmed().isEmpty()) {
            bool plain = true;
            try {
                plain = ReadBoxValue(box.typed, separator, *box.unit).plain;
            } catch (const ValueTextError &) {
                plain = false; // shown as typed
            }
            sheet.givens << GivenLine(Name(box), box.typed, plain, unit);
            continue;
        }
        // The radians of an angle the user gave in degrees follow from it.
        const AnglePair *pair = PairOfRadians(box);
        // Only a radians box with its degrees typed by the user is left out this way. With 30
        // typed in degrees, the radians would otherwise be listed as an answer beside the given
        // they merely restate.
        bool follows = false;
        for (const Box &other : boxes_)
            follows =
                follows || (pair && other.given && Name(other) == QLatin1StringView(pair->degrees));
        // A box the user emptied reaches this point as well, since its typed text is blank, and is
        // dropped here for having no text.
        if (box.start || follows || box.edit->text().isEmpty())
            continue;
        sheet.answers << AnswerLine(Name(box), box.edit->text(), unit,
                                    Graph() ? Graph()->Log().Entries() : std::deque<WorkingEntry>(),
                                    sheet.language);
    }
}

} // namespace veltrix
