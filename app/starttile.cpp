#include "app/starttile.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace veltrix {
namespace {

constexpr int kPadding = 10;
constexpr int kPictureSize = 48;
constexpr int kPictureGap = 6;
constexpr int kLineGap = 4;
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// A caption as a screen reader says it: without the access-key marks ("&&"
// keeps one "&").
QString WithoutMarks(const QString &caption)
{
    QString text = caption;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1);
    return text;
}

QColor Mixed(const QColor &a, const QColor &b, qreal share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

} // namespace

StartTile::StartTile(QAction *action, const QString &picture, QWidget *parent)
    : QAbstractButton(parent), action_(action), picturePath_(picture)
{
    setObjectName(QStringLiteral("Tile") + action->objectName().mid(3));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, this, &StartTile::UpdateDescription);
}

void StartTile::UpdateDescription()
{
    const QString end =
        language_ == UiLanguage::English ? QStringLiteral(". ") : QStringLiteral("。");
    setAccessibleDescription(WithoutMarks(action_->text()) + end + line_);
}

void StartTile::SetTexts(const QString &name, const QString &line, UiLanguage language)
{
    if (name == name_ && line == line_ && language == language_)
        return;
    heights_.clear();
    name_ = name;
    line_ = line;
    language_ = language;
    setAccessibleName(name);
    UpdateDescription();
    updateGeometry();
    update();
}

int StartTile::HeightFor(int width) const
{
    for (const auto &[at, height] : heights_)
        if (at == width)
            return height;
    const QRect room(0, 0, width - 2 * kPadding, 10000);
    const QFontMetrics metrics = fontMetrics();
    const int name = metrics.boundingRect(room, kTextFlags, name_).height();
    const int line = metrics.boundingRect(room, kTextFlags, line_).height();
    const int height = kPadding + kPictureSize + kPictureGap + name + kLineGap + line + kPadding;
    heights_.append({width, height});
    return height;
}

void StartTile::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        heights_.clear();
        updateGeometry();
    }
}

QSize StartTile::sizeHint() const
{
    constexpr int kWidth = 184;
    return {kWidth, HeightFor(kWidth)};
}

const QPixmap &StartTile::PictureAt(qreal ratio) const
{
    if (picture_.isNull() || !qFuzzyCompare(picture_.devicePixelRatio(), ratio)) {
        const int side = qRound(kPictureSize * ratio);
        picture_ = QPixmap(side, side);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        QSvgRenderer(picturePath_).render(&painter);
        painter.end();
        picture_.setDevicePixelRatio(ratio);
    }
    return picture_;
}

void StartTile::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor accent = colours.color(QPalette::Highlight);
    const bool hovered = underMouse();
    const bool focused = hasFocus();

    QColor ground = colours.color(QPalette::Base);
    if (isDown())
        ground = Mixed(ground, accent, 0.22);
    else if (hovered)
        ground = Mixed(ground, accent, 0.08);
    const int border = focused ? 2 : 1;
    const QRectF frame =
        QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, ground);
    painter.setPen(QPen(focused || hovered ? accent : colours.color(QPalette::Mid), border));
    painter.drawPath(outline);

    const QPixmap &picture = PictureAt(devicePixelRatioF());
    painter.drawPixmap((width() - kPictureSize) / 2, kPadding, picture);

    const int textWidth = width() - 2 * kPadding;
    int top = kPadding + kPictureSize + kPictureGap;
    const QColor text = colours.color(QPalette::Text);
    // The name in the text's colour, the line below it paler. Both in the
    // window's own weight: a bold face is two more fonts to open at start
    // (the Latin and the Chinese one), some ten milliseconds.
    painter.setPen(text);
    const QRect nameRoom(kPadding, top, textWidth, height() - top);
    QRect used;
    painter.drawText(nameRoom, kTextFlags, name_, &used);
    top = used.bottom() + 1 + kLineGap;
    painter.setPen(Mixed(text, colours.color(QPalette::Base), 0.4));
    painter.drawText(QRect(kPadding, top, textWidth, height() - top), kTextFlags, line_);
}

void StartTile::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the calculator as Space and a click do.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace veltrix
