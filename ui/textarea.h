#pragma once

#include <QPlainTextEdit>

namespace veltrix::ui {

// A multi-line text area (word wrap, vertical scroll bar) whose text is a
// list of lines, with add-a-line, clear, save to and load from a text file.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

    // The text with '\n' between lines.
    QString Text() const { return toPlainText(); }
    void SetText(const QString &text);

    // Adds lines at the end: `lines` holds each line followed by '\n'. When
    // the text is empty or ends with a line break, the lines follow it, each
    // ended by a break; otherwise a break comes first and the last added line
    // has none. The area is filled in one operation.
    void AddLines(QStringView lines);
    void AddLine(const QString &line);

    // Errors are raised as FileError; the text stays as it was.
    void SaveToFile(const QString &path) const;
    void LoadFromFile(const QString &path);
};

} // namespace veltrix::ui
