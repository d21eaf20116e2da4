#include "ui/dialog/labelededit.h"

#include "ui/dialog/labelededitaccessible.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace veltrix::ui {

namespace {
constexpr int kGap = 3;
constexpr int kMinHeight = 12;
}

LabeledEdit::LabeledEdit(QWidget *parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    LabeledEditAccessible::Install();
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
    // As tall as the ink of the text, not the font's whole line: the Song
    // faces this runs with have tall lines, and the rows of a dialog are close.
    const QFontMetrics metrics(label_->font());
    const int ink = metrics.tightBoundingRect(QStringLiteral("国Agjy|(")).height();
    const int height = std::max(kMinHeight, std::min(ink + 1, metrics.height()));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label_->resize(label_->sizeHint().width(), height);
    label_->move(x(), y() - kGap - height);
}


} // namespace veltrix::ui
