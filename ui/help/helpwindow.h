#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace veltrix::ui {

// The program's own reader of the HTML help, for a desktop where neither a
// viewer of the compiled help nor a browser opens: the pages with their
// links, Back, Forward and Contents. Its texts are in both languages, as the
// help's are. A window of its own that does not block the others, and that
// a dialog running modally does not block either; Escape closes it. The page
// has a caret for the arrow keys, and Tab goes from link to link, each said
// to screen readers.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page at `index` (a local HTML file) and brings the window to
    // the front; Contents leads back to it.
    void ShowPage(const QString &index);
    // Shows `page` of the help whose contents are at `index`; a window not
    // showing yet opens centred over `over`'s window, within its screen.
    void ShowPage(const QString &index, const QString &page, const QWidget *over);

    QTextBrowser *browser() const { return browser_; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateTitle();
    void PlaceOver(const QWidget *over);
    void StayUsable();
    // Tells screen readers the link that Tab selected.
    void SayLink();

    QTextBrowser *browser_;
    QPushButton *back_;
    QPushButton *forward_;
    QPushButton *contents_;
};

} // namespace veltrix::ui
