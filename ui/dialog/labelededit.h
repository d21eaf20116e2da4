#pragma once

#include <QLineEdit>

class QLabel;

namespace veltrix::ui {

// An edit box with its caption label directly above it (3 pixels between
// them). The label is the box's buddy, so its "&" letter moves the focus to
// the box and screen readers read the label as the box's name, and the text
// whole (see LabeledEditAccessible). The label grows with its text, like an
// auto-sized label, so no caption is cut. It is measured and placed once the
// box is polished (before it first shows), and again as its text, place or
// font change: a dialog made at start-up and never opened measures nothing.
class LabeledEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
public:
    explicit LabeledEdit(QWidget *parent = nullptr);

    QLabel *EditLabel() const { return label_; }
    QString labelText() const;
    void setLabelText(const QString &text);
    // Where the label's top stands (or will, once the box is polished).
    int LabelTop() const;

protected:
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void PlaceLabel();

    QLabel *label_;
};

} // namespace veltrix::ui
