#include "ui/text/progresspanel.h"

#include <QHBoxLayout>

namespace veltrix::ui {

ProgressPanel::ProgressPanel(QWidget *parent)
    : QWidget(parent), PrgWork(new QProgressBar(this)), BtnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("PnlProgress"));
    PrgWork->setObjectName(QStringLiteral("PrgWork"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setText(QStringLiteral("取消")); // as the designs, in Chinese first
    BtnCancel->setAutoDefault(false);
    PrgWork->setRange(0, 100);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PrgWork, 1);
    layout->addWidget(BtnCancel);
    setAutoFillBackground(true);
    hide();
}

} // namespace veltrix::ui
