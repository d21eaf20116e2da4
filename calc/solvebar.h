#pragma once

#include "core/base/language.h"

#include <QObject>

QT_BEGIN_NAMESPACE
class QPushButton;
class QWidget;
QT_END_NAMESPACE

namespace veltrix {

// The two buttons a calculator with number boxes has beyond its design:
// "清空"/"Clear" empties the boxes, "求解"/"Solve" finds the rest. They sit in
// the title row of the boxes' group, left of the graph button, where the
// designs leave room, so that no control of the design moves.
class SolveBar : public QObject {
    Q_OBJECT
public:
    // Placed left of `graphButton`, children of its parent.
    explicit SolveBar(QPushButton *graphButton);

    QPushButton *ClearButton() const { return clear_; }
    QPushButton *SolveButton() const { return solve_; }

    // Captions, tooltips and accessible descriptions in the language.
    void SetLanguage(UiLanguage language);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Place();

    QPushButton *graph_;
    QPushButton *clear_;
    QPushButton *solve_;
};

} // namespace veltrix
