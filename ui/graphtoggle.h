#pragma once

#include "core/language.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

QT_BEGIN_NAMESPACE
class QDialog;
class QPushButton;
QT_END_NAMESPACE

namespace veltrix::ui {

class GraphPanel;

// The "图示"/"Graph" button of a dialog (BtnGraph, last in the tab order)
// and the panel it shows or hides to the right of the dialog's design. The
// dialog widens while the panel shows and has its designed size again when
// it hides. The panel is made at its first showing and drawn at each
// showing and at each Redraw() while it shows.
class GraphToggle : public QObject {
    Q_OBJECT
public:
    using Draw = std::function<void(GraphPanel &panel, UiLanguage language)>;

    // The dialog's size now is its designed size; the panel is `panelWidth`
    // wide and as tall as the design.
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

private:
    QDialog *dialog_;
    QPushButton *button_;
    GraphPanel *panel_ = nullptr;
    QSize designed_;
    int panelWidth_;
    Draw draw_;
    UiLanguage language_ = UiLanguage::Chinese;
};

} // namespace veltrix::ui
