#include "ui/shell/application.h"

#include "core/base/errors.h"
#include "core/number/mathfn.h"
#include "ui/shell/announcer.h"
#include "ui/shell/pushbuttonaccessible.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>

#include <future>
#include <utility>
#include <vector>

namespace veltrix::ui {
namespace {

Application::BoxHook &Hook()
{
    static Application::BoxHook hook;
    return hook;
}

Application::QuestionHook &AskHook()
{
    static Application::QuestionHook hook;
    return hook;
}

unsigned &Asked()
{
    static unsigned asked = 0;
    return asked;
}

QMessageBox::Icon ToQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QPointer<QLineEdit> &ErrorBox()
{
    static QPointer<QLineEdit> box;
    return box;
}

Application::HelpHandler &Help()
{
    static Application::HelpHandler handler;
    return handler;
}

std::vector<QImage> ReadIconPictures()
{
    std::vector<QImage> pictures;
    for (int size : {16, 32, 48, 64})
        pictures.emplace_back(QStringLiteral(":/icons/veltrix-%1.png").arg(size));
    return pictures;
}

// The icon's pictures, read on another thread from Initialise on: decoding
// them is a few milliseconds the first window need not wait for.
std::shared_future<std::vector<QImage>> &IconReading()
{
    static std::shared_future<std::vector<QImage>> reading;
    return reading;
}

} // namespace

QString Application::Title()
{
    return QStringLiteral("Veltrix力学分析计算软件");
}

QIcon Application::Icon()
{
    static const QIcon icon = [] {
        const std::shared_future<std::vector<QImage>> &reading = IconReading();
        const std::vector<QImage> pictures = reading.valid() ? reading.get() : ReadIconPictures();
        QIcon sizes;
        for (const QImage &picture : pictures)
            sizes.addPixmap(QPixmap::fromImage(picture));
        return sizes;
    }();
    return icon;
}

void Application::SetWindowIcon()
{
    QApplication::setWindowIcon(Icon());
}

void Application::Initialise()
{
    if (!IconReading().valid()) {
        IconReading() = std::async(std::launch::async, ReadIconPictures).share();
        // Not read on past the application object's end.
        qAddPostRoutine([] {
            if (IconReading().valid())
                IconReading().wait();
        });
    }
    // The windows are drawn in a Song-style face whatever the user's locale.
    for (const char *name : {"宋体", "SimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(name), {QStringLiteral("Noto Serif CJK SC"),
                                                             QStringLiteral("AR PL UMing CN"),
                                                             QStringLiteral("Noto Sans CJK SC")});
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    PushButtonAccessible::Install();

    // A domain error of sqrt or asin shows its own box, captioned with the
    // executable's file name, and the formula goes on with NaN.
    SetDomainErrorHook([](const char *function) {
        MessageBox({DomainErrorText(function),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                    BoxIcon::Critical});
    });
}

QString Application::DomainErrorText(const char *function)
{
    return QStringLiteral("%1: %2 error")
        .arg(QString::fromLatin1(function), QStringLiteral("DOMAIN"));
}

QString Application::ErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void Application::ShowError(const QString &message)
{
    const QPointer<QLineEdit> box = std::exchange(ErrorBox(), nullptr);
    MessageBox({ErrorText(message), Title(), BoxIcon::Critical});
    // The box's window takes the focus back when the message closes, and
    // gives it to the box.
    if (box && box->isEnabled() && box->isVisible()) {
        box->setFocus(Qt::OtherFocusReason);
        // Screen readers read the selection with the box as its window
        // comes back.
        Announcer::Quietly([&box] { box->selectAll(); });
    }
}

void Application::SetErrorBox(QLineEdit *box)
{
    ErrorBox() = box;
}

unsigned Application::BoxesAsked()
{
    return Asked();
}

void Application::MessageBox(const BoxRequest &request)
{
    ++Asked();
    if (Hook()) {
        Hook()(request);
        return;
    }
    QMessageBox box(ToQt(request.icon), request.caption, request.text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

Application::BoxHook Application::SetBoxHook(BoxHook hook)
{
    BoxHook old = std::move(Hook());
    Hook() = std::move(hook);
    return old;
}

bool Application::Ask(const Question &question)
{
    if (AskHook())
        return AskHook()(question);
    QMessageBox box(QMessageBox::Warning, question.caption, question.text);
    const QPushButton *yes = box.addButton(question.yes, QMessageBox::YesRole);
    QPushButton *no = box.addButton(question.no, QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

Application::QuestionHook Application::SetQuestionHook(QuestionHook hook)
{
    QuestionHook old = std::move(AskHook());
    AskHook() = std::move(hook);
    return old;
}

void Application::SetHelpHandler(HelpHandler handler)
{
    Help() = std::move(handler);
}

void Application::ShowHelp(const QString &topic, QWidget *from)
{
    if (Help())
        Help()(topic, from);
}

QChar Application::DecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

void Application::RunHandler(const std::function<void()> &handler) noexcept
{
    try {
        try {
            handler();
        } catch (const std::exception &error) {
            ShowError(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowError(QString());
        }
    } catch (...) {
        // Showing the error failed (out of memory): nothing more can be done.
    }
}

} // namespace veltrix::ui
