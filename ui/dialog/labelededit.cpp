#include "ui/dialog/labelededit.h"

#include "ui/dialog/labelededitaccessible.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>

#include <algorithm>

namespace veltrix::ui {

namespace {
constexpr int kGap = 3;
constexpr int kMinHeight = 12;

// The label's height in `font`: as tall as the ink of the text, not the
// font's whole line: the Song faces this runs with have tall lines, and the
// rows of a dialog are close. Every box of the program has one or two fonts,
// so each is measured once.
int LabelHeight(const QFont &font)
{
    static QHash<QString, int> heights;
    const QString key = font.key();
    if (const auto known = heights.constFind(key); known != heights.cend())
        return *known;
    const QFontMetrics metrics(font);
    const int ink = metrics.tightBoundingRect(QStringLiteral("国Agjy|(")).height();
    const int height = std::max(kMinHeight, std::min(ink + 1, metrics.height()));
    heights.insert(key, height);
    return height;
}
} // namespace

LabeledEdit::LabeledEdit(QWidget *parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    LabeledEditAccessible::Install();
    label_->setBuddy(this);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    connect(this, &QObject::objectNameChanged, label_,
            [this](const QString &name) { label_->setObjectName(name + QStringLiteral("Label")); });
    PlaceLabel();
}

QString LabeledEdit::labelText() const
{
    return label_->text();
}

void LabeledEdit::setLabelText(const QString &text)
{
    if (text == label_->text())
        return;
    label_->setText(text);
    PlaceLabel();
}

bool LabeledEdit::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish)
        PlaceLabel();
    return handled;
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

int LabeledEdit::LabelTop() const
{
    return y() - kGap - LabelHeight(label_->font());
}

void LabeledEdit::PlaceLabel()
{
    // Until then the polish places it.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    label_->resize(label_->sizeHint().width(), LabelHeight(label_->font()));
    label_->move(x(), LabelTop());
}

} // namespace veltrix::ui
