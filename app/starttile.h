#pragma once

#include "core/base/language.h"

#include <QAbstractButton>
#include <QList>
#include <QPair>
#include <QPixmap>

class QAction;

namespace veltrix {

// A calculator on the start page: its picture, its name in plain words and
// one line of what it computes. A click, Enter or Space triggers its Tools
// menu command itself. Screen readers hear the name as it is shown, and as
// the description the command's caption as it reads now (without the access
// key marks) followed by the line, so that tile and command can be matched
// by ear.
class StartTile : public QAbstractButton {
    Q_OBJECT
public:
    // `picture` is an SVG resource.
    StartTile(QAction *action, const QString &picture, QWidget *parent);

    // The name and the line in `language`.
    void SetTexts(const QString &name, const QString &line, UiLanguage language);
    // The name as the tile shows it.
    QString Name() const { return name_; }
    // The height the tile needs at `width` for its texts as they are now
    // (measured once per width, texts and font).
    int HeightFor(int width) const;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void UpdateDescription();
    const QPixmap &PictureAt(qreal ratio) const;

    QAction *action_;
    QString picturePath_;
    QString name_;
    QString line_;
    UiLanguage language_ = UiLanguage::Chinese;
    mutable QPixmap picture_;
    // The heights measured for the texts and font of now, by width.
    mutable QList<QPair<int, int>> heights_;
};

} // namespace veltrix
