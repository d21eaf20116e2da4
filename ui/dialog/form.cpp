#include "ui/dialog/form.h"

#include "core/base/bierror.h"
#include "core/number/mathfn.h"
#include "core/values/valuereader.h"
#include "core/work/working.h"
#include "core/work/worksheet.h"
#include "core/work/worksheetnames.h"
#include "ui/dialog/closebutton.h"
#include "ui/dialog/labelededit.h"
#include "ui/dialog/layouttaborder.h"
#include "ui/dialog/sessionwork.h"
#include "ui/shell/announcer.h"
#include "ui/shell/application.h"
#include "ui/shell/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace veltrix::ui {
namespace {

bool IsBoxLabel(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && qobject_cast<LabeledEdit *>(label->buddy());
}

} // namespace

Form::Form(QWidget *parent) : QDialog(parent)
{
    // The maximise box is there for the graph panel: while the dialog's
    // size is fixed (its least and largest size the same), window managers
    // neither offer it nor let the frame be dragged.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setModal(true);
    // F1 asks for the help on this dialog, also while it runs modally.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        Application::RunHandler([this] { Application::ShowHelp(objectName(), this); });
    });
}

void Form::FinishDesign()
{
    ClearGroupTitles();
    setFixedSize(size());
    ApplyPictures(this);
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    new LayoutTabOrder(this);
}

