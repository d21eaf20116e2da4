#pragma once

#include <QPoint>

namespace veltrix::ui {

class GraphPanel;
class WorkingBar;

// The context menu of a graph panel: save and copy the picture (where it
// has one), copy the working's selection or all of it, the working's row
// (keep successful presses only, clear), export and print the worksheet.
class PanelMenu {
public:
    PanelMenu(GraphPanel &panel, WorkingBar &workingBar);
    // Shows the menu at `at` and does the command chosen; opened by keys, it
    // starts at its first command, which screen readers then say.
    void Show(QPoint at, bool byKeys);

private:
    GraphPanel &panel_;
    WorkingBar &workingBar_;
};

} // namespace veltrix::ui
