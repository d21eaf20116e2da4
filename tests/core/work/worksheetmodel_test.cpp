// The worksheet's model: texts shortened to their first lines with the count
// of the rest, the working's entries in reading order and language, the name
// and the problem, the givens and answers, the plain text and its file, and
// the lesson's worksheet of several sections.
#include "core/work/lessonsheet.h"
#include "core/work/worksheet.h"
#include "core/work/worksheetnames.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct ShortenCase {
    const char *name;
    QByteArray utf8;
    qsizetype keep;
    QStringList lines;
    qsizetype more;
};

TEST(WorksheetModel, ShortensTexts)
{
    const ShortenCase cases[] = {
        {"empty", "", 2, {}, 0},
        {"one line, no break", "1,2,3", 2, {"1,2,3"}, 0},
        {"break at the end starts no line", "a\nb\n", 2, {"a", "b"}, 0},
        {"CR LF and empty lines", "a\r\n\r\nb", 5, {"a", "", "b"}, 0},
        {"rest counted, break at the end", "a\nb\nc\nd\n", 2, {"a", "b"}, 2},
        {"rest counted, no break at the end", "a\nb\nc\nd", 2, {"a", "b"}, 2},
        {"rest of empty lines", "a\n\n\n", 1, {"a"}, 2},
        {"UTF-8", "合力Fx=12\nb", 1, {"合力Fx=12"}, 1},
    };
    for (const ShortenCase &c : cases) {
        const WorksheetText text = ShortenText(QStringLiteral("L"), c.utf8, c.keep);
        EXPECT_EQ(text.lines, c.lines) << c.name;
        EXPECT_EQ(text.more, c.more) << c.name;
    }
}

// Lines over 200 characters are cut there with "…", wherever they stand;
// a character of two UTF-16 units is not cut in half.
TEST(WorksheetModel, LongLinesCut)
{
    const QString fits = QString(200, u'1');
    const QString emoji = QStringLiteral("😀");
    Worksheet sheet;
    sheet.boxes = {{"V0", QString(40000, u'2')}, {"T", fits}};
    sheet.texts = {{"List", {QString(300, u'2'), fits, QString(199, u'2') + emoji}, 3}};
    sheet.working = {"use V0\n" + QString(201, u'2') + "\nV = 1"};
    sheet.CutLongLines();
    EXPECT_EQ(sheet.boxes[0].text, QString(200, u'2') + u'…');
    EXPECT_EQ(sheet.boxes[1].text, fits);
    EXPECT_EQ(sheet.texts[0].lines,
              (QStringList{QString(200, u'2') + u'…', fits, QString(199, u'2') + u'…'}));
    EXPECT_EQ(sheet.texts[0].more, 3);
    EXPECT_EQ(sheet.working,
              QStringList{"use V0\n" + QString(200, u'2') + QStringLiteral("…\nV = 1")});
}

