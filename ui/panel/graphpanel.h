#pragma once

#include "core/base/language.h"
#include "core/forces/headtotail.h"
#include "core/motion/moment.h"
#include "core/pictures/graph.h"
#include "core/pictures/vectorpicture.h"
#include "core/work/worksheet.h"
#include "ui/writers/worksheetexport.h"

#include <QFrame>

#include <functional>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QLabel;
class QCheckBox;
class QPushButton;
class QSplitter;
class QVBoxLayout;
QT_END_NAMESPACE

namespace veltrix {
class WorkingLog;
}

namespace veltrix::ui {

class AnswerLine;
class ChartPicture;
class ForceStepper;
class PictureSaveDialog;
class SliderWords;
class TimeBar;
class VectorDrawing;
class WorkingBar;
class WorkingList;

// The panel beside a dialog that shows its picture: function graphs, a
// vector picture, or in words why there is nothing to draw. Its accessible
// name is "图示"/"Graph" and its accessible description tells the marked
// values. Below the picture a row of controls (the worksheet's export and
// print buttons), then the answer of the last press in large type, and the
// working of the dialog's last presses under its own row (keep successful
// presses only, clear). As the panel grows, the working gets the height
// first, up to its share of the panel (the user sets the share by moving the
// split), and the picture the rest; the picture never gets less than a
// readable least size. Its context menu (also the
// menu key and Shift+F10 anywhere in the panel) saves the picture as PNG or
// SVG, copies it as an image, copies the working, offers the working's row,
// and exports or prints the worksheet.
class GraphPanel : public QFrame {
    Q_OBJECT
public:
    explicit GraphPanel(QWidget *parent = nullptr);

    void ShowGraph(const graph::Graph &graph, QChar separator);
    // The graphs of a motion with the time under them: the slider over the
    // motion's time, Play, and the moment drawn on every chart and said in
    // words (also the end of the panel's accessible description). A redraw
    // keeps the time where it still lies in the motion, else goes to its
    // end; with nothing to draw the time is disabled and says why.
    void ShowMotion(const graph::Graph &graph, const graph::Motion &motion, QChar separator);
    // The forces of a list and their resultant, from the origin or head to
    // tail as the user chooses, with the slider stepping through the forces
    // one by one and saying each with the sum so far.
    void ShowForces(const graph::ForceSample &list, const Resultant &sums, QChar separator);
    // Shown with a motion only (null before).
    TimeBar *Time() const { return time_; }
    void ShowPicture(const graph::VectorPicture &picture);
    // A dialog without a picture shows only the working.
    void SetPictureShown(bool shown);
    bool PictureShown() const;
    void ShowWorking(const WorkingLog &log);
    // The answer of the last press, as shown and as said, in each language;
    // empty hides the line.
    void ShowAnswer(const BiText &shown, const BiText &said);
    AnswerLine *Answer() const { return answer_; }
    // The part of the split's height the working gets at most while the
    // picture has more than its least size; the user changes it by moving
    // the split.
    double WorkingShare() const { return workingShare_; }
    WorkingList *Working() const { return working_; }
    // Whether worksheets keep the successful presses only.
    bool SuccessfulOnly() const;
    // Puts every entry of the working on the clipboard.
    void CopyAllWorking() const;

    // The texts of the panel and its menu.
    void SetLanguage(UiLanguage language);
    UiLanguage Language() const { return language_; }

    // The part that shows the picture (or the reason), as drawn now.
    QWidget *PictureWidget() const;
    // Saves the picture: SVG when the name ends in ".svg" (any case), PNG
    // otherwise. Raises FileError as the text files do.
    void SavePicture(const QString &path) const;
    // Asks for a file name as the text files' dialogs do and saves there;
    // an existing file is replaced only when the user says so.
    void SavePictureAs();
    // Puts the picture, as drawn now, on the clipboard as an image.
    void CopyPicture() const;

    // The picture as SVG, as SavePicture writes it.
    QByteArray PictureSvg() const;

    // Where the panel gets the dialog's worksheet from.
    void SetWorksheetSource(std::function<Worksheet()> source);
    Worksheet MakeWorksheet() const;
    // Writes the dialog's worksheet to the file in the format given, and
    // says in the panel's status line where it went. Raises FileError as
    // the text files do.
    void ExportWorksheet(const QString &path, WorksheetExport::Format format);
    // Asks for a file and writes the dialog's worksheet there.
    void ExportWorksheetAs();
    // Shows the worksheet in the print preview and prints it from there.
    void PrintWorksheet();

signals:
    // The user asked to clear the working, and said Yes.
    void WorkingCleared();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The context menu at `at`; opened by keys, at its first command.
    void ShowMenu(QPoint at, bool byKeys);
    // Stacks the parts of the panel; the one place that lays them out.
    void BuildLayout();
    // Puts the time bar or the force stepper, just made, below the picture.
    void PlaceRow(SliderWords *row);
    // Shows one of the picture parts and hides the others.
    void ShowOnly(QWidget *part, const QString &description);
    void ShowMoment(double time);
    void ShowStep(int k);
    // Divides the split's height between the picture and the working.
    void ShareHeight();
    // Whether the user has moved the time (or stepped through the forces);
    // until then pictures written leave the moment out.
    bool TimeMoved() const;
    // Draws the forces again as the view chosen shows them.
    void DrawForces();
    // The picture's description followed by the moment's words.
    void DescribeMoment();

    QSplitter *splitter_;
    QWidget *upper_; // the picture and the controls row
    QWidget *pictures_;
    QVBoxLayout *layout_; // of the pictures
    QLabel *reason_;
    QHBoxLayout *controls_;
    QVBoxLayout *upperLayout_ = nullptr;
    TimeBar *time_ = nullptr;         // with a motion
    ForceStepper *stepper_ = nullptr; // with a list of forces
    QCheckBox *headToTail_;
    QPushButton *exportButton_;
    QPushButton *printButton_;
    AnswerLine *answer_;
    WorkingBar *workingBar_;
    WorkingList *working_;
    WorksheetExport *export_; // with the line saying where the last one went
    ChartPicture *chart_ = nullptr;
    VectorDrawing *vectors_ = nullptr;
    graph::Motion motion_;
    QString pictureDescription_;
    QChar separator_ = u'.';
    // The forces shown, when they are.
    graph::ForceSample list_;
    Resultant sums_;
    graph::ForceSteps steps_;
    PictureSaveDialog *saveDialog_ = nullptr;
    std::function<Worksheet()> worksheetSource_;
    double workingShare_ = 0.3;
    UiLanguage language_ = UiLanguage::Chinese;
};

} // namespace veltrix::ui
