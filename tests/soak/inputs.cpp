/*
 * Makes up the texts, lists, test files and paths that the driver feeds to the program, mixing
 * ordinary numbers with values at the limits, malformed text and very long text. Ordinary() is the
 * base; Value() and ForceLine() add the odd cases with fixed odds, and ForceList(), TypedLines()
 * and MakeFiles() build on ForceLine(). MakeFiles() has to run once, in a fresh folder, before
 * OpenPath(), which picks from the files it wrote. SavePath() and OpenPath() share four names, so
 * lists the program saved can be loaded again later.
 */
#include "soak/inputs.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include <sys/stat.h>

namespace veltrix::soak {
namespace {

// Values at the ends of what a double holds, and just beyond.
const char *const kExtremes[] = {"1E308",
                                 "-1E308",
                                 "1.7976931348623157E308",
                                 "-1.7976931348623157E308",
                                 "1E309",
                                 "1E-320",
                                 "-1E-320",
                                 "4.9E-324",
                                 "2.2250738585072014E-308",
                                 "1E-400",
                                 "0",
                                 "-0",
                                 "0.0",
                                 "9.999999999999999E307",
                                 "1E300",
                                 "-1E300",
                                 "1E-300",
                                 "123456789012345678901234567890",
                                 "0.000000000000000000000000000001",
                                 "1E+308",
                                 "1e308",
                                 "8E307",
                                 "1.6E308"};

// Texts that are no number.
const char *const kBad[] = {"",
                            " ",
                            "abc",
                            "1,5",
                            "1..2",
                            "--1",
                            "+-1",
                            "1e",
                            "e5",
                            "1E+",
                            ".",
                            "-",
                            "+",
                            "NaN",
                            "nan",
                            "-nan",
                            "inf",
                            "INF",
                            "-inf",
                            "Infinity",
                            "0x10",
                            "1 2",
                            "\t5",
                            "5\t",
                            "中文",
                            "１２",
                            "１．５",
                            "1e99999999999999999999",
                            "1E-99999999999999999999",
                            "١٢",
                            "😀",
                            "1\n2",
                            "'1'",
                            "\"2\"",
                            "1;2",
                            "$5",
                            "%",
                            "()",
                            "((",
                            "))",
                            "1/",
                            "*2",
                            "2**",
                            "√",
                            "°",
                            "km/h",
                            "1 km/",
                            "\x7f",
                            "1\x01",
                            "#",
                            "null",
                            "true"};

// Values with units or arithmetic, as a user writes them.
const char *const kWritten[] = {
    "72 km/h",     "2*9.8",      "30°",        "√2",        "1/0",   "0/0",        "(1+2)*3",
    "2^1024",      "2^-1074",    "9.8 m/s²",   "9.8 m/s^2", "5 kg",  "10 N",       "1e3 g",
    "-(-5)",       "−5",         "3.5e2 cm",   "π",         "1/3",   "-√4",        "1e308*10",
    "1e308+1e308", "2*π",        "45 deg",     "0.5 rad",   "1 km",  "100 m",      "3600 s",
    "1 h",         "60 min",     "1 t",        "500 mN",    "2 kN",  "1 MN",       "3 m/s",
    "36 km/h",     "1 J",        "1 kJ",       "1 kg·m/s",  "2 N·s", "10 m/s * 3", "(2+3",
    "2+3)",        "1 + ",       "5 kg + 3 m", "1e-320 m",  "90°",   "-90°",       "360°",
    "1e400 km",    "5 furlongs", "2(3)",       "2 3 4",     "3,5 m", "1.5e3 mm",   "−1E308 m",
    "√(−1)",       "√-1",        "1/3*3"};

// A value that ends up deep in nested brackets.
QString Nested(int depth)
{
    return QString(depth, u'(') + u"1"_qs + QString(depth, u')');
}

} // namespace

Inputs::Inputs(std::mt19937_64 &random, const QString &folder) : random_(random), folder_(folder) {}

int Inputs::Below(int n)
{
    return int(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

bool Inputs::Chance(double p)
{
    return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

QString Inputs::Ordinary()
{
    // The exponent runs from -6 to 6, so v stays below 10^7 in size. Case 0 ignores it and gives a
    // whole number from -50 to 149. With few decimals the last case rounds small values away:
    // 0.0000034 with two gives "0.00". All four write ASCII with a decimal point whatever the
    // locale, which the conversions to Latin-1 in MakeFiles() rely on.
    const double magnitude = std::pow(10.0, Below(13) - 6);
    double v = std::uniform_real_distribution<double>(0, 10)(random_) * magnitude;
    if (Chance(0.3))
        v = -v;
    switch (Below(4)) {
    case 0:
        return QString::number(Below(200) - 50);
    case 1:
        return QString::number(v, 'g', 1 + Below(17));
    case 2:
        return QString::number(v, 'E', Below(10));
    default:
        return QString::number(v, 'f', Below(8));
    }
}

QString Inputs::Value()
{
    const int kind = Below(100);
    if (kind < 40)
        return Ordinary();
    if (kind < 55)
        return QString::fromUtf8(Pick(kExtremes));
    if (kind < 75)
        return QString::fromUtf8(Pick(kBad));
    if (kind < 94)
        return QString::fromUtf8(Pick(kWritten));
    switch (Below(4)) {
    case 0:
        return QString(1000 + Below(100000), u'9'); // a very long number
    case 1:
        return u"0."_qs + QString(Below(5000), u'0') + u"1"_qs;
    case 2:
        // Half of these stay below 50 brackets, and the others go from 1000 to 100,999, which
        // could exhaust the stack of a parser that calls itself for each bracket with no limit.
        return Nested(Chance(0.5) ? Below(50) : 1000 + Below(100000));
    default:
        return QString(Below(200000), QChar(u'a' + Below(26)));
    }
}

QString Inputs::ForceLine()
{
    const int kind = Below(100);
    if (kind < 70)
        return Ordinary() + u',' + Ordinary() + u',' + Ordinary();
    // Parts from Value() may hold a comma or a line break themselves, so three parts need not make
    // three fields: "1,5", "2" and "3" join to "1,5,2,3", which has four.
    if (kind < 85) {
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts << (Chance(0.5) ? Ordinary() : Value());
        return parts.join(Chance(0.9) ? u',' : u';');
    }
    // Not every line here is malformed. "0,0,0" is three plain numbers, and two lines of 1e308 add
    // up to 2e308, beyond the largest double of about 1.8e308.
    const char *const bad[] = {"",
                               " ",
                               "1,2",
                               "1,2,3,4",
                               "1,,3",
                               ",,",
                               "abc",
                               "1 2 3",
                               "１,２,３",
                               "\t1,2,3",
                               "1,2,3 ",
                               "x,y,z",
                               "1e308,1e308,1e308",
                               "-1e308,-1e308,0",
                               "0,0,0"};
    return QString::fromUtf8(Pick(bad));
}

QString Inputs::LargeList()
{
    QString text;
    text.reserve(kLargeLines * 16);
    // 0 stands for no bad lines and keeps the modulo below from dividing by zero. With 1000, the
    // lines at i = 999, 1999 and so on are bad. The others need no random draws: their values
    // repeat every 997 and 13 lines.
    const int badEvery = Chance(0.5) ? 1000 + Below(10000) : 0;
    for (int i = 0; i < kLargeLines; ++i) {
        if (badEvery && i % badEvery == badEvery - 1)
            text += u"bad line\n"_qs;
        else
            text += QString::number(i % 997) + u".5,-2,"_qs + QString::number(i % 13) + u'\n';
    }
    return text;
}

QString Inputs::ForceList()
{
    if (Chance(0.04))
        return LargeList();
    const int lines = Chance(0.8) ? Below(10) : Below(1000);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += ForceLine() + (Chance(0.97) ? u"\n"_qs : u"\r\n"_qs);
    // Only one character goes: after "\r\n" a lone "\r" stays at the end. A list of no lines is
    // empty already, with nothing to cut.
    if (Chance(0.2) && !text.isEmpty())
        text.chop(1); // no break after the last line
    return text;
}

QString Inputs::TypedLines()
{
    QString text = ForceLine();
    if (Chance(0.3))
        text += u'\n' + ForceLine();
    // The text is typed key by key, and a line may hold a value of 100,000 characters or more, so
    // it is cut to 200.
    return text.left(200);
}

void Inputs::Write(const QString &name, const QByteArray &bytes) const
{
    QFile f(QDir(folder_).filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("soak: cannot write %s", qPrintable(f.fileName()));
    f.write(bytes);
}

void Inputs::MakeFiles()
{
    const QList<std::pair<QString, QByteArray>> files = [this] {
        QByteArray binary(65536, 0);
        for (char &c : binary)
            c = char(Below(256));
        QString small;
        for (int i = 0; i < 20; ++i)
            small += Ordinary() + u',' + Ordinary() + u',' + Ordinary() + u"\r\n"_qs;
        QString bad;
        for (int i = 0; i < 300; ++i)
            bad += ForceLine() + u'\n';
        // bad goes out as UTF-8 because its lines may hold characters beyond Latin-1. The UTF-8
        // mark stands in a literal of its own, as "\xbf" followed by "1" would be read as one
        // longer escape. The file with zero bytes gets its length spelled out, since the
        // constructor would otherwise stop at the first of them.
        return QList<std::pair<QString, QByteArray>>{
            {u"small.txt"_qs, small.toLatin1()},
            {u"bad.txt"_qs, bad.toUtf8()},
            {u"large.txt"_qs, LargeList().toLatin1()},
            {u"empty.txt"_qs, QByteArray()},
            {u"gbk.txt"_qs, QByteArray("\xd6\xd0\xce\xc4,1,2\r\n1,2,3\r\n")},
            {u"utf8.txt"_qs, QByteArray("\xef\xbb\xbf"
                                        "1,2,3\n\xe4\xb8\xad,1,2\n")},
            {u"badutf8.txt"_qs, QByteArray("1,2,3\n\xc3\x28,\xff\xfe,1\n")},
            {u"cr.txt"_qs, QByteArray("1,2,3\r4,5,6\r")},
            {u"nul.txt"_qs, QByteArray("1,2,3\n\0\0\0,1\n4,5,6", 18)},
            {u"longline.txt"_qs, QByteArray(64 << 10, '7')},
            {u"binary.bin"_qs, binary},
        };
    }();
    for (const auto &[name, bytes] : files) {
        Write(name, bytes);
        files_ << QDir(folder_).filePath(name);
    }
    QDir(folder_).mkpath(u"folder"_qs);
    // A file that is no regular file: a named pipe nothing writes to, named
    // like a text file (the file dialogs add ".txt" to a name without a dot).
    const QByteArray pipe = QFile::encodeName(QDir(folder_).filePath(u"pipe.txt"_qs));
    // Opening a pipe for reading normally blocks until a writer comes, so a program that opens it
    // like a common file would hang. mkfifo() fails when the name exists, so the folder has to be
    // new for each run.
    if (mkfifo(pipe.constData(), 0600) != 0)
        qFatal("soak: cannot make the pipe %s", pipe.constData());
}

QString Inputs::OpenPath()
{
    const QDir dir(folder_);
    // 65% take a file from MakeFiles() and 20% a saved list, which is missing until a save under
    // that name from SavePath() has gone through.
    const int kind = Below(100);
    if (kind < 65)
        return files_.at(Below(int(files_.size())));
    if (kind < 85)
        return dir.filePath(QStringLiteral("saved%1.txt").arg(Below(4)));
    if (kind < 88)
        return dir.filePath(u"folder"_qs);
    if (kind < 91)
        return dir.filePath(u"missing.txt"_qs);
    if (kind < 94)
        return dir.filePath(u"no-such-folder/list.txt"_qs);
    return Special();
}

QString Inputs::Special()
{
    // Devices and system files only to open: saving adds ".txt" to their
    // names, which would make files beside them.
    const char *const names[] = {"/dev/null", "/dev/zero", "/dev/urandom", "/proc/self/stat"};
    // The pipe gets half of the draws and the system files share the rest. /dev/zero and
    // /dev/urandom never come to an end, so a reader needs a limit of its own.
    return Chance(0.5) ? QDir(folder_).filePath(u"pipe.txt"_qs) : QString::fromLatin1(Pick(names));
}

QString Inputs::SavePath()
{
    const QDir dir(folder_);
    // With four names for 80% of the draws, saves soon land on existing files, so overwriting
    // comes up as well as making a new file.
    const int kind = Below(100);
    if (kind < 80)
        return dir.filePath(QStringLiteral("saved%1.txt").arg(Below(4)));
    if (kind < 84)
        return dir.filePath(QString::fromLatin1(Pick({"sheet.pdf", "sheet.html", "sheet"})));
    if (kind < 88)
        return dir.filePath(u"folder"_qs);
    if (kind < 92)
        return dir.filePath(u"no-such-folder/list.txt"_qs);
    if (kind < 95)
        return dir.filePath(QString(300, u'n')); // longer than a file name may be
    return dir.filePath(u"pipe.txt"_qs);
}

QString Inputs::PicturePath()
{
    const QDir dir(folder_);
    // The names are fixed and come up again, so later saves can meet earlier pictures. "folder" is
    // the directory MakeFiles() makes, while it makes no "no-such-folder", so that path has no
    // directory to go into.
    const char *const names[] = {"picture.png", "picture.svg", "PICTURE.SVG",
                                 "picture",     "picture.bmp", "no-such-folder/picture.png",
                                 "folder"};
    return dir.filePath(QString::fromLatin1(Pick(names)));
}

} // namespace veltrix::soak