// Whatever language each press was made in, the sheet's language for all;
// a cleared log has none, and failed presses can be left out.
TEST(WorksheetModel, WorkingOldestFirstSelectedOrAllInTheSheetsLanguage)
{
    const auto entry = [](const char *text, bool failed = false) {
        const QString chinese = QString::fromUtf8(text);
        return WorkingEntry{{chinese}, {chinese.toUpper()}, failed};
    };
    const std::deque<WorkingEntry> newestFirst{entry("c"), entry("b"), entry("a")};
    const UiLanguage zh = UiLanguage::Chinese;
    EXPECT_EQ(WorksheetWorking(newestFirst, {}, zh), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(WorksheetWorking(newestFirst, {}, UiLanguage::English), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(WorksheetWorking(newestFirst, {0, 2}, zh), (QStringList{"a", "c"}));
    EXPECT_EQ(WorksheetWorking(newestFirst, {2, 0, 0}, zh), (QStringList{"a", "c"}));
    EXPECT_EQ(WorksheetWorking(newestFirst, {1, 7, -1}, zh), (QStringList{"b"}));
    EXPECT_TRUE(WorksheetWorking({}, {}, zh).isEmpty());

    const std::deque<WorkingEntry> mixed{entry("ok 2"), entry("'abc' 不是有效的数", true),
                                         entry("ok 1")};
    EXPECT_EQ(WorksheetWorking(mixed, {}, zh, true), (QStringList{"ok 1", "ok 2"}));
    EXPECT_EQ(WorksheetWorking(mixed, {0, 1}, UiLanguage::English, true), QStringList{"OK 2"});
    EXPECT_EQ(WorksheetWorking(mixed, {1}, zh, true), QStringList());
    EXPECT_EQ(WorksheetWorking(mixed, {}, zh).size(), 3);

    WorkingLog log;
    log.Add(entry("a"));
    log.Clear();
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(WorksheetWorking(log.Entries(), {}, zh).isEmpty());
}

TEST(WorksheetModel, PlainTextAndWords)
{
    Worksheet sheet;
    sheet.language = UiLanguage::English;
    sheet.caption = QStringLiteral("Free fall");
    sheet.made = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    sheet.boxes = {{"Height H0(m):", "20"}};
    sheet.texts = {{"Result:", {"Fx=1"}, 4}};
    sheet.working = {"use H0 Calc T\nT = 2", "use T Calc V"};
    EXPECT_EQ(
        WorksheetPlainText(sheet),
        QStringLiteral("Free fall — 2024-03-05 09:07\n\nHeight H0(m): 20\n\nResult:\nFx=1\n"
                       "(4 more lines)\n\nWorking\n\nuse H0 Calc T\nT = 2\n\nuse T Calc V\n"));
    EXPECT_EQ(sheet.Footer(3), QStringLiteral("Veltrix mechanics calculator — page 3"));

    // The name and the problem under the title, in the sheet's language.
    sheet.name = QStringLiteral("Li Ming");
    sheet.problem = QStringLiteral("A stone falls from 20 m. When does it land?");
    EXPECT_TRUE(WorksheetPlainText(sheet).startsWith(
        QStringLiteral("Free fall — 2024-03-05 09:07\nName: Li Ming\nProblem: A stone falls "
                       "from 20 m. When does it land?\n\nHeight H0(m): 20\n")));
    sheet.language = UiLanguage::Chinese;
    sheet.name.clear();
    EXPECT_EQ(sheet.HeadLines(),
              QStringList{QStringLiteral("题目：A stone falls from 20 m. When does it land?")});
    EXPECT_EQ(sheet.Footer(12), QStringLiteral("Veltrix力学分析计算软件 — 第 12 页"));
    EXPECT_EQ(sheet.MoreLines(5), QStringLiteral("(另有 5 行)"));
}

// The title names the calculator in plain words in the sheet's language;
// a sheet of a dialog the names do not know keeps the caption.
TEST(WorksheetModel, TitleNamesTheCalculatorInPlainWords)
{
    const struct {
        const char *dialog;
        UiLanguage language;
        const char *title;
    } cases[] = {
        {"FrmFTotal", UiLanguage::English, "Resultant of forces"},
        {"FrmFTotal", UiLanguage::Chinese, "力的合成"},
        {"FrmCalcFall", UiLanguage::English, "Free fall"},
        {"", UiLanguage::English, "Caption"},
        {"FrmOther", UiLanguage::Chinese, "Caption"},
    };
    for (const auto &c : cases) {
        Worksheet sheet;
        sheet.language = c.language;
        sheet.caption = QStringLiteral("Caption");
        sheet.dialog = QString::fromLatin1(c.dialog);
        sheet.made = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
        EXPECT_EQ(sheet.Title(), QString::fromUtf8(c.title) + u" — 2024-03-05 09:07"_qs)
            << c.dialog;
    }

    // A press by its dialog and button; the calculator's name is no press's.
    const std::optional<BiText> speed = PressName(u"FrmCalcAcc", u"BtnCalcV");
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->english, u"Speed V from V0, a and T"_qs);
    EXPECT_EQ(speed->chinese, u"由 V0、a 和 T 求速度 V"_qs);
    EXPECT_FALSE(PressName(u"FrmCalcAcc", u"BtnClose"));
    EXPECT_FALSE(PressName(u"FrmCalcAcc", u""));
    EXPECT_FALSE(PressName(u"FrmOther", u"BtnCalcV"));
    EXPECT_FALSE(CalculatorName(u"BtnCalcV"));
}

// UTF-8 without a byte-order mark, LF only: "²" is the two bytes C2 B2.
TEST(WorksheetModel, TextFileIsUtf8WithLineFeeds)
{
    Worksheet sheet;
    sheet.caption = QStringLiteral("自由落体");
    sheet.made = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    sheet.problem = QStringLiteral("g = 9.8 m/s²\r\n");
    sheet.working = {QStringLiteral("H = G·T²/2 ≈ 4.8 × 10² m")};
    const QByteArray bytes = WorksheetTextFile(sheet);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.contains("m/s\xC2\xB2"));
    EXPECT_TRUE(bytes.contains("4.8 \xC3\x97 10\xC2\xB2 m\n"));
    EXPECT_EQ(QString::fromUtf8(bytes), WorksheetPlainText(sheet).replace(u'\r', QString()));
}

