#include "core/base/errors.h"
#include "core/forces/forcelist.h"
#include "core/number/mathfn.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace veltrix;

namespace {

using Kind = ArithmeticError::Kind;

// The lines a report appends, and the fault that ended it, if any.
struct Outcome {
    QStringList lines;
    std::optional<Kind> fault;
};

Outcome Report(QStringView input, UiLanguage language = UiLanguage::Chinese,
               Resultant *sums = nullptr, QChar separator = u'.')
{
    Resultant local;
    Outcome result;
    QString out;
    try {
        WriteForceReport(input, language, sums ? *sums : local, out, separator);
    } catch (const ArithmeticError &e) {
        result.fault = e.kind();
    }
    EXPECT_TRUE(out.isEmpty() || out.endsWith(u'\n'));
    result.lines = out.split(u'\n');
    result.lines.removeLast(); // after the last line break
    return result;
}

// The list the dialog starts with.
const QString kStartList = "1,2,3\n4,5,6\n7,8,9\n";

TEST(ForceReport, StartListInChinese)
{
    const Outcome r = Report(kStartList, UiLanguage::Chinese);
    const QStringList expected{
        u"序号[0],x=1,y=2,z=3"_qs,
        u"序号[1],x=4,y=5,z=6"_qs,
        u"序号[2],x=7,y=8,z=9"_qs,
        u"合力Fx=12"_qs,
        u"合力Fy=15"_qs,
        u"合力Fz=18"_qs,
        u"总的合力Ftotal=26.3248931621764"_qs,
        u"XY方向上的合力Ftotal_xy=19.2093727122985"_qs,
        u"XY方向上的合力与X轴的夹角(rad)AngleXY=0.896055384571344"_qs,
        u"XY方向上的合力与X轴的夹角(degree)AngleXY=51.3401917459099"_qs,
        u"XYZ方向上的合力与X轴的夹角(rad)AngleXYZ=0.752907770629446"_qs,
        u"XYZ方向上的合力与X轴的夹角(degree)AngleXYZ=43.1384376196711"_qs,
    };
    EXPECT_EQ(r.lines, expected);
    EXPECT_FALSE(r.fault);
}

TEST(ForceReport, StartListInEnglish)
{
    Resultant sums;
    const Outcome r = Report(kStartList, UiLanguage::English, &sums);
    const QStringList expected{
        "Ordinal number[0],x=1,y=2,z=3",
        "Ordinal number[1],x=4,y=5,z=6",
        "Ordinal number[2],x=7,y=8,z=9",
        "Cooperate Fx=12",
        "Cooperate Fy=15",
        "Cooperate Fz=18",
        "Total Cooperate Ftotal=26.3248931621764",
        "The XY square cooperates upward Ftotal_xy=19.2093727122985",
        "The square of the XY upward of clipping of resultant force and X stalk Cape "
        "(rad)AngleXY=0.896055384571344",
        "The square of the XY upward of clipping of resultant force and X stalk "
        "Cape(degree)AngleXY=51.3401917459099",
        "The square of XYZ upward of clipping of resultant force and X stalk "
        "Cape(rad)AngleXYZ=0.752907770629446",
        "The square of XYZ upward of clipping of resultant force and X stalk "
        "Cape(degree)AngleXYZ=43.1384376196711",
    };
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(sums.Fx, 12);
    EXPECT_EQ(sums.Fy, 15);
    EXPECT_EQ(sums.Fz, 18);
}

TEST(ForceReport, NoForceWritesNothingAndKeepsTheSums)
{
    for (const char *input : {"", "\n", "\n\n\n"}) {
        Resultant sums{7, 8, 9};
        QString out = "earlier\n";
        WriteForceReport(QString(input), UiLanguage::English, sums, out);
        EXPECT_EQ(out, "earlier\n");
        EXPECT_EQ(sums.Fx, 7);
        EXPECT_EQ(sums.Fy, 8);
        EXPECT_EQ(sums.Fz, 9);
    }
}

TEST(ForceReport, AppendsToTheTextAndResetsTheSums)
{
    Resultant sums{7, 8, 9};
    QString out = "earlier\n";
    WriteForceReport(u"1,1,0", UiLanguage::English, sums, out);
    EXPECT_TRUE(out.startsWith("earlier\nOrdinal number[0],x=1,y=1,z=0\nCooperate Fx=1\n"));
    EXPECT_EQ(sums.Fx, 1);
    EXPECT_EQ(sums.Fz, 0);
}

struct ForceLinesCase {
    const char *input;
    std::vector<const char *> forceLines; // English force lines, then "Fx Fy Fz"
};

TEST(ForceReport, ForceLines)
{
    const ForceLinesCase cases[] = {
        {"1,0,0\n\n0,1,0", {"[0],x=1,y=0,z=0", "[1],x=0,y=1,z=0", "1 1 0"}},
        {"\n\n1,0,0\n\n\n0,1,0\n\n", {"[0],x=1,y=0,z=0", "[1],x=0,y=1,z=0", "1 1 0"}},
        {"   \n1,2,3", {"[0],x=0,y=0,z=0", "[1],x=1,y=2,z=3", "1 2 3"}},
        {"1, 2,\t3", {"[0],x=1,y=2,z=3", "1 2 3"}},
        {"1 ,2,3", {"[0],x=1,y=0,z=0", "1 0 0"}},
        {"1,2,3,4\n1,2,3 N", {"[0],x=1,y=2,z=3", "[1],x=1,y=2,z=3", "2 4 6"}},
        {"1e3,2.5E-1,-1e-5", {"[0],x=1000,y=0.25,z=-1E-5", "1000 0.25 -1E-5"}},
        {"1,2,3\r\n4,5,6\r", {"[0],x=1,y=2,z=3", "[1],x=4,y=5,z=6", "5 7 9"}},
        {"abc\n2,x,3", {"[0],x=0,y=0,z=0", "[1],x=2,y=0,z=0", "2 0 0"}},
        {"1e400,-1e400,1", {"[0],x=INF,y=-INF,z=1", "INF -INF 1"}},
        {"0.1,0.2,0\n0.2,0.1,0", {"[0],x=0.1,y=0.2,z=0", "[1],x=0.2,y=0.1,z=0", "0.3 0.3 0"}},
    };
    for (const ForceLinesCase &c : cases) {
        const Outcome r = Report(QString(c.input), UiLanguage::English);
        const std::size_t forces = c.forceLines.size() - 1;
        ASSERT_GE(r.lines.size(), qsizetype(forces + 3)) << c.input;
        for (std::size_t i = 0; i < forces; ++i)
            EXPECT_EQ(r.lines[i], QString("Ordinal number") + c.forceLines[i]) << c.input;
        const QStringList sums = QString(c.forceLines.back()).split(u' ');
        EXPECT_EQ(r.lines[forces], "Cooperate Fx=" + sums[0]) << c.input;
        EXPECT_EQ(r.lines[forces + 1], "Cooperate Fy=" + sums[1]) << c.input;
        EXPECT_EQ(r.lines[forces + 2], "Cooperate Fz=" + sums[2]) << c.input;
    }
}

TEST(ForceReport, AnglesAreArcsines)
{
    const Outcome minusX = Report(u"-1,1,0");
    const Outcome plusX = Report(u"1,1,0");
    EXPECT_EQ(minusX.lines.mid(5), plusX.lines.mid(5)); // the sign of Fx does not enter
    EXPECT_EQ(plusX.lines[5], u"XY方向上的合力Ftotal_xy=1.4142135623731"_qs);
    EXPECT_EQ(plusX.lines[6], u"XY方向上的合力与X轴的夹角(rad)AngleXY=0.785398163397448"_qs);
    EXPECT_EQ(plusX.lines[7], u"XY方向上的合力与X轴的夹角(degree)AngleXY=45"_qs);

    const Outcome r = Report(u"3,4,0");
    const QStringList expected{
        u"总的合力Ftotal=5"_qs,
        u"XY方向上的合力Ftotal_xy=5"_qs,
        u"XY方向上的合力与X轴的夹角(rad)AngleXY=0.927295218001612"_qs,
        u"XY方向上的合力与X轴的夹角(degree)AngleXY=53.130102354156"_qs,
        u"XYZ方向上的合力与X轴的夹角(rad)AngleXYZ=0"_qs,
        u"XYZ方向上的合力与X轴的夹角(degree)AngleXYZ=0"_qs,
    };
    EXPECT_EQ(r.lines.mid(4), expected);
}

TEST(ForceReport, InfiniteResultantHasFlatAngles)
{
    const Outcome r = Report(u"inf,1,0", UiLanguage::English);
    ASSERT_EQ(r.lines.size(), 10);
    EXPECT_FALSE(r.fault);
    EXPECT_TRUE(r.lines[4].endsWith("Ftotal=INF"));
    EXPECT_TRUE(r.lines[5].endsWith("Ftotal_xy=INF"));
    EXPECT_TRUE(r.lines[6].endsWith("AngleXY=0"));
    EXPECT_TRUE(r.lines[9].endsWith("AngleXYZ=0"));
}

struct FaultCase {
    const char *input;
    qsizetype linesBefore; // lines written before the fault
    Kind fault;
};

TEST(ForceReport, FaultsStopWhereTheyArise)
{
    const FaultCase cases[] = {
        {"0,0,5", 5, Kind::InvalidOperation},               // Ftotal_xy = 0, 0/0
        {"1,0,0\n1e308,0,0\n1e308,0,0", 2, Kind::Overflow}, // sum of Fx
        {"1e200,0,0", 4, Kind::Overflow},                   // sum of squares
        {"inf,0,0\n-inf,0,0", 1, Kind::InvalidOperation},   // inf - inf
        {"0,1e-170,0", 5, Kind::DivisionByZero},            // Fy / 0
    };
    for (const FaultCase &c : cases) {
        const Outcome r = Report(QString(c.input));
        EXPECT_EQ(r.lines.size(), c.linesBefore) << c.input;
        EXPECT_EQ(r.fault, c.fault) << c.input;
    }

    const Outcome z = Report(u"0,0,5");
    const QStringList expected{u"序号[0],x=0,y=0,z=5"_qs, u"合力Fx=0"_qs, u"合力Fy=0"_qs,
                               u"合力Fz=5"_qs, u"总的合力Ftotal=5"_qs};
    EXPECT_EQ(z.lines, expected);
}

TEST(ForceReport, LongReportKeepsEveryLineUpToAFault)
{
    QString input;
    for (int i = 0; i < 3000; ++i)
        input += "1.5,-2.25,3\n";
    Outcome r = Report(input + "inf,0,0\n-inf,0,0\n");
    EXPECT_EQ(r.fault, Kind::InvalidOperation);
    ASSERT_EQ(r.lines.size(), 3001);
    EXPECT_EQ(r.lines[2999], u"序号[2999],x=1.5,y=-2.25,z=3"_qs);
    EXPECT_EQ(r.lines[3000], u"序号[3000],x=INF,y=0,z=0"_qs);

    r = Report(input);
    ASSERT_EQ(r.lines.size(), 3009);
    EXPECT_EQ(r.lines[3000], u"合力Fx=4500"_qs);

    // numbers whose text is longer than their input
    input.clear();
    for (int i = 0; i < 3000; ++i)
        input += "1e9,1e-9,-1e8\n";
    r = Report(input);
    ASSERT_EQ(r.lines.size(), 3009);
    EXPECT_EQ(r.lines[2999], u"序号[2999],x=1000000000,y=1E-9,z=-100000000"_qs);
    EXPECT_EQ(r.lines[3000], u"合力Fx=3000000000000"_qs);
}

TEST(ForceReport, NaNGoesThroughWithDomainMessages)
{
    std::vector<std::string> calls;
    const DomainErrorHook old =
        SetDomainErrorHook([&](const char *function) { calls.emplace_back(function); });
    const Outcome r = Report(u"nan,1,1", UiLanguage::English);
    SetDomainErrorHook(old);
    ASSERT_EQ(r.lines.size(), 10);
    EXPECT_TRUE(r.lines[4].endsWith("Ftotal=NAN"));
    EXPECT_TRUE(r.lines[9].endsWith("AngleXYZ=NAN"));
    EXPECT_EQ(calls, (std::vector<std::string>{"asin", "asin"}));
}

TEST(ForceReport, NumbersUseTheGivenSeparator)
{
    const Outcome r = Report(u"1.5,2,0.25", UiLanguage::Chinese, nullptr, u',');
    EXPECT_EQ(r.lines[0], u"序号[0],x=1,5,y=2,z=0,25"_qs);
    EXPECT_EQ(r.lines[1], u"合力Fx=1,5"_qs);
}

// The C library's sscanf("%lf,%lf,%lf") is the reference for reading a line.
TEST(ReadForceLine, AgreesWithTheCLibrary)
{
    std::setlocale(LC_ALL, "C");
    // clang-format off
    const char *const lines[] = {
        // blanks and commas
        "1,2,3", " 1, 2, 3", "\t\v\f\r1,\t2,\r3", "1 ,2,3", "1, 2 ,3", "1,2,3,4", "1,2,3 N",
        "", "   ", ",1,2", "1,,2", "1;2;3", "1,2;3", "12abc,3", "1\u00a0,2", "\u30001,2",
        // signs, points and exponents
        "-,1", "--1,2", "1-,2", "+.5,-.5,.5", ".,1", "-.,1", "1.,2.,3.", "5.e3,2", ".e5,2",
        "1e,2,3", "1e+,2,3", "1e-,2", "1e+-5,2", "1E5,1e-5,1e+5", "0e5,1,2", "00e5,1,2",
        "1.5.3,2", "1e5.3,2",
        // range ends and long digit strings
        "1e400,-1e400,1e-400", "4e-320,2.5e-308,1e-330", "1.7976931348623157e308,1.8e308,0",
        "123456789012345678901234567890,0.000000000000000000000000000001,1",
        "9007199254740993,0.1234567890123456789,-00000000000000000000012.5",
        // infinities and NaNs
        "inf,2,3", "-INF,+Infinity,iNfInItY", "infin,2,3", "infinity!,2", "nan,2,3", "-NaN,3",
        "nan(12),2,3", "na,2",
        // hexadecimal
        "0x1p3,2,3", "0X1.8P1,0x10,0xA", "0x,1,2", "0xp1,2", "0x.p3,1,2", "0xep1,2", "0x1p,2",
        "0x1p+,2", "0x1g,2", "+0x1,2",
    };
    // clang-format on
    for (const char *line : lines) {
        double x = 0, y = 0, z = 0;
        std::sscanf(line, "%lf,%lf,%lf", &x, &y, &z);
        const Force f = ReadForceLine(QString::fromUtf8(line));
        // bit patterns, so that signs of zeros and NaNs count
        EXPECT_EQ(std::memcmp(&f.x, &x, sizeof x), 0) << line << " x: " << f.x << " vs " << x;
        EXPECT_EQ(std::memcmp(&f.y, &y, sizeof y), 0) << line << " y: " << f.y << " vs " << y;
        EXPECT_EQ(std::memcmp(&f.z, &z, sizeof z), 0) << line << " z: " << f.z << " vs " << z;
    }
}

} // namespace

