#include "common/guitest.h"

#include "ui/dialog/labelededit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace veltrix::test {

BoxRecorder::BoxRecorder()
    : previous_(ui::Application::SetBoxHook([this](const ui::BoxRequest &r) { boxes.append(r); })),
      previousQuestion_(ui::Application::SetQuestionHook([this](const ui::Question &q) {
          questions.append(q);
          return answers.isEmpty() || answers.takeFirst();
      }))
{
}

BoxRecorder::~BoxRecorder()
{
    ui::Application::SetQuestionHook(previousQuestion_);
    ui::Application::SetBoxHook(previous_);
}

QString BoxRecorder::OnlyText() const
{
    return boxes.size() == 1 ? boxes.front().text : QString();
}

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

QString Text(QWidget *window, const char *edit)
{
    return Find<QLineEdit>(window, edit)->text();
}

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

QStringList Texts(QWidget *window, std::span<const char *const> edits)
{
    QStringList texts;
    for (const char *edit : edits)
        texts << Text(window, edit);
    return texts;
}

QPair<QByteArray, QString> SplitAssignment(const QString &assignment)
{
    const qsizetype eq = assignment.indexOf(u'=');
    return {assignment.left(eq).toLatin1(), assignment.mid(eq + 1)};
}

void TypeAssignments(QWidget *window, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const auto [edit, text] = SplitAssignment(assignment);
        SetText(window, edit.constData(), text);
    }
}

QStringList TabOrder(QWidget *window)
{
    QStringList names;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    return names;
}

void InModal(std::function<void(QWidget *dialog)> body)
{
    QTimer::singleShot(0, [body = std::move(body)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            QFAIL("No dialog runs modally");
        const auto close = qScopeGuard([dialog] { dialog->close(); });
        body(dialog);
    });
}

bool Same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace veltrix::test