// A given as typed, the box's unit after a plain number; a result's answer
// from the newest working line that ends with the value the box shows.
TEST(WorksheetModel, GivensAndAnswers)
{
    const struct {
        const char *typed;
        bool plain;
        const char *unit;
        const char *line;
    } givens[] = {
        {" 5 ", true, "m/s", "V0 = 5 m/s"},  {"2", true, "m/s^2", "V0 = 2 m/s²"},
        {"30", true, "°", "V0 = 30°"},       {"72 km/h", false, "m/s", "V0 = 72 km/h"},
        {"1/2π", false, "rad", "V0 = 1/2π"},
    };
    for (const auto &c : givens)
        EXPECT_EQ(GivenLine(u"V0", QString::fromUtf8(c.typed), c.plain, QString::fromUtf8(c.unit)),
                  QString::fromUtf8(c.line))
            << c.typed;

    const auto entry = [](QStringList lines, bool failed = false) {
        return WorkingEntry{lines, lines, failed};
    };
    const std::deque<WorkingEntry> newestFirst{
        entry({"bad", "V = 1 + 2 = 3 ≈ 3 m/s (1 位有效数字)"}, true),
        entry({"press 2", "V = V0 + a·T = 1 + 2 × 12 = 25 ≈ 25 m/s (2 位有效数字)",
               "Xt = 10 ≈ 1.0 × 10¹ m (2 位有效数字)"}),
        entry({"press 1", "V = 7 ≈ 7 m/s (1 位有效数字)", "T = 2"}),
    };
    const struct {
        const char *name;
        const char *value;
        const char *unit;
        const char *line;
    } answers[] = {
        {"V", "25", "m/s", "V ≈ 25 m/s"},      // the newest that went through
        {"V", "7", "m/s", "V ≈ 7 m/s"},        // the one whose value the box shows
        {"Xt", "10", "m", "Xt ≈ 1.0 × 10¹ m"}, // a power of ten
        {"T", "2", "s", "T = 2 s"},            // no answer: the value with its unit
        {"V", "3", "m/s", "V = 3 m/s"},        // only a failed press had it
        {"A", "0.5", "m/s^2", "A = 0.5 m/s²"}, // no line at all
        {"X", "10", "m", "X = 10 m"},          // "Xt" is another box
    };
    for (const auto &c : answers)
        EXPECT_EQ(AnswerLine(QString::fromUtf8(c.name), QString::fromUtf8(c.value),
                             QString::fromUtf8(c.unit), newestFirst, UiLanguage::Chinese),
                  QString::fromUtf8(c.line))
            << c.line;
}

// The givens under their heading, the answers set apart under theirs, and
// a problem of several lines.
TEST(WorksheetModel, PlainTextOfGivensAndAnswers)
{
    Worksheet sheet;
    sheet.language = UiLanguage::English;
    sheet.dialog = QStringLiteral("FrmCalcAcc");
    sheet.made = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    sheet.problem = QStringLiteral("A car starts at 5 m/s.\r\nWhat is its speed after 10 s?\n");
    sheet.givens = {"V0 = 5 m/s", "T = 10 s"};
    sheet.answers = {"V ≈ 25 m/s"};
    sheet.working = {"Speed V\nV = 25"};
    EXPECT_EQ(WorksheetPlainText(sheet),
              QStringLiteral("Accelerated motion — 2024-03-05 09:07\n"
                             "Problem: A car starts at 5 m/s.\nWhat is its speed after 10 s?\n\n"
                             "Given\nV0 = 5 m/s\nT = 10 s\n\nAnswers\nV ≈ 25 m/s\n\n"
                             "Working\n\nSpeed V\nV = 25\n"));
    sheet.language = UiLanguage::Chinese;
    sheet.givens.clear();
    // without givens the answers follow the head
    EXPECT_TRUE(WorksheetPlainText(sheet).endsWith(
        u"after 10 s?\n\n答案\nV ≈ 25 m/s\n\n计算过程\n\nSpeed V\nV = 25\n"_qs));
}

// The lesson: one title and head, then each section numbered and named in
// the lesson's language, in the order given.
TEST(WorksheetModel, LessonOfSections)
{
    Worksheet acc;
    acc.dialog = QStringLiteral("FrmCalcAcc");
    acc.givens = {"V0 = 5 m/s"};
    acc.answers = {"V ≈ 25 m/s"};
    Worksheet fall;
    fall.dialog = QStringLiteral("FrmCalcFall");
    fall.answers = {"T ≈ 2.0 s"};
    fall.working = {"Solve\nT = 2"};
    LessonSheet lesson;
    lesson.language = UiLanguage::English;
    lesson.made = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    lesson.name = QStringLiteral("Li Ming");
    lesson.problem = QStringLiteral("1. A car…\n2. A stone…");
    lesson.sections = {acc, fall};
    EXPECT_EQ(LessonPlainText(lesson),
              QStringLiteral("All work — 2024-03-05 09:07\nName: Li Ming\nProblem: 1. A car…\n"
                             "2. A stone…\n\n1. Accelerated motion\n\nGiven\nV0 = 5 m/s\n\n"
                             "Answers\nV ≈ 25 m/s\n\n2. Free fall\n\nAnswers\nT ≈ 2.0 s\n\n"
                             "Working\n\nSolve\nT = 2\n"));
    lesson.language = UiLanguage::Chinese;
    EXPECT_EQ(lesson.Title(), QStringLiteral("全部工作 — 2024-03-05 09:07"));
    EXPECT_EQ(lesson.SectionHeading(1), QStringLiteral("2. 自由落体"));
    EXPECT_EQ(lesson.Footer(2), QStringLiteral("Veltrix力学分析计算软件 — 第 2 页"));
    EXPECT_EQ(LessonTextFile(lesson), LessonPlainText(lesson).toUtf8());
}

} // namespace
} // namespace veltrix
