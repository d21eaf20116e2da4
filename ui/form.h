#pragma once

#include "core/language.h"
#include "ui/graphtoggle.h"

#include <QDialog>

namespace veltrix::ui {

// Base of every dialog: a fixed frame without minimise and maximise boxes,
// centred on the desktop when shown, modal showing, and FormShow() at every
// showing. Escape does not close it, and no button becomes the default by
// itself, so Enter closes nothing either.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the dialog modally and returns when it closes.
    int ShowModal();

    // The dialog's "图示"/"Graph" button and panel; null when it has none.
    GraphToggle *Graph() const { return graph_; }

protected:
    // Call at the end of the constructor, after the design is built: fixes
    // the client size, gives the buttons the pictures their design names and
    // switches every push button's auto-default off.
    void FinishDesign();

    virtual void FormShow() {}

    // Gives the dialog the graph button, at the right end of the title row of
    // `group` (where the designs leave room), and a panel of the given width
    // drawn by `draw`. Call after FinishDesign().
    void SetUpGraph(const QWidget *group, int panelWidth, GraphToggle::Draw draw);
    // The same with the button at the given place of the dialog.
    void SetUpGraph(QRect buttonPlace, int panelWidth, GraphToggle::Draw draw);
    // Draws the panel again when it shows: after each press that succeeded.
    void RedrawGraph();
    // The language of the panel.
    void SetGraphLanguage(UiLanguage language);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    GraphToggle *graph_ = nullptr;
};

} // namespace veltrix::ui
