#include "soak/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace veltrix::soak {

bool Closes(const QObject *button)
{
    const QString name = button->objectName();
    return name == u"BtnClose"_qs || name == u"BitBtn4"_qs || name == u"OKButton"_qs;
}

bool SwitchesLanguage(const QObject *button)
{
    const QString name = button->objectName();
    return name == u"BtnChinese"_qs || name == u"BtnEnglish"_qs;
}

QString Shortened(QString text)
{
    text.replace(u'\n', u"\\n"_qs).replace(u'\r', u"\\r"_qs);
    return text.size() > 80 ? text.left(80) + QStringLiteral("…(%1)").arg(text.size()) : text;
}

bool Typeable(const QString &text)
{
    if (text.size() > 60)
        return false;
    for (QChar c : text)
        if (c.isSurrogate() || c.unicode() < 0x20)
            return false;
    return true;
}

void Type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, char(c.unicode()));
        } else if (c == u' ') {
            QTest::keyClick(widget, Qt::Key_Space);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}

} // namespace veltrix::soak
