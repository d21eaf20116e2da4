#pragma once

#include "core/values/units.h"

#include <QString>
#include <QStringView>

namespace veltrix {

// The messages of a number box's text that cannot be read, in both
// languages, thrown as ValueTextError. The text is quoted once, a long one
// cut in the middle.
class ValueMessages {
public:
    ValueMessages(QStringView text, const Unit &boxUnit) : text_(text), boxUnit_(boxUnit) {}

    [[noreturn]] static void Fail(const QString &chinese, const QString &english);

    // The text in quotes, as the messages name it.
    QString Quoted() const;

    // The text cannot be read from `at` on (the end of the text: at its end).
    [[noreturn]] void StopsAt(qsizetype at) const;
    [[noreturn]] void UnknownUnit(QStringView word) const;
    [[noreturn]] void NotAddable(const Dimension &a, const Dimension &b) const;
    [[noreturn]] void ExponentNotPlain() const;
    [[noreturn]] void PowerOfAUnit() const;
    [[noreturn]] void RootWithoutUnit(const Dimension &d) const;
    [[noreturn]] void NotAnAngle(const QString &function, const Dimension &d) const;
    [[noreturn]] void NotPlain(const QString &function, const Dimension &d) const;
    [[noreturn]] void TanUndefined(const QString &angle) const;
    [[noreturn]] void NotTheBoxKind() const;

private:
    QStringView text_;
    const Unit &boxUnit_;
};

} // namespace veltrix
