#include "ui/graphpanel.h"

#include "core/textfile.h"
#include "core/workinglog.h"
#include "ui/application.h"
#include "ui/chartpicture.h"
#include "ui/vectordrawing.h"
#include "ui/workinglist.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrix::ui {
namespace {

const QString kPngFilter = QStringLiteral("PNG图片PNG Picture(*.png) (*.png)");
const QString kSvgFilter = QStringLiteral("SVG图片SVG Picture(*.svg) (*.svg)");

QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return graph::Text(language, chinese, english);
}

} // namespace

GraphPanel::GraphPanel(QWidget *parent)
    : QFrame(parent), splitter_(new QSplitter(Qt::Vertical, this)),
      pictures_(new QWidget(splitter_)), layout_(new QVBoxLayout(pictures_)),
      reason_(new QLabel(pictures_)), working_(new WorkingList(splitter_))
{
    setObjectName(QStringLiteral("GraphPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(splitter_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    layout_->setContentsMargins(0, 0, 0, 0);
    reason_->setObjectName(QStringLiteral("GraphReason"));
    reason_->setWordWrap(true);
    reason_->setAlignment(Qt::AlignCenter);
    reason_->setMargin(16);
    reason_->setAutoFillBackground(true);
    layout_->addWidget(reason_, 1);
    SetLanguage(language_);
}

void GraphPanel::SetLanguage(UiLanguage language)
{
    language_ = language;
    setAccessibleName(Text(language, "图示", "Graph"));
    working_->SetLanguage(language);
}

void GraphPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (splitSet_ || height() <= 0)
        return;
    // The picture keeps most of the room; the working starts with a third of
    // it, enough for a few entries, and the user may move the split.
    const int working = std::clamp(height() / 3, 110, 200);
    splitter_->setSizes({height() - working, working});
    splitSet_ = true;
}

void GraphPanel::SetPictureShown(bool shown)
{
    pictures_->setVisible(shown);
}

void GraphPanel::ShowWorking(const WorkingLog &log)
{
    working_->Show(log);
}

void GraphPanel::CopyAllWorking() const
{
    const QString all = working_->Entries(false);
    if (!all.isEmpty())
        QApplication::clipboard()->setText(all);
}

QWidget *GraphPanel::PictureWidget() const
{
    for (QWidget *part : {static_cast<QWidget *>(chart_), static_cast<QWidget *>(vectors_)})
        if (part && !part->isHidden())
            return part;
    return reason_;
}

void GraphPanel::ShowOnly(QWidget *part, const QString &description)
{
    for (QWidget *each : {static_cast<QWidget *>(reason_), static_cast<QWidget *>(chart_),
                          static_cast<QWidget *>(vectors_)})
        if (each)
            each->setVisible(each == part);
    setAccessibleDescription(description);
}

void GraphPanel::ShowGraph(const graph::Graph &graph, QChar separator)
{
    if (!graph.reason.isEmpty()) {
        reason_->setText(graph.reason);
        ShowOnly(reason_, graph.description);
        return;
    }
    if (!chart_) {
        chart_ = new ChartPicture(this);
        chart_->setObjectName(QStringLiteral("GraphChart"));
        layout_->insertWidget(0, chart_, 1);
    }
    ShowOnly(chart_, graph.description);
    // The charts are laid out for the size they will have.
    layout_->activate();
    chart_->Show(graph, separator);
}

void GraphPanel::ShowPicture(const graph::VectorPicture &picture)
{
    if (!picture.reason.isEmpty()) {
        reason_->setText(picture.reason);
        ShowOnly(reason_, picture.description);
        return;
    }
    if (!vectors_) {
        vectors_ = new VectorDrawing(this);
        vectors_->setObjectName(QStringLiteral("GraphVectors"));
        layout_->insertWidget(0, vectors_, 1);
    }
    vectors_->Show(picture);
    ShowOnly(vectors_, picture.description);
}

void GraphPanel::SavePicture(const QString &path) const
{
    QWidget *picture = PictureWidget();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(picture->size());
        svg.setViewBox(picture->rect());
        svg.setTitle(accessibleName());
        svg.setDescription(accessibleDescription());
        QPainter painter(&svg);
        picture->render(&painter);
    } else {
        picture->grab().save(&buffer, "PNG");
    }
    SaveFileBytes(path, buffer.data());
}

void GraphPanel::SavePictureAs()
{
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(this);
        saveDialog_->setObjectName(QStringLiteral("SavePictureDlg"));
        saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setFileMode(QFileDialog::AnyFile);
        // Saving replaces an existing file without asking, as for text files.
        saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
        saveDialog_->setNameFilters({kPngFilter, kSvgFilter});
        saveDialog_->setDefaultSuffix(QStringLiteral("png"));
        connect(saveDialog_, &QFileDialog::filterSelected, saveDialog_, [this](const QString &f) {
            saveDialog_->setDefaultSuffix(f == kSvgFilter ? QStringLiteral("svg")
                                                          : QStringLiteral("png"));
        });
    }
    if (!lastName_.isEmpty())
        saveDialog_->selectFile(lastName_);
    if (saveDialog_->exec() != QDialog::Accepted)
        return;
    lastName_ = saveDialog_->selectedFiles().value(0);
    if (!lastName_.isEmpty())
        SavePicture(lastName_);
}

void GraphPanel::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GraphMenu"));
    QAction *save = nullptr;
    if (!pictures_->isHidden()) {
        save = menu.addAction(Text(language_, "保存图片(&S)...", "&Save picture..."));
        save->setObjectName(QStringLiteral("MnuSavePicture"));
        menu.addSeparator();
    }
    QAction *copy = menu.addAction(Text(language_, "复制", "Copy"));
    copy->setObjectName(QStringLiteral("MnuCopyWorking"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!working_->selectedItems().isEmpty());
    QAction *copyAll = menu.addAction(Text(language_, "复制全部", "Copy all"));
    copyAll->setObjectName(QStringLiteral("MnuCopyAllWorking"));
    copyAll->setEnabled(working_->count() > 0);
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen && chosen == save)
        Application::RunHandler([this] { SavePictureAs(); });
    else if (chosen && chosen == copy)
        working_->CopySelected();
    else if (chosen && chosen == copyAll)
        CopyAllWorking();
}

} // namespace veltrix::ui
