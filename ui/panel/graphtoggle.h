#pragma once

#include "core/base/language.h"
#include "core/work/workinglog.h"
#include "core/work/worksheet.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QDialog;
class QPushButton;
QT_END_NAMESPACE

namespace veltrix::ui {

class GraphPanel;

// The "图示"/"Graph" button of a dialog (BtnGraph, last in the tab order)
// and the panel it shows or hides to the right of the dialog's design. The
// dialog widens while the panel shows (and grows below a short design to
// give a picture room) and has its designed size again when it hides; a
// dialog that the larger frame would push past the edge of its screen moves
// left or up while the panel shows, and back when it hides. The panel is made at its
// first showing and drawn at each showing and at each Redraw() while it shows. The toggle keeps the
// working of the dialog's presses, also while the panel is hidden.
class GraphToggle : public QObject {
    Q_OBJECT
public:
    using Draw = std::function<void(GraphPanel &panel, UiLanguage language)>;
    // Puts the dialog's boxes (and texts) on a worksheet.
    using FillWorksheet = std::function<void(Worksheet &sheet)>;

    // The dialog's size now is its designed size; the panel is `panelWidth`
    // wide (wider where its controls need it) and as tall as the design, or,
    // with a picture, at least 440. Without `draw` the panel shows only the
    // working.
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

private:
    void MakePanel();
    Worksheet Sheet(UiLanguage language, const std::vector<int> &rows, bool successfulOnly) const;
    // Moves the dialog left and up as far as needed to keep it on its
    // screen once it `grows`.
    void KeepOnScreen(QSize grows);
    // Widens the shown panel (and the dialog) where its controls need more
    // room than it has.
    void Widen();

    QDialog *dialog_;
    QPushButton *button_;
    GraphPanel *panel_ = nullptr;
    QSize designed_;
    // Where the dialog stood before it moved to make room, and where it
    // moved to; unset while it did not move.
    std::optional<QPoint> before_;
    QPoint moved_;
    int panelWidth_;
    Draw draw_;
    FillWorksheet fill_;
    UiLanguage language_ = UiLanguage::Chinese;
    WorkingLog log_;
};

} // namespace veltrix::ui
