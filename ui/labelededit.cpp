#include "ui/labelededit.h"

#include <QEvent>
#include <QLabel>

namespace veltrix::ui {

namespace {
constexpr int kGap = 3;
}

LabeledEdit::LabeledEdit(QWidget *parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    label_->setBuddy(this);
    connect(this, &QObject::objectNameChanged, label_,
            [this](const QString &name) { label_->setObjectName(name + QStringLiteral("Label")); });
    PlaceLabel();
}

QString LabeledEdit::labelText() const { return label_->text(); }

void LabeledEdit::setLabelText(const QString &text)
{
    label_->setText(text);
    PlaceLabel();
}

void LabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void LabeledEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        label_->setParent(parentWidget());
        label_->show();
        PlaceLabel();
    } else if (event->type() == QEvent::FontChange) {
        PlaceLabel();
    }
}

void LabeledEdit::PlaceLabel()
{
    label_->adjustSize();
    label_->move(x(), y() - kGap - label_->height());
}


} // namespace veltrix::ui
