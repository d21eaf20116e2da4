#include "core/work/lessonsheet.h"

namespace veltrix {

QString LessonSheet::Title() const
{
    return (language == UiLanguage::English ? QStringLiteral("All work")
                                            : QStringLiteral("全部工作")) +
           QStringLiteral(" — ") + made.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QStringList LessonSheet::HeadLines() const
{
    return WorksheetHeadLines(language, name, problem);
}

Worksheet LessonSheet::Section(std::size_t index) const
{
    Worksheet sheet = index < sections.size() ? sections[index] : Worksheet{};
    sheet.language = language;
    return sheet;
}

QString LessonSheet::SectionHeading(std::size_t index) const
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(Section(index).Name());
}

QString LessonSheet::Footer(int page) const
{
    Worksheet sheet;
    sheet.language = language;
    return sheet.Footer(page);
}

QString LessonSheet::ProgramName() const
{
    Worksheet sheet;
    sheet.language = language;
    return sheet.ProgramName();
}

QString LessonPlainText(const LessonSheet &lesson)
{
    QString text = lesson.Title() + u'\n';
    for (const QString &line : lesson.HeadLines())
        text += line + u'\n';
    for (std::size_t index = 0; index < lesson.sections.size(); ++index)
        text +=
            u'\n' + lesson.SectionHeading(index) + u'\n' + WorksheetBodyText(lesson.Section(index));
    return text;
}

QByteArray LessonTextFile(const LessonSheet &lesson)
{
    return SheetTextFileBytes(LessonPlainText(lesson));
}

} // namespace veltrix