// The report of a list handed over in pieces cut after line breaks is the
// report of the whole list: ordinals go on across pieces (also past a power
// of ten), empty lines and pieces count no force, a fault in a later piece
// keeps everything before it.
TEST(ForceReportInPieces, EqualsTheWholeReport)
{
    QString list;
    for (int i = 0; i < 120; ++i)
        list +=
            i % 7 == 3 ? QStringLiteral("\n") : QStringLiteral("%1.5,-2,%2\n").arg(i).arg(i % 3);
    const QString withFault = list + u"inf,0,0\n1,1,1\n-inf,0,0\n"_qs;
    for (const QString &input : {list, withFault, QString(u"\n\n"_qs), list.chopped(1)}) {
        Resultant wholeSums{7, 8, 9};
        QString whole;
        bool wholeFault = false;
        try {
            WriteForceReport(input, UiLanguage::English, wholeSums, whole);
        } catch (const ArithmeticError &) {
            wholeFault = true;
        }
        for (const qsizetype cut : {1, 2, 13, 100}) {
            Resultant sums{7, 8, 9};
            QString out;
            bool fault = false;
            ForceReport report(UiLanguage::English, sums);
            try {
                qsizetype at = 0;
                for (qsizetype lines = 0; at < input.size(); lines = 0) {
                    // `cut` lines a piece, and one empty piece
                    qsizetype end = at;
                    while (end < input.size() && lines < cut)
                        lines += input[end++] == u'\n';
                    report.AddLines(QStringView(input).sliced(at, end - at), out);
                    report.AddLines(QStringView(), out);
                    at = end;
                }
                report.Finish(out);
            } catch (const ArithmeticError &) {
                fault = true;
            }
            EXPECT_EQ(out, whole) << cut;
            EXPECT_EQ(fault, wholeFault) << cut;
            EXPECT_EQ(sums.Fx, wholeSums.Fx) << cut;
            EXPECT_EQ(sums.Fz, wholeSums.Fz) << cut;
        }
    }
}
