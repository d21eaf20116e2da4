#pragma once

#include "core/base/language.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QMenu;
class QPushButton;
QT_END_NAMESPACE

namespace veltrix::ui {

// The row above a dialog's working: "只保留成功的计算"/"Keep successful presses
// only", which leaves the presses that ended in a fault out of worksheets,
// and "清除计算过程"/"Clear working", which asks first. The context menu of
// the panel offers the same two through AddTo.
class WorkingBar : public QWidget {
    Q_OBJECT
public:
    explicit WorkingBar(QWidget *parent = nullptr);

    void SetLanguage(UiLanguage language);
    // How many entries the working holds: with none, there is nothing to clear.
    void SetCount(int entries);
    // Whether worksheets keep the successful presses only.
    bool SuccessfulOnly() const;

    // Adds both to a menu; the menu's actions do what the bar's controls do.
    void AddTo(QMenu &menu);

    // Asks whether to clear the working and, on Yes, says Cleared.
    void AskToClear();

signals:
    void Cleared();

private:
    QCheckBox *successfulOnly_;
    QPushButton *clear_;
    UiLanguage language_ = UiLanguage::Chinese;
};

} // namespace veltrix::ui
