#pragma once

#include "core/base/language.h"
#include "core/number/ext.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace veltrix {

// The kind of a quantity as powers of metre, second, kilogram and radian:
// a speed is m^1 s^-1, a plain number has all four at zero.
struct Dimension {
    // m, s, kg, rad; held within +-kLimit, so that no text, however long,
    // can make them overflow (such a kind is never a box's)
    std::array<int, 4> power{};
    static constexpr int kLimit = 1000;

    friend bool operator==(const Dimension &, const Dimension &) = default;
    bool IsPlain() const { return power == std::array<int, 4>{}; }
    Dimension Times(const Dimension &other, int sign = 1) const;
    Dimension Raised(int n) const;
    // Half of every power, or none when one is odd.
    std::optional<Dimension> Root() const;
};

// The kind as the base units write it: "kg·m/s^2", "rad", "1" for a plain
// number.
QString DimensionText(const Dimension &d);

// A unit a value may carry: value in base units = value × numerator /
// denominator (both exact where they can be: 72 km/h is 72 × 1000 / 3600).
struct Unit {
    const char *symbol; // as the working and the messages write it
    Dimension dimension;
    long double numerator = 1;
    long double denominator = 1;
};

// The unit of a word of a text: "km", "°", "千米", "公斤" and so on; none for
// a word the table does not know. Compound units (m/s, kg·m/s) are written
// from these with "/", "*", "·" and "每".
const Unit *FindUnit(QStringView word);
// The longest unit name among the table's Chinese names and signs that
// `text` starts with (Chinese names are written without blanks between
// them: "千米每时"); 0 when none.
qsizetype UnitNameAt(QStringView text);

// The unit of a number box, by its symbol: "m", "s", "kg", "m/s", "m/s^2",
// "N", "J", "N·s", "rad", "°". The program stops on an unknown symbol: the
// dialogs' tables name only these.
const Unit &BoxUnit(const char *symbol);

// The name of a box unit's kind for messages: "速度" / "a speed".
QString KindName(const Unit &unit, UiLanguage language);
// The units a box of that unit's kind takes, as messages list them:
// "m/s, km/h, kph, 米/秒, …".
QString KindUnits(const Unit &unit);

} // namespace veltrix
