#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <unordered_map>

namespace veltrix::ui {

// Tells, from UTF-8 text, how wide its lines can be at most in a font: a
// bound a little above the width the characters take side by side. A text
// area whose lines all fit needs no wrapping, which saves measuring every
// line of a long list.
class LineWidths {
public:
    explicit LineWidths(const QFont &font);

    // Goes on through the text; a line may be handed over in parts.
    void Add(QByteArrayView utf8);
    // The bound for the widest line so far.
    qreal Widest() const;
    // Starts again with no line.
    void Reset();
    // Whether every character since the start was ASCII.
    bool Ascii() const { return ascii_only_; }

private:
    // Widths are counted in 1/64 pixel, in whole numbers.
    static constexpr qreal kUnit = 64;
    qint64 Units(qreal pixels) const;
    qint64 Advance(char32_t code);

    QFontMetricsF metrics_;
    std::array<qint64, 128> ascii_{};
    std::unordered_map<char32_t, qint64> others_;
    qint64 line_ = 0;   // the line going on
    qint64 widest_ = 0; // of the lines ended
    bool ascii_only_ = true;
};

} // namespace veltrix::ui
