/*
 * Builds a scrolling page of calculator tiles, with a heading above and two help links below, and
 * fits it to the window's width. The tiles stand in the order of Topics(), and SetLanguage counts
 * on that order to find their texts by index. A resize of the viewport leads to LayOut, which
 * picks the number of columns and the tile width, and FitTiles then gives all tiles one size. The
 * event filter moves the focus among the tiles with the keys, using the current number of columns
 * as the step between rows.
 */
#include "app/startpage.h"

#include "app/starttile.h"
#include "app/topics.h"
#include "core/work/worksheetnames.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrix {
namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 12;
// Tiles are as wide as a fifth of the page, within these bounds.
constexpr int kNarrowest = 176;
constexpr int kWidest = 232;
// An upper limit only: LayOut takes fewer columns when the tiles would become narrower than
// kNarrowest.
constexpr int kMostColumns = 5;

// A button that reads as a link of the help: underlined, in the link colour.
QPushButton *Link(const char *name, const QString &text, const QString &description,
                  QWidget *parent)
{
    auto *link = new QPushButton(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setAccessibleDescription(description);
    link->setToolTip(description);
    link->setCursor(Qt::PointingHandCursor);
    // A flat button shows no focus of its own: the frame does.
    link->setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid transparent; border-radius: 3px; padding: 2px 4px;"
        " background: transparent; color: palette(link); text-decoration: underline; }"
        "QPushButton:focus { border-color: palette(highlight); }"
        "QPushButton:hover { color: palette(highlight); }"
        "QPushButton:pressed { background: palette(midlight); }"));
    return link;
}

} // namespace

