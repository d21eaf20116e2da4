/*
 * Turns the plots of a graph into Qt charts laid out in a grid and moves a cursor over them. Show
 * works out the pixels each chart gets, has MakeChart build it for that size and puts it into a
 * view kept from earlier calls. What MakeChart leaves in Drawn is what ShowMoment later needs to
 * place a cursor. Show drops the old cursors with their charts, so a moment appears again only at
 * the next ShowMoment.
 */
#include "ui/drawing/chartpicture.h"

#include "ui/drawing/chartaxes.h"
#include "ui/drawing/chartcursor.h"
#include "ui/drawing/chartlabels.h"
#include "ui/drawing/labelplacer.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>

namespace veltrix::ui {
namespace {

// Room the axis labels and titles take from a chart, in pixels.
constexpr int kLabelsWidth = 80;
constexpr int kLabelsHeight = 70;
// Room on both sides of the chart's title.
constexpr int kTitlePad = 24;

const QColor kCurveColour(0, 90, 180);
const QColor kMarkColour(200, 30, 30);
const QColor kArrowColour(0, 140, 60);

void Attach(QChart *chart, QXYSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QChart *MakeChart(graph::Plot plot, QSize size, QChar separator, const QFont &font,
                  ChartPicture::Drawn &drawn)
{
    // A cell of 600 by 400 leaves 520 by 330 for the plot area; the floor of 40 keeps the room
    // positive while the widget is still tiny.
    const QSizeF room(std::max(size.width() - kLabelsWidth, 40),
                      std::max(size.height() - kLabelsHeight, 40));
    QFont titleFont = font;
    titleFont.setBold(true);
    const QString title = plot.title + QStringLiteral("   ") + plot.curveName;
    // The title spans the plot area and the labels on its left.
    const double titleWidth =
        QFontMetricsF(titleFont).horizontalAdvance(title) + kTitlePad - kLabelsWidth / 2.0;
    // Fit changes the plot's axes, which is why the plot comes in as a copy. ChartAxes below has
    // to get the same room and width, as it carries on from what was fitted here.
    ChartAxes::Fit(plot, room, separator, font, titleWidth);

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 12, 2));
    chart->setBackgroundRoundness(0);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    const auto *axes = new ChartAxes(chart, plot, room, font, titleWidth);
    const AxisScale sx = axes->XScale();
    const AxisScale sy = axes->YScale();
    auto at = [&](graph::Point p) { return QPointF(sx(p.x), sy(p.y)); };

    auto *curve = new QLineSeries;
    curve->setName(plot.curveName);
    curve->setPen(QPen(kCurveColour, 2));
    QList<QPointF> points;
    points.reserve(qsizetype(plot.curve.size()));
    for (const graph::Point &p : plot.curve)
        points.append(at(p));
    curve->replace(points);
    Attach(chart, curve, axes->X(), axes->Y());
    drawn.curve = curve;
    // The scales are captured by value because this function is kept in Drawn and called after
    // MakeChart has returned; `at` above refers to locals and could not be kept.
    drawn.toValue = [sx, sy](graph::Point p) { return QPointF(sx(p.x), sy(p.y)); };

    // A path in space has the time along it, not across.
    auto *labels = new ChartLabels(chart, curve, !plot.equalScale, font);
    const QFontMetricsF metrics(font);
    if (!plot.arrow.empty()) {
        auto *arrow = new QLineSeries;
        arrow->setPen(QPen(kArrowColour, 2));
        for (const graph::Point &p : plot.arrow)
            arrow->append(at(p));
        Attach(chart, arrow, axes->X(), axes->Y());
        labels->AvoidSeries(arrow);
        if (!plot.arrowLabel.isEmpty())
            labels->Add(at(plot.arrow[1]),
                        LabelPlacer::Fitted(plot.arrowLabel, metrics, room.width()), kArrowColour);
    }
    auto *dots = new QScatterSeries;
    // The marker size is a diameter: 8 here matches the radius of 4 that LabelPlacer keeps clear
    // round a mark, so the two change together.
    dots->setMarkerSize(8);
    dots->setColor(kMarkColour);
    dots->setBorderColor(kMarkColour);
    for (const graph::Mark &mark : plot.marks) {
        dots->append(at(mark.at));
        labels->Add(at(mark.at), LabelPlacer::Fitted(mark.label, metrics, room.width()),
                    kMarkColour);
    }
    Attach(chart, dots, axes->X(), axes->Y());
    drawn.labels = labels;
    return chart;
}

} // namespace

