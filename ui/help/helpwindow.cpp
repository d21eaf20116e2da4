#include "ui/help/helpwindow.h"

#include "ui/dialog/form.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace veltrix::ui {
namespace {

// Wide enough for the tables of the pages, and never larger than the screen.
constexpr QSize kPreferredSize(860, 680);

QPushButton *Button(QWidget *parent, const char *name, const QString &text,
                    const QString &description)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    button->setAutoDefault(false);
    return button;
}

// Screen readers take a plain widget for a part of a window: the help window
// tells them it is a window, named by its title.
QAccessibleInterface *AccessibleHelpWindow(const QString &className, QObject *object)
{
    if (className == QLatin1String(HelpWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)),
      back_(Button(this, "BtnBack", QStringLiteral("后退Back"),
                   QStringLiteral("上一页 The page before (Alt+Left)"))),
      forward_(Button(this, "BtnForward", QStringLiteral("前进Forward"),
                      QStringLiteral("下一页 The next page (Alt+Right)"))),
      contents_(Button(this, "BtnContents", QStringLiteral("目录Contents"),
                       QStringLiteral("帮助目录 The help's contents (Alt+Up)")))
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(AccessibleHelpWindow);
        return true;
    }();
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowIcon(Application::Icon());
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(QStringLiteral("帮助内容 Help content"));
    // Addresses on the web go to the browser, if there is one.
    browser_->setOpenExternalLinks(true);
    // A caret in the text, so that the arrow keys read it line by line, word
    // by word, character by character; Tab goes from link to link.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("HelpEscape"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);

    QSize size = kPreferredSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    UpdateTitle();
}

void HelpWindow::ShowPage(const QString &index)
{
    ShowPage(index, index, parentWidget());
}

void HelpWindow::ShowPage(const QString &index, const QString &page, const QWidget *over)
{
    const QUrl home = QUrl::fromLocalFile(index);
    const QUrl url = QUrl::fromLocalFile(page);
    if (browser_->source() != url) {
        // The contents first, so that Contents (and Back) lead to them.
        browser_->clearHistory();
        browser_->setSource(home);
        if (url != home)
            browser_->setSource(url);
    }
    if (!isVisible() && over)
        PlaceOver(over);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    StayUsable();
    raise();
    activateWindow();
}

void HelpWindow::PlaceOver(const QWidget *over)
{
    const QWidget *window = over->window();
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(window->frameGeometry().center());
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveRight(qMin(frame.right(), area.right()));
        frame.moveBottom(qMin(frame.bottom(), area.bottom()));
        frame.moveLeft(qMax(frame.left(), area.left()));
        frame.moveTop(qMax(frame.top(), area.top()));
    }
    move(frame.topLeft());
}

// A modal dialog blocks every window but its own (and those the window
// system keeps above it). While one of the program's dialogs runs modally,
// the help window is kept above that dialog, so it still takes input;
// otherwise above the window it belongs to. A message box or a file dialog
// over a dialog leaves it where it is.
void HelpWindow::StayUsable()
{
    const QWidget *modal = QApplication::activeModalWidget();
    const QWidget *owner = qobject_cast<const Form *>(modal);
    if (!modal && parentWidget())
        owner = parentWidget()->window();
    QWindow *window = windowHandle();
    if (!owner || !window || !owner->windowHandle())
        return;
    if (window->transientParent() != owner->windowHandle())
        window->setTransientParent(owner->windowHandle());
}

bool HelpWindow::event(QEvent *event)
{
    // A dialog shown modally while the help is open (it is the active modal
    // window by now): the help follows it at once.
    if (event->type() == QEvent::WindowBlocked)
        StayUsable();
    return QWidget::event(event);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Tab selects the next link; once it has, screen readers are told which.
    if (watched == browser_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QMetaObject::invokeMethod(this, &HelpWindow::SayLink, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::SayLink()
{
    const QTextCursor at = browser_->textCursor();
    if (!at.hasSelection() || !at.charFormat().isAnchor())
        return;
    Announcer::Say(browser_, QStringLiteral("链接 Link: ") + at.selectedText());
}

void HelpWindow::UpdateTitle()
{
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("帮助Help")
                                  : QStringLiteral("帮助Help - %1").arg(page));
}

} // namespace veltrix::ui
