#pragma once

#include "core/base/language.h"
#include "core/work/worksheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltrix {

// A worksheet of the whole lesson: every calculator worked, in the order
// first used, each a section (its worksheet without name and problem), under
// one title with the name and the problem's text at the top.
struct LessonSheet {
    UiLanguage language = UiLanguage::Chinese;
    QDateTime made;
    QString problem;
    QString name;
    std::vector<Worksheet> sections;

    // "全部工作 — 2024-03-05 09:07" / "All work — 2024-03-05 09:07".
    QString Title() const;
    // The name and the problem's lines, each only when given.
    QStringList HeadLines() const;
    // The heading of a section: its number and the calculator's name
    // ("2. 自由落体" / "2. Free fall").
    QString SectionHeading(std::size_t index) const;
    // A section in the lesson's language.
    Worksheet Section(std::size_t index) const;
    // The footer of a page: the program's name and the page number.
    QString Footer(int page) const;
    QString ProgramName() const;
};

// The lesson's worksheet as plain text: the title, the lines under it, and
// each section under its heading, '\n' between lines.
QString LessonPlainText(const LessonSheet &lesson);
// The same as a file: UTF-8 without a byte-order mark, lines ended by LF.
QByteArray LessonTextFile(const LessonSheet &lesson);

} // namespace veltrix
