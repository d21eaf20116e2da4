#include "ui/drawing/chartlabels.h"

#include "ui/drawing/labelplacer.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPen>

namespace veltrix::ui {
namespace {

// Labels keep clear of a curve's chords over this many samples.
constexpr qsizetype kAvoidEvery = 5;
// A label rather covers this many chords of a curve than a mark or an arrow.
constexpr int kMarkWeight = 20;
// The cursor's line weighs more than a chord of the curve.
constexpr int kCursorWeight = 3;
// Over the cursor (8 and 9), so that it passes behind them.
constexpr double kLabelZ = 10;
// Room around the text on its ground.
constexpr double kPadding = 2;

} // namespace

ChartLabels::ChartLabels(QChart *chart, QLineSeries *curve, bool timeAcross, const QFont &font)
    : QObject(chart), chart_(chart), curve_(curve), timeAcross_(timeAcross), font_(font)
{
    connect(chart, &QChart::plotAreaChanged, this, &ChartLabels::Place);
}

void ChartLabels::Add(QPointF at, const QString &text, const QColor &colour)
{
    auto *ground = new QGraphicsRectItem(chart_);
    ground->setPen(Qt::NoPen);
    ground->setBrush(QColor(255, 255, 255, 215));
    ground->setZValue(kLabelZ);
    auto *item = new QGraphicsSimpleTextItem(ground);
    item->setFont(font_);
    item->setBrush(colour);
    item->setPos(kPadding, 0);
    auto *leader = new QGraphicsLineItem(chart_);
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    leader->setPen(pen);
    leader->setZValue(kLabelZ);
    leader->hide();
    labels_.push_back({at, text, ground, item, leader});
    SetText(labels_.back(), text);
}

void ChartLabels::SetText(const Label &label, const QString &text)
{
    label.item->setText(text);
    label.ground->setRect(
        QRectF(QPointF(0, 0), label.item->boundingRect().size() + QSizeF(2 * kPadding, 0)));
}

std::vector<ChartLabels::Placed> ChartLabels::Placement() const
{
    std::vector<Placed> placed;
    for (const Label &label : labels_)
        placed.push_back({chart_->mapToPosition(label.at, curve_),
                          label.ground->mapRectToParent(label.ground->rect()),
                          label.leader->isVisible()});
    return placed;
}

void ChartLabels::Place()
{
    const QRectF area = chart_->plotArea();
    LabelPlacer placer(area);
    for (const Label &label : labels_)
        placer.Avoid(chart_->mapToPosition(label.at, curve_), kMarkWeight);
    const QList<QPointF> line = curve_->points();
    for (qsizetype i = kAvoidEvery; i < line.size(); i += kAvoidEvery)
        placer.Avoid(QLineF(chart_->mapToPosition(line[i - kAvoidEvery], curve_),
                            chart_->mapToPosition(line[i], curve_)));
    // The rest of a curve whose samples do not divide evenly.
    if (line.size() > 1 && (line.size() - 1) % kAvoidEvery != 0)
        placer.Avoid(QLineF(
            chart_->mapToPosition(line[(line.size() - 1) / kAvoidEvery * kAvoidEvery], curve_),
            chart_->mapToPosition(line.back(), curve_)));
    for (QLineSeries *series : avoid_) {
        const QList<QPointF> shaft = series->points();
        for (qsizetype i = 1; i < shaft.size(); ++i)
            placer.Avoid(QLineF(chart_->mapToPosition(shaft[i - 1], series),
                                chart_->mapToPosition(shaft[i], series)),
                         kMarkWeight);
    }
    // Where the cursor stands at first: a line at the start of the time, or
    // the body at the start of its path.
    if (!line.isEmpty()) {
        const QPointF start = chart_->mapToPosition(line.front(), curve_);
        if (timeAcross_)
            placer.Avoid(QLineF(start.x(), area.top(), start.x(), area.bottom()), kCursorWeight);
        else
            placer.Avoid(start, kMarkWeight);
    }
    for (const Label &label : labels_) {
        const QPointF anchor = chart_->mapToPosition(label.at, curve_);
        SetText(label, label.text);
        LabelPlacer::Choice choice = placer.Best(anchor, label.ground->rect().size());
        QString broken = label.text;
        broken.replace(QStringLiteral(", "), QStringLiteral(",\n"));
        // On a line each, where one line finds no clear place near its point
        // and that finds one as clear and nearer.
        if (broken != label.text &&
            (choice.cost > 0 || LabelPlacer::Distance(anchor, choice.place) > LabelPlacer::kNear)) {
            SetText(label, broken);
            const LabelPlacer::Choice lines = placer.Best(anchor, label.ground->rect().size());
            if (lines.cost < choice.cost ||
                (lines.cost == choice.cost && LabelPlacer::Distance(anchor, lines.place) <
                                                  LabelPlacer::Distance(anchor, choice.place)))
                choice = lines;
            else
                SetText(label, label.text);
        }
        const QRectF place = choice.place;
        placer.Take(place);
        label.ground->setPos(place.topLeft());
        const QLineF leader = LabelPlacer::Leader(anchor, place);
        label.leader->setLine(leader);
        label.leader->setVisible(!leader.isNull());
    }
}

} // namespace veltrix::ui
