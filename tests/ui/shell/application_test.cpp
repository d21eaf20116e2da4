// The application's error display: its text rule and the real message box.
#include "common/guitest.h"
#include "ui/shell/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace veltrix;

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("quote") << "'x' is 'y'" << "'x' is 'y'";
        QTest::newRow("minus, below the stop") << "a-" << "a-";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("slash, above the stop") << "a/" << "a/.";
        QTest::newRow("digit") << "ID 7" << "ID 7.";
        QTest::newRow("Chinese") << "错误" << "错误.";
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::Application::ErrorText(message), shown);
    }

    // The real box: captioned with the title, the error icon, one OK.
    void realErrorBox()
    {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = -1;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        ui::Application::ShowError(QStringLiteral("Invalid floating point operation"));
        QCOMPARE(caption, QStringLiteral("Veltrix力学分析计算软件"));
        QCOMPARE(text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
