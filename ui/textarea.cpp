#include "ui/textarea.h"

#include "core/textfile.h"
#include "ui/busycursor.h"

#include <QScrollBar>

namespace veltrix::ui {

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void TextArea::SetText(const QString &text)
{
    setPlainText(text);
}

void TextArea::AddLines(QStringView lines)
{
    if (lines.isEmpty())
        return;
    QString text = toPlainText();
    if (text.isEmpty() || text.endsWith(u'\n')) {
        text.append(lines);
    } else {
        text.append(u'\n');
        text.append(lines.chopped(lines.endsWith(u'\n') ? 1 : 0));
    }
    setPlainText(text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TextArea::AddLine(const QString &line)
{
    AddLines(QString(line + u'\n'));
}

void TextArea::SaveToFile(const QString &path) const
{
    const BusyCursor busy;
    SaveTextFile(path, toPlainText());
}

void TextArea::LoadFromFile(const QString &path)
{
    const BusyCursor busy;
    setPlainText(LoadTextFile(path));
}

} // namespace veltrix::ui
