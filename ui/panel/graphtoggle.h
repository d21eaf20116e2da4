#pragma once

#include "core/base/language.h"
#include "core/work/workinglog.h"
#include "core/work/worksheet.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QDialog;
class QPushButton;
class QTimer;
QT_END_NAMESPACE

namespace veltrix::ui {

class GraphPanel;

// Where a window stands on its screen's `room`: its frame `wished` (the
// client area with the decorations' `margins` around it) made no larger than
// the room, but its client area never smaller than `least`, then moved left
// and up as far as needed to lie on the room (never past its left or top).
QRect FitInRoom(QRect wished, QMargins margins, QSize least, QRect room);

// The "图示"/"Graph" button of a dialog (BtnGraph, last in the tab order)
// and the panel it shows or hides to the right of the dialog's design.
// While the panel shows, the dialog can be resized and maximised: the design
// keeps its place and size at the left and the panel takes the rest; the
// dialog's size then is remembered for the next showing of the panel (for
// this session only). It first opens at the size given, fitted to the
// screen's room. When the panel hides, the dialog has its designed, fixed
// size again. A dialog that the larger frame would push past the edge of its
// screen moves left or up while the panel shows, and back when it hides. The
// panel is made at its first showing and drawn at each showing, at each
// Redraw() while it shows, and once a resize has ended. The toggle keeps the
// working of the dialog's presses, also while the panel is hidden.
class GraphToggle : public QObject {
    Q_OBJECT
public:
    using Draw = std::function<void(GraphPanel &panel, UiLanguage language)>;
    // Puts the dialog's boxes (and texts) on a worksheet.
    using FillWorksheet = std::function<void(Worksheet &sheet)>;

    // The height the dialog first has with a picture beside a short design.
    static constexpr int kFirstHeight = 560;

    // The dialog's size now is its designed size; the panel first opens
    // `panelWidth` wide (wider where its controls need it) and as tall as the
    // design, or, with a picture, at least kFirstHeight and two thirds of the
    // screen's height. Without `draw` the panel shows only the working.
    GraphToggle(QDialog *dialog, QRect buttonPlace, int panelWidth, Draw draw);

    QPushButton *Button() const { return button_; }
    // Null until the panel is first shown.
    GraphPanel *Panel() const { return panel_; }
    bool Showing() const;

    void Toggle();
    // Draws the panel again when it shows.
    void Redraw();
    // The language of the panel's texts; draws the panel again when it shows.
    void SetLanguage(UiLanguage language);
    UiLanguage Language() const { return language_; }

    // Adds the working of a press as the newest entry.
    void AddWorking(WorkingEntry entry);
    // The answer of the last press, as the answer line shows it and as
    // screen readers heard it, in each language; kept while the panel hides.
    // Clearing the working clears it too.
    void SetAnswer(const BiText &shown, const BiText &said);
    const WorkingLog &Log() const { return log_; }

    void SetWorksheetFill(FillWorksheet fill) { fill_ = std::move(fill); }
    // The dialog's worksheet now: its caption, the boxes, and the working
    // entries selected in the panel (all when none is; the successful ones
    // only when the panel says so), oldest first.
    Worksheet MakeWorksheet() const;
    // The dialog's worksheet as a section of the lesson's: in `language`,
    // with every working entry (the successful ones only when asked).
    Worksheet SessionWorksheet(UiLanguage language, bool successfulOnly) const;
    // The panel drawn for a worksheet's picture; made, hidden, where it never
    // showed.
    GraphPanel *DrawnPanel();

    // The size the dialog first has while the panel shows, before it is
    // fitted to the screen.
    QSize FirstSize() const;
    // The least size of the dialog while the panel shows: the design and
    // the panel's least size beside it.
    QSize LeastSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MakePanel();
    Worksheet Sheet(UiLanguage language, const std::vector<int> &rows, bool successfulOnly) const;
    void ShowPanel();
    void HidePanel();
    // Gives the dialog `size` (not less than its least), fitted to its
    // screen's room, moving it left and up as far as needed.
    void FitDialog(QSize size);
    // Puts the panel beside the design, over the dialog's height.
    void PlacePanel();
    // Widens the shown panel (and the dialog) where its controls need more
    // room than it has.
    void Widen();

    QDialog *dialog_;
    QPushButton *button_;
    GraphPanel *panel_ = nullptr;
    QSize designed_;
    // The dialog's size while the panel showed last, and whether it was
    // maximised; unset until the panel first hides.
    QSize remembered_;
    bool maximised_ = false;
    // Draws the panel again once the user has stopped resizing.
    QTimer *settled_;
    // Where the dialog stood before it moved to make room, and where it
    // moved to; unset while it did not move.
    std::optional<QPoint> before_;
    QPoint moved_;
    int panelWidth_;
    Draw draw_;
    FillWorksheet fill_;
    UiLanguage language_ = UiLanguage::Chinese;
    WorkingLog log_;
    BiText answer_;
    BiText said_;
};

} // namespace veltrix::ui
