#pragma once

#include <QString>
#include <QStringList>

#include <random>

namespace veltrix::soak {

// What the driver types and which files it chooses, drawn from the driver's
// random source: values for the edit boxes (ordinary, extreme, bad, and
// values with units or arithmetic), force lists for the text areas, and the
// names the file dialogs are answered with, in a folder of generated files.
class Inputs {
public:
    Inputs(std::mt19937_64 &random, const QString &folder);

    // Writes the generated files into the folder.
    void MakeFiles();

    QString Value();
    // A line of a force list, good or bad.
    QString ForceLine();
    // A whole list: a few lines, a few hundred, or now and then a large one.
    QString ForceList();
    // A short text as typed in a text area: a line or two.
    QString TypedLines();

    // A name to open: mostly a generated or saved file, sometimes a folder
    // or a name that does not exist.
    QString OpenPath();
    // A name to save a text to, or a picture to.
    QString SavePath();
    QString PicturePath();

    // The number of lines of a large list.
    static constexpr int kLargeLines = 100000;

private:
    int Below(int n);
    bool Chance(double p);
    template <std::size_t N> const char *Pick(const char *const (&table)[N])
    {
        return table[Below(int(N))];
    }
    QString Ordinary();
    // To open: a named pipe, a device or a file of the system's that only
    // looks small.
    QString Special();
    QString LargeList();
    void Write(const QString &name, const QByteArray &bytes) const;

    std::mt19937_64 &random_;
    QString folder_;
    QStringList files_; // the generated ones
};

} // namespace veltrix::soak