// The title of a group box takes a line of the font it is drawn in, which
// can be taller than the line the design left it. There the group's controls
// move down together, as far as the room below the last of them allows,
// until the first stands below the title: they keep their places relative to
// one another, and the group and the dialog keep their designed sizes.
QRect Form::GroupTitleRect(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

void Form::ClearGroupTitles()
{
    for (QGroupBox *group : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        const QList<QWidget *> inside = group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (group->title().isEmpty() || inside.isEmpty())
            continue;
        const QRect title = GroupTitleRect(group);
        int first = group->height();
        int last = 0;
        for (const QWidget *child : inside) {
            // A box's label stands above its box once the box is polished.
            if (IsBoxLabel(child))
                continue;
            const auto *box = qobject_cast<const LabeledEdit *>(child);
            first = std::min(first, box ? box->LabelTop() : child->geometry().top());
            last = std::max(last, child->geometry().bottom());
        }
        // Clear of the frame's bottom line.
        const int room = group->height() - 4 - last;
        const int shift = std::min(title.bottom() + 1 - first, room);
        if (shift <= 0)
            continue;
        for (QWidget *child : inside) {
            // A box's label follows its box.
            if (!IsBoxLabel(child))
                child->move(child->pos() + QPoint(0, shift));
        }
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
    graph_->SetWorksheetFill([this](Worksheet &sheet) { FillWorksheet(sheet); });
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

std::optional<double> Form::WorkingValue(QStringView /*name*/) const
{
    return std::nullopt;
}

namespace {

// A caption as it shows, without the marks of its access keys.
QString AsShown(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1); // "&&" keeps one
    return text;
}

// While a press runs, a domain error of a math function is also noted in
// its working, after the box the user saw.
class DomainNotes {
public:
    explicit DomainNotes(Working &working)
    {
        previous_ = SetDomainErrorHook([this, &working](const char *function) {
            if (previous_)
                previous_(function);
            working.Remark(Application::DomainErrorText(function));
        });
    }
    ~DomainNotes() { SetDomainErrorHook(std::move(previous_)); }
    DomainNotes(const DomainNotes &) = delete;
    DomainNotes &operator=(const DomainNotes &) = delete;

private:
    DomainErrorHook previous_;
};

} // namespace

BiText Form::CaptionOf(const QWidget *control) const
{
    if (const auto added = added_.constFind(control); added != added_.cend())
        return *added;
    // As it shows in the dialog's language of the moment; the other from the
    // caption table, where it has the control.
    QString shown;
    if (const auto *edit = qobject_cast<const LabeledEdit *>(control))
        shown = AsShown(edit->labelText());
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        shown = AsShown(button->text());
    BiText text = BiText::Same(shown);
    const bool english = graph_ && graph_->Language() == UiLanguage::English;
    for (const Caption &each : workingTable_)
        if (control->objectName() == QLatin1StringView(each.control) && each.chinese &&
            each.english) {
            const QString other = QString::fromUtf8(english ? each.chinese : each.english);
            (english ? text.chinese : text.english) = AsShown(other);
        }
    return text;
}

Working Form::StartWorking(const QAbstractButton *button) const
{
    const Caption *row = nullptr;
    for (const Caption &each : workingTable_)
        if (button->objectName() == QLatin1StringView(each.control) && each.working)
            row = &each;
    if (!row)
        qFatal("No working template for %s", qPrintable(button->objectName()));
    Working working(QString::fromUtf8(row->working), Application::DecimalSeparator(),
                    [this](QStringView name) { return WorkingValue(name); });
    working.SetPrecision([this](QStringView name) { return WorkingPrecision(name); });
    return working;
}

void Form::AddWorking(const QAbstractButton *button, const Working &working, bool failed)
{
    SessionWork::Worked(this);
    if (!graph_)
        return;
    // The press named in plain words where it has a name, else by its caption.
    const BiText heading =
        PressName(objectName(), button->objectName()).value_or(CaptionOf(button));
    graph_->AddWorking({QStringList{heading.chinese} + working.Lines(UiLanguage::Chinese),
                        QStringList{heading.english} + working.Lines(UiLanguage::English), failed});
    // The answer line carries the words screen readers hear of the press
    // while the panel shows; a fault's message they heard from the error
    // display.
    BiText shown;
    BiText said;
    for (const UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        const QStringList lines = working.Lines(language);
        const bool english = language == UiLanguage::English;
        const QString last = lines.isEmpty() ? QString() : lines.last();
        (english ? shown.english : shown.chinese) = failed ? last : AnswerText(lines, language);
        (english ? said.english : said.chinese) =
            failed ? last : SpokenResult(lines, true, language);
    }
    graph_->SetAnswer(shown, said);
}

void Form::Press(const QAbstractButton *button, const std::function<void(Working &)> &body)
{
    Press(button, StartWorking(button), body);
}

void Form::Press(const QAbstractButton *button, Working working,
                 const std::function<void(Working &)> &body)
{
    const unsigned boxes = Application::BoxesAsked();
    const auto add = [&](bool failed) {
        current_ = nullptr;
        AddWorking(button, working, failed);
    };
    current_ = &working;
    try {
        DomainNotes notes(working);
        body(working);
        FinishWorking(working);
    } catch (const std::exception &error) {
        BiText message = BiText::Same(Application::ErrorText(QString::fromUtf8(error.what())));
        if (const auto *both = dynamic_cast<const ValueTextError *>(&error))
            message = {Application::ErrorText(both->Message(UiLanguage::Chinese)),
                       Application::ErrorText(both->Message(UiLanguage::English))};
        if (const auto *both = dynamic_cast<const BiError *>(&error))
            message = {Application::ErrorText(both->Text().chinese),
                       Application::ErrorText(both->Text().english)};
        working.Fault(BadBoxText() + message);
        add(true);
        // The user corrects the box the message is about once it is closed.
        for (QLineEdit *box : findChildren<QLineEdit *>())
            if (box == BadBox())
                Application::SetErrorBox(box);
        throw;
    }
    add(false);
    SayResult(working, boxes);
}

void Form::SayResult(const Working &working, unsigned boxesBefore) const
{
    auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    const UiLanguage language = graph_ ? graph_->Language() : UiLanguage::Chinese;
    if (focused && isAncestorOf(focused) && Application::BoxesAsked() == boxesBefore)
        Announcer::Say(
            focused, SpokenResult(working.Lines(language), graph_ && graph_->Showing(), language));
}

QString Form::SpokenResult(const QStringList &lines, bool /*withWorking*/,
                           UiLanguage /*language*/) const
{
    return lines.isEmpty() ? QString() : lines.last();
}

QString Form::AnswerText(const QStringList &lines, UiLanguage language) const
{
    return SpokenResult(lines, false, language);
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
    if (event->spontaneous())
        return;
    Application::RunHandler([this] { FormShow(); });
    SelectFirstBox();
}

// The box the dialog opens in has its text selected, so that what the user
// types replaces it.
void Form::SelectFirstBox()
{
    QWidget *first = focusWidget();
    if (!first)
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
                first = w;
                break;
            }
    if (auto *box = qobject_cast<QLineEdit *>(first)) {
        box->setFocus(Qt::TabFocusReason);
        // Screen readers hear the selection with the box once the dialog
        // has shown; told now, they would say it before the dialog's name.
        Announcer::Quietly([box] { box->selectAll(); });
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing; whoever presses it hears how to close.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (findChild<CloseButton *>()) {
            const bool english = graph_ && graph_->Language() == UiLanguage::English;
            Announcer::Say(this, english ? QStringLiteral("Alt+C closes")
                                         : QStringLiteral("按 Alt+C 关闭"));
        }
        return;
    }
    // Enter presses the button that has the focus, as Space does; it closes
    // nothing, not even on the close button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
        isAncestorOf(button) && !qobject_cast<CloseButton *>(button) && button->isEnabled()) {
        event->accept();
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::FillWorksheet(Worksheet &sheet) const
{
    // Children come in the order the design made them.
    for (const LabeledEdit *edit : findChildren<LabeledEdit *>())
        sheet.boxes.push_back({AsShown(edit->labelText()), edit->text()});
}

} // namespace veltrix::ui
