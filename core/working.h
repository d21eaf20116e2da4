#pragma once

#include "core/language.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace veltrix {

// The working of one calculate press, written a step at a time from the
// steps of the button's working template: each step on a line of its own,
// steps separated by '\n'. In a step, "{Name}" is the number text of the
// value of that name as the step starts (a negative number in brackets), and
// "[中文|English]" is the word in the press's language.
//
// A step started with Step() ends with its result (" = 7"), with the message
// of a fault (" → Floating point division by zero."), or as it is (a step
// that states a case, such as "V = V0, so A = 0").
class Working {
public:
    // The value of a name of the template; none for a name it does not know.
    using Lookup = std::function<std::optional<double>(QStringView name)>;
    // Values a step needs beyond the looked-up ones: a value formed on the
    // way, for example.
    using Extra = std::initializer_list<std::pair<const char *, double>>;

    Working(QStringView steps, UiLanguage language, QChar separator, Lookup lookup);

    // The significant figures of a value of the template as the user typed
    // it; none for a value the user did not type. Once a step has used such
    // a value, each result after it also gives its answer to the fewest
    // figures used so far (" ≈ 8.8 (2 significant figures)").
    using Figures = std::function<std::optional<int>(QStringView name)>;
    void SetFigures(Figures figures) { figures_ = std::move(figures); }

    // Ends the open step as it is and starts step `index` of the template.
    void Step(int index, Extra extra = {});
    // Ends the open step with its result.
    void Result(double value);
    // Ends the open step, or adds a line of its own when none is open, with
    // the message the user saw.
    void Fault(const QString &message);
    // Notes a message the user saw while the step went on, in brackets.
    void Remark(const QString &message);
    // Ends the open step as it is and adds a line of its own: how a box's
    // text was read, a note on the values.
    void Note(const QString &line);
    // For an angle with the X axis found by an arctangent or arcsine, which
    // is the same for opposite directions: where the vector (x, y) points to
    // the negative X side, notes its direction from the positive X axis,
    // from -180° to 180° ("方向 135°" / "direction 135°").
    void NoteDirection(double x, double y);

    UiLanguage Language() const { return language_; }
    // Whether a step so far named the value.
    bool Used(QStringView name) const { return used_.contains(name); }
    // The lines written so far.
    QStringList Lines() const;

    // The number text a step shows for `value`.
    QString Number(double value) const;

private:
    QString Fill(QStringView step, Extra extra) const;
    void Close();

    QStringList steps_;
    UiLanguage language_;
    QChar separator_;
    Lookup lookup_;
    Figures figures_;
    mutable std::optional<int> fewestFigures_;
    mutable QStringList used_;
    QStringList lines_;
    QString open_;
    bool isOpen_ = false;
};

} // namespace veltrix
