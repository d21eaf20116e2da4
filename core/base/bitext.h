#pragma once

#include "core/base/language.h"

#include <QString>

#include <utility>

namespace veltrix {

// A text in both interface languages, for what is kept and shown later in
// whichever language is asked for (the working of a press).
struct BiText {
    QString chinese;
    QString english;

    BiText() = default;
    BiText(QString inChinese, QString inEnglish)
        : chinese(std::move(inChinese)), english(std::move(inEnglish))
    {
    }
    // A text that reads the same in both: numbers, formulas, what was typed.
    static BiText Same(const QString &text) { return {text, text}; }

    const QString &In(UiLanguage language) const
    {
        return language == UiLanguage::English ? english : chinese;
    }
    bool IsEmpty() const { return chinese.isEmpty() && english.isEmpty(); }

    BiText &operator+=(const BiText &other)
    {
        chinese += other.chinese;
        english += other.english;
        return *this;
    }
    friend BiText operator+(BiText a, const BiText &b) { return a += b; }
    friend bool operator==(const BiText &, const BiText &) = default;
};

} // namespace veltrix
