#include "ui/form.h"

#include "ui/application.h"
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace veltrix::ui {

Form::Form(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
}

void Form::FinishDesign()
{
    setFixedSize(size());
    ApplyPictures(this);
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void Form::SetUpGraph(const QWidget *group, int panelWidth, GraphToggle::Draw draw)
{
    constexpr int kWidth = 80;
    constexpr int kHeight = 24;
    const QRect frame = group->geometry();
    SetUpGraph(QRect(frame.right() - kWidth - 3, frame.top() + 4, kWidth, kHeight), panelWidth,
               std::move(draw));
}

void Form::SetUpGraph(QRect buttonPlace, int panelWidth, GraphToggle::Draw draw)
{
    graph_ = new GraphToggle(this, buttonPlace, panelWidth, std::move(draw));
}

void Form::RedrawGraph()
{
    if (graph_)
        graph_->Redraw();
}

void Form::SetGraphLanguage(UiLanguage language)
{
    if (graph_)
        graph_->SetLanguage(language);
}

int Form::ShowModal()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    return exec();
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Application::RunHandler([this] { FormShow(); });
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace veltrix::ui
