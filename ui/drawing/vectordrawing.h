#pragma once

#include "core/pictures/vectorpicture.h"

#include <QWidget>

namespace veltrix::ui {

// A vector picture drawn with QPainter: its views side by side when the
// widget is wider than tall, else one above the other, each scaled to fit
// with one unit as long across as up, and its note below them.
class VectorDrawing : public QWidget {
    Q_OBJECT
public:
    explicit VectorDrawing(QWidget *parent = nullptr);

    // Replaces what is drawn; the picture has no reason.
    void Show(graph::VectorPicture picture);
    // Marks the shape of that index in every view (a force of a list as its
    // slider steps through them); -1 marks none.
    void SetHighlight(int shape);
    // Leaves the marked shape unmarked (a picture written before the user
    // stepped through the forces), or marks it again.
    void SetHighlightQuiet(bool quiet);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawView(QPainter &painter, const graph::View &view, QRectF area) const;

    graph::VectorPicture picture_;
    int highlight_ = -1;
    bool quiet_ = false;
};

} // namespace veltrix::ui
