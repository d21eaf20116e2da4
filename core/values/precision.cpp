#include "core/values/precision.h"

#include "core/number/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace veltrix {

DecimalDigits::DecimalDigits(double value)
{
    if (!std::isfinite(value) || value == 0)
        return;
    char text[32];
    const std::size_t size = FormatNumber(value, text);
    std::string all;
    int whole = -1; // digits before the separator
    int power = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            whole = static_cast<int>(all.size());
        } else if (c == 'E') {
            power = std::atoi(std::string(text + i + 1, text + size).c_str());
            break;
        } else {
            all += c;
        }
    }
    if (whole < 0)
        whole = static_cast<int>(all.size());
    const std::size_t first = all.find_first_not_of('0');
    exponent = whole - 1 - static_cast<int>(first) + power;
    digits = all.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
}

DecimalDigits DecimalDigits::ToFigures(int figures) const
{
    figures = std::max(figures, 1);
    if (static_cast<int>(digits.size()) <= figures)
        return *this;
    DecimalDigits r = *this;
    const bool up = digits[static_cast<std::size_t>(figures)] >= '5';
    r.digits.resize(static_cast<std::size_t>(figures));
    if (up) {
        int i = figures - 1;
        while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9')
            r.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++r.digits[static_cast<std::size_t>(i)];
        } else {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        }
    }
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    return r;
}

DecimalDigits DecimalDigits::ToPlace(int place) const
{
    if (IsZero())
        return *this;
    const int figures = exponent - place + 1;
    if (figures > 0)
        return ToFigures(figures);
    DecimalDigits r;
    r.negative = negative;
    if (figures == 0 && digits[0] >= '5') { // 0.06 to tenths is 0.1
        r.digits = "1";
        r.exponent = place;
    }
    return r;
}

Precision Precision::Figures(double value, int figures)
{
    Precision p;
    p.exact_ = false;
    p.figures_ = std::max(figures, 1);
    const DecimalDigits d = DecimalDigits(value).ToFigures(p.figures_);
    p.place_ = d.IsZero() ? 1 - p.figures_ : d.exponent - p.figures_ + 1;
    return p;
}

Precision Precision::Place(double value, int place)
{
    Precision p;
    p.exact_ = false;
    p.byPlace_ = true;
    p.place_ = place;
    const DecimalDigits d = DecimalDigits(value).ToPlace(place);
    p.figures_ = d.IsZero() ? 0 : d.exponent - place + 1;
    return p;
}

Precision Precision::Written(int figures, int place)
{
    Precision p;
    p.exact_ = false;
    p.figures_ = figures;
    p.place_ = place;
    return p;
}

Precision Precision::For(double value) const
{
    if (exact_)
        return *this;
    Precision p = byPlace_ ? Place(value, place_) : Figures(value, figures_);
    p.cancelled_ = cancelled_;
    return p;
}

Precision Precision::Rescaled(double value) const
{
    if (exact_)
        return *this;
    Precision p = Figures(value, figures_);
    p.cancelled_ = cancelled_;
    return p;
}

DecimalDigits Precision::Round(double value) const
{
    DecimalDigits d(value);
    if (exact_)
        return d;
    return byPlace_ ? d.ToPlace(place_) : d.ToFigures(figures_);
}

Precision Precision::Product(const Precision &a, const Precision &b, double value)
{
    if (a.exact_ && b.exact_)
        return Exact();
    const Precision &fewer = b.exact_ || (!a.exact_ && a.figures_ <= b.figures_) ? a : b;
    Precision p = Figures(value, fewer.figures_);
    p.cancelled_ = fewer.cancelled_;
    return p;
}

Precision Precision::Sum(const Precision &a, const Precision &b, double value)
{
    if (a.exact_ && b.exact_)
        return Exact();
    if (a.exact_ || b.exact_) {
        const Precision &measured = a.exact_ ? b : a;
        Precision p = Place(value, measured.place_);
        p.cancelled_ = measured.cancelled_;
        return p;
    }
    Precision p = Place(value, std::max(a.place_, b.place_));
    p.cancelled_ = a.cancelled_ || b.cancelled_ || p.figures_ < std::min(a.figures_, b.figures_);
    return p;
}

} // namespace veltrix