ChartPicture::ChartPicture(QWidget *parent)
    : QWidget(parent), layout_(new QGridLayout(this)), notes_(new QLabel(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    notes_->setObjectName(QStringLiteral("GraphNotes"));
    notes_->setWordWrap(true);
    notes_->setMargin(2);
    notes_->setAutoFillBackground(true);
    QPalette notes = notes_->palette();
    notes.setColor(QPalette::Window, Qt::white);
    notes.setColor(QPalette::WindowText, kMarkColour.darker(130));
    notes_->setPalette(notes);
    notes_->hide();
}

void ChartPicture::Show(const graph::Graph &graph, QChar separator)
{
    const std::size_t count = graph.plots.size();
    const bool sideBySide = width() > height();
    while (views_.size() < count) {
        auto *view = new QChartView(this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setObjectName(QStringLiteral("Chart%1").arg(views_.size() + 1));
        // Nothing to do by keys in a chart, and nothing a screen reader could
        // say there that the panel's description and the time do not: the
        // charts are no stops of Tab.
        view->setFocusPolicy(Qt::NoFocus);
        views_.push_back(view);
    }
    drawn_.assign(count, Drawn());
    // At least one row and one column, so that a graph without plots does not divide by zero
    // below.
    const int columns = sideBySide ? int(std::max<std::size_t>(count, 1)) : 1;
    const int rows = sideBySide ? 1 : int(std::max<std::size_t>(count, 1));
    layout_->removeWidget(notes_);
    notes_->setText(graph.notes.join(u'\n'));
    notes_->setVisible(!graph.notes.isEmpty());
    int notesHeight = 0;
    if (!graph.notes.isEmpty()) {
        layout_->addWidget(notes_, rows, 0, 1, columns);
        notesHeight = notes_->heightForWidth(width()) + layout_->spacing();
    }
    // In a widget 300 wide and 400 high with two plots and notes 30 high, the notes take 34 with
    // the spacing, and each chart gets 300 by (400 - 34 - 4) / 2 = 181.
    const QSize cell((width() - (columns - 1) * layout_->spacing()) / columns,
                     (height() - notesHeight - (rows - 1) * layout_->spacing()) / rows);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        QChartView *view = views_[i];
        layout_->removeWidget(view);
        // Views beyond the plots are hidden and kept for a later graph. drawn_ has no entry for
        // them, so this check must come before it is indexed.
        if (i >= count) {
            view->hide();
            continue;
        }
        layout_->addWidget(view, sideBySide ? 0 : int(i), sideBySide ? int(i) : 0);
        QChart *old = view->chart();
        Drawn &made = drawn_[i];
        made = Drawn();
        made.chart = MakeChart(graph.plots[i], cell, separator, font(), made);
        view->setChart(made.chart);
        // setChart hands the earlier chart back to the caller, so it is deleted here, once the
        // view has let go of it; its cursor and labels are its children and go with it.
        delete old;
        view->show();
    }
}

} // namespace veltrix::ui

namespace veltrix::ui {

void ChartPicture::ShowMoment(const graph::Moment &moment, const graph::Motion &motion)
{
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        Drawn &d = drawn_[i];
        if (!d.chart)
            continue;
        if (!d.cursor) {
            d.cursor = new ChartCursor(d.chart, d.curve, motion.TimeAcross(i), d.toValue);
            d.cursor->SetQuiet(quiet_);
        }
        // Points go by the index of their plot; where a moment has fewer points than there are
        // plots, the remaining cursors are hidden.
        if (moment.valid && i < moment.points.size())
            d.cursor->MoveTo(moment.points[i]);
        else
            d.cursor->Hide();
    }
}

void ChartPicture::SetMomentQuiet(bool quiet)
{
    // Kept in the widget as well, because cursors are made late: one made at a later moment takes
    // its quietness from this field.
    quiet_ = quiet;
    for (const Drawn &d : drawn_)
        if (d.cursor)
            d.cursor->SetQuiet(quiet);
}

} // namespace veltrix::ui
