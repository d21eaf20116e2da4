#pragma once

#include "core/graph.h"
#include "core/language.h"
#include "core/vectorpicture.h"

#include <QFrame>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QLabel;
class QVBoxLayout;
QT_END_NAMESPACE

namespace veltrix::ui {

class ChartPicture;
class VectorDrawing;

// The panel beside a dialog that shows its picture: function graphs, a
// vector picture, or in words why there is nothing to draw. Its accessible
// name is "图示"/"Graph" and its accessible description tells the marked
// values. Its context menu saves the picture as PNG or SVG. The pictures are
// the panel's first part; more parts may follow below them.
class GraphPanel : public QFrame {
    Q_OBJECT
public:
    explicit GraphPanel(QWidget *parent = nullptr);

    void ShowGraph(const graph::Graph &graph, QChar separator);
    void ShowPicture(const graph::VectorPicture &picture);

    // The texts of the panel and its menu.
    void SetLanguage(UiLanguage language);
    UiLanguage Language() const { return language_; }

    // The part that shows the picture (or the reason), as drawn now.
    QWidget *PictureWidget() const;
    // Saves the picture: SVG when the name ends in ".svg" (any case), PNG
    // otherwise. Raises FileError as the text files do.
    void SavePicture(const QString &path) const;
    // Asks for a file name as the text files' dialogs do and saves there.
    void SavePictureAs();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Shows one of the picture parts and hides the others.
    void ShowOnly(QWidget *part, const QString &description);

    QVBoxLayout *layout_;
    QLabel *reason_;
    ChartPicture *chart_ = nullptr;
    VectorDrawing *vectors_ = nullptr;
    QFileDialog *saveDialog_ = nullptr;
    QString lastName_;
    UiLanguage language_ = UiLanguage::Chinese;
};

} // namespace veltrix::ui
