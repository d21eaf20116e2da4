#include "app/aboutbox.h"

#include "ui/shell/application.h"

#include <QLabel>

#include <algorithm>

namespace veltrix {

TAboutBox::TAboutBox(QWidget *parent) : ui::Form(parent)
{
    setupUi(this);
    FinishDesign();
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Made when first shown: the box is created at start with every window,
    // and measuring its texts is time the main window need not wait for.
    if (!fitted_) {
        fitted_ = true;
        ProgramIcon->setPixmap(ui::Application::Icon().pixmap(64, 64));
        MakeRoomForTexts();
    }
    ui::Form::showEvent(event);
}

void TAboutBox::MakeRoomForTexts()
{
    // The design's label heights fit a smaller face than the one drawn here:
    // each text label grows to its text's height (a wrapped one to all its
    // lines), where it stands; the panel and the dialog grow below by what
    // the last one needs.
    int bottom = 0;
    for (QLabel *label : Panel1->findChildren<QLabel *>()) {
        if (label == ProgramIcon)
            continue;
        const int height =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (!label->wordWrap())
            label->resize(
                std::clamp(label->sizeHint().width(), label->width(),
                           std::max(label->width(), Panel1->contentsRect().right() - label->x())),
                label->height());
        label->resize(label->width(), std::max(label->height(), height));
        bottom = std::max(bottom, label->geometry().bottom());
    }
    const int over = bottom + 1 - Panel1->contentsRect().bottom();
    if (over <= 0)
        return;
    Panel1->resize(Panel1->width(), Panel1->height() + over);
    OKButton->move(OKButton->x(), OKButton->y() + over);
    setFixedSize(width(), height() + over);
}

} // namespace veltrix
