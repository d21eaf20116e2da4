#include "gui/guitest.h"

#include "ui/labelededit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace veltrix::test {

BoxRecorder::BoxRecorder()
    : previous_(ui::Application::SetBoxHook([this](const ui::BoxRequest &r) { boxes.append(r); }))
{
}

BoxRecorder::~BoxRecorder() { ui::Application::SetBoxHook(previous_); }

QString BoxRecorder::OnlyText() const { return boxes.size() == 1 ? boxes.front().text : QString(); }

namespace {
template <typename T> T *Find(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("No control %s in %s", name, qPrintable(window->objectName()));
    return w;
}
} // namespace

void SetText(QWidget *window, const char *edit, const QString &text)
{
    Find<QLineEdit>(window, edit)->setText(text);
}

QString Text(QWidget *window, const char *edit) { return Find<QLineEdit>(window, edit)->text(); }

void Click(QWidget *window, const char *button)
{
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

QString Caption(QWidget *window, const char *control)
{
    QObject *o = window->findChild<QObject *>(QString::fromLatin1(control));
    if (auto *e = qobject_cast<ui::LabeledEdit *>(o))
        return e->labelText();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    qFatal("No captioned control %s", control);
}

} // namespace veltrix::test
