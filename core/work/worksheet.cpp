#include "core/work/worksheet.h"

#include "core/work/worksheetnames.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace veltrix {
namespace {

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

} // namespace

QString Worksheet::Title() const
{
    return Name() + QStringLiteral(" — ") + made.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString Worksheet::Name() const
{
    const std::optional<BiText> plain = CalculatorName(dialog);
    return plain ? plain->In(language) : caption;
}

QStringList WorksheetHeadLines(UiLanguage language, const QString &name, const QString &problem)
{
    QStringList lines;
    if (!name.isEmpty())
        lines << Text(language, "姓名：", "Name: ") + name;
    if (!problem.isEmpty()) {
        QString text = problem.trimmed();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        QStringList problemLines = text.split(u'\n');
        problemLines.first().prepend(Text(language, "题目：", "Problem: "));
        lines << problemLines;
    }
    return lines;
}

QStringList Worksheet::HeadLines() const
{
    return WorksheetHeadLines(language, name, problem);
}

QString Worksheet::GivensHeading() const
{
    return Text(language, "已知", "Given");
}

QString Worksheet::AnswersHeading() const
{
    return Text(language, "答案", "Answers");
}

QString Worksheet::WorkingHeading() const
{
    return Text(language, "计算过程", "Working");
}

QString Worksheet::MoreLines(qsizetype more) const
{
    return language == UiLanguage::English ? QStringLiteral("(%1 more lines)").arg(more)
                                           : QStringLiteral("(另有 %1 行)").arg(more);
}

QString Worksheet::ProgramName() const
{
    return Text(language, "Veltrix力学分析计算软件", "Veltrix mechanics calculator");
}

QString Worksheet::Footer(int page) const
{
    return language == UiLanguage::English
               ? QStringLiteral("%1 — page %2").arg(ProgramName()).arg(page)
               : QStringLiteral("%1 — 第 %2 页").arg(ProgramName()).arg(page);
}

namespace {

QString CutLine(QStringView line)
{
    if (line.size() <= kWorksheetLineChars)
        return line.toString();
    qsizetype keep = kWorksheetLineChars;
    if (line[keep - 1].isHighSurrogate()) // not half a character
        --keep;
    return line.first(keep).toString() + QChar(0x2026);
}

// Each line of a text of lines joined by '\n'.
QString CutLines(const QString &text)
{
    if (text.size() <= kWorksheetLineChars)
        return text;
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n'))
        lines << CutLine(line);
    return lines.join(u'\n');
}

} // namespace

void Worksheet::CutLongLines()
{
    for (WorksheetBox &box : boxes)
        box.text = CutLines(box.text);
    for (QStringList *lines : {&givens, &answers})
        for (QString &line : *lines)
            line = CutLine(line);
    for (WorksheetText &text : texts)
        for (QString &line : text.lines)
            line = CutLine(line);
    for (QString &entry : working)
        entry = CutLines(entry);
}

namespace {

QString WithUnit(QStringView number, QStringView unit)
{
    if (unit.isEmpty())
        return number.toString();
    QString shown = unit.toString();
    shown.replace(QStringLiteral("^2"), QStringLiteral("²"));
    return shown == u"°" ? number.toString() + shown : number.toString() + u' ' + shown;
}

} // namespace

QString GivenLine(QStringView name, QStringView typed, bool plain, QStringView unit)
{
    const QStringView text = typed.trimmed();
    return name.toString() + QStringLiteral(" = ") +
           (plain ? WithUnit(text, unit) : text.toString());
}

QString AnswerLine(QStringView name, QStringView value, QStringView unit,
                   const std::deque<WorkingEntry> &newestFirst, UiLanguage language)
{
    const QString equals = QStringLiteral(" = ");
    const QString about = QStringLiteral(" ≈ ");
    const QString head = name.toString() + equals;
    for (const WorkingEntry &entry : newestFirst) {
        if (entry.failed)
            continue;
        for (const QString &line : entry.Lines(language)) {
            const qsizetype last = line.lastIndexOf(equals);
            if (!line.startsWith(head) || last < 0)
                continue;
            const QStringView tail = QStringView(line).sliced(last + equals.size());
            const qsizetype at = tail.indexOf(about);
            // Only the line whose result the box shows.
            if (at < 0 || tail.first(at) != value)
                continue;
            QStringView answer = tail.sliced(at + about.size());
            if (const qsizetype figures = answer.lastIndexOf(QStringLiteral(" (")); figures > 0)
                answer = answer.first(figures);
            return name.toString() + about + answer.toString();
        }
    }
    return head + WithUnit(value, unit);
}

WorksheetText ShortenText(const QString &label, QByteArrayView utf8, qsizetype keep)
{
    WorksheetText text{label, {}, 0};
    const char *at = utf8.data();
    const char *end = at + utf8.size();
    while (at < end && text.lines.size() < keep) {
        const char *stop = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        const char *lineEnd = stop ? stop : end;
        QByteArrayView line(at, lineEnd - at);
        if (line.endsWith('\r'))
            line.chop(1);
        text.lines << QString::fromUtf8(line);
        at = stop ? stop + 1 : end;
    }
    // The rest is only counted: a list may hold millions of lines.
    if (at < end)
        text.more = std::count(at, end, '\n') + (end[-1] == '\n' ? 0 : 1);
    return text;
}

QStringList WorksheetWorking(const std::deque<WorkingEntry> &newestFirst,
                             const std::vector<int> &selectedRows, UiLanguage language,
                             bool successfulOnly)
{
    std::vector<int> rows = selectedRows;
    if (rows.empty())
        for (std::size_t row = 0; row < newestFirst.size(); ++row)
            rows.push_back(int(row));
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList entries;
    for (int row : rows)
        if (row >= 0 && size_t(row) < newestFirst.size() &&
            !(successfulOnly && newestFirst[size_t(row)].failed))
            entries << newestFirst[size_t(row)].Text(language);
    return entries;
}

QString WorksheetPlainText(const Worksheet &sheet)
{
    QString text = sheet.Title() + u'\n';
    for (const QString &line : sheet.HeadLines())
        text += line + u'\n';
    return text + WorksheetBodyText(sheet);
}

QString WorksheetBodyText(const Worksheet &sheet)
{
    QString text(u'\n');
    for (const WorksheetBox &box : sheet.boxes)
        text += box.label + u' ' + box.text + u'\n';
    // The givens straight under the head, as the boxes are; the answers
    // after a blank line, under their heading.
    if (!sheet.givens.isEmpty())
        text += sheet.GivensHeading() + u'\n' + sheet.givens.join(u'\n') + u'\n';
    if (!sheet.answers.isEmpty())
        text += (sheet.givens.isEmpty() ? QString() : QStringLiteral("\n")) +
                sheet.AnswersHeading() + u'\n' + sheet.answers.join(u'\n') + u'\n';
    for (const WorksheetText &area : sheet.texts) {
        text += u'\n' + area.label + u'\n';
        for (const QString &line : area.lines)
            text += line + u'\n';
        if (area.more > 0)
            text += sheet.MoreLines(area.more) + u'\n';
    }
    if (!sheet.working.isEmpty()) {
        text += u'\n' + sheet.WorkingHeading() + u'\n';
        for (const QString &entry : sheet.working)
            text += u'\n' + entry + u'\n';
    }
    return text;
}

QByteArray SheetTextFileBytes(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.toUtf8();
}

QByteArray WorksheetTextFile(const Worksheet &sheet)
{
    return SheetTextFileBytes(WorksheetPlainText(sheet));
}

} // namespace veltrix
