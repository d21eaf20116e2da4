#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace veltrix::ui {

// A progress bar and a Cancel button that a window shows, over whatever lies
// beneath it, while long work runs in it (see LongWork). Hidden otherwise.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget *parent);

    QProgressBar *PrgWork;
    QPushButton *BtnCancel;
};

} // namespace veltrix::ui