// `menus` is searched for the action of each topic, so its actions must exist already. The
// heading, the grid and the links are made without a parent and get one when they are added to the
// column's layouts.
StartPage::StartPage(const QWidget *menus, QWidget *parent)
    : QScrollArea(parent), heading_(new QLabel), grid_(new QGridLayout),
      values_(Link("BtnHelpValues", QStringLiteral("输入数值 Entering values"),
                   QStringLiteral("单位、算式和有效数字 Units, arithmetic and significant figures"),
                   nullptr)),
      contents_(Link("BtnHelpContents", QStringLiteral("帮助目录 Help contents"),
                     QStringLiteral("帮助主题 The help's contents, as Help > Content"), nullptr))
{
    setObjectName(QStringLiteral("StartPage"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The focus goes to the tiles, the first one when the window opens.
    setFocusPolicy(Qt::NoFocus);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("StartPageContents"));
    auto *column = new QWidget(page);
    column->setObjectName(QStringLiteral("StartPageColumn"));
    // The fixed width keeps the column at the width its tiles need, and the stretches on both
    // sides then centre it in the page.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    heading_->setObjectName(QStringLiteral("LblStartHeading"));
    heading_->setWordWrap(true);
    // Large rather than bold: another size of the window's face is quick
    // to make, a bold face is not.
    QFont large = heading_->font();
    large.setPixelSize(16);
    heading_->setFont(large);

    grid_->setSpacing(kSpacing);
    for (const Topic &topic : Topics()) {
        auto *action = menus->findChild<QAction *>(QString::fromLatin1(topic.action));
        auto *tile = new StartTile(action, QString::fromLatin1(topic.picture), column);
        // Lets eventFilter see the tile's key presses before the tile does.
        tile->installEventFilter(this);
        tiles_ << tile;
    }

    for (QPushButton *link : {values_, contents_})
        link->installEventFilter(this);
    auto *links = new QHBoxLayout;
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(values_);
    links->addWidget(contents_);
    links->addStretch(1);

    auto *inColumn = new QVBoxLayout(column);
    inColumn->setContentsMargins(0, 0, 0, 0);
    inColumn->setSpacing(kSpacing);
    inColumn->addWidget(heading_);
    inColumn->addLayout(grid_);
    inColumn->addLayout(links);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(column);
    centred->addStretch(1);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    outer->addLayout(centred);
    outer->addStretch(1);
    setWidget(page);

    // SetLanguage measures the tiles at tileWidth_, so a width must be set before it. LayOut then
    // replaces it with the one that fits the viewport.
    tileWidth_ = kNarrowest;
    SetLanguage(UiLanguage::Chinese);
    LayOut();
}

void StartPage::SetLanguage(UiLanguage language)
{
    const bool english = language == UiLanguage::English;
    heading_->setText(english ? QStringLiteral("Choose a calculator (also in the Tools menu)")
                              : QStringLiteral("选择一个计算器（也在“工具”菜单中）"));
    const std::span<const Topic> topics = Topics();
    for (qsizetype i = 0; i < tiles_.size(); ++i) {
        // Every topic has its name; the dialog's object name only stands in.
        const QString dialog = QString::fromLatin1(topics[i].dialog);
        const BiText name = CalculatorName(dialog).value_or(BiText::Same(dialog));
        tiles_[i]->SetTexts(name.In(language),
                            QString::fromUtf8(english ? topics[i].english : topics[i].chinese),
                            language);
    }
    // New texts may wrap to another number of lines, so the common height is worked out again.
    FitTiles();
}

void StartPage::FitTiles()
{
    // Every tile as tall as the tallest, so that the rows line up.
    int height = 0;
    for (const StartTile *tile : tiles_)
        height = std::max(height, tile->HeightFor(tileWidth_));
    for (StartTile *tile : tiles_)
        tile->setFixedSize(tileWidth_, height);
}

// One spacing is added to the room because n tiles have only n - 1 gaps. A viewport of 1008 gives
// 1008 - 24 + 12 = 996, so 996 / 188 = 5 columns and a width of 996 / 5 - 12 = 187. At 400 the
// room is 388, which gives 2 columns of 182. At 150 the division gives 0, raised to 1 column of
// 176, and the page scrolls sideways.
void StartPage::LayOut()
{
    const int room = viewport()->width() - 2 * kMargin + kSpacing;
    const int columns = std::clamp(room / (kNarrowest + kSpacing), 1, kMostColumns);
    const int width = std::clamp(room / columns - kSpacing, kNarrowest, kWidest);
    if (width != tileWidth_) {
        tileWidth_ = width;
        FitTiles();
    }
    // With the same number of columns each tile keeps its cell, and the new size set above is
    // enough.
    if (columns == columns_)
        return;
    columns_ = columns;
    for (StartTile *tile : tiles_)
        grid_->removeWidget(tile);
    // Filled row by row: with 5 columns, tile 7 goes to row 1, column 2, both counted from 0.
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        grid_->addWidget(tiles_[i], int(i) / columns, int(i) % columns);
}

bool StartPage::viewportEvent(QEvent *event)
{
    // Also when the scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        LayOut();
    return QScrollArea::viewportEvent(event);
}

bool StartPage::eventFilter(QObject *watched, QEvent *event)
{
    // A link opens on Enter as on Space, as links do (a push button outside
    // a dialog takes Enter only as its default).
    if ((watched == values_ || watched == contents_) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries the keypad modifier, so that one is allowed; with Ctrl, Alt
        // or Shift the key is passed on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
        return QScrollArea::eventFilter(watched, event);
    }
    // The cast gives null for an object that is not a tile, which is not in the list, so `at` is
    // then -1 and the event goes on to the base class.
    const qsizetype at = tiles_.indexOf(qobject_cast<StartTile *>(watched));
    if (at < 0 || event->type() != QEvent::KeyPress)
        return QScrollArea::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    qsizetype to = at;
    switch (key->key()) {
    case Qt::Key_Left:
        to = at - 1;
        break;
    case Qt::Key_Right:
        to = at + 1;
        break;
    case Qt::Key_Up:
        to = at - columns_;
        break;
    case Qt::Key_Down:
        to = at + columns_;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = tiles_.size() - 1;
        break;
    default:
        return false;
    }
    // A step outside the list leaves the focus where it is: Up from tile 1 in 5 columns gives -4.
    // Left and Right run on across rows, so Right from tile 4 reaches tile 5, the first of the
    // next row.
    if (to >= 0 && to < tiles_.size()) {
        tiles_[to]->setFocus(Qt::TabFocusReason);
        ensureWidgetVisible(tiles_[to]);
    }
    // Taken even when the focus did not move, so that the key does not go on to scroll the page.
    return true;
}

} // namespace veltrix
