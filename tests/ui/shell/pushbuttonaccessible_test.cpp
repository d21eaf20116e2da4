// Push buttons as screen readers see them: what Qt itself shows of each kind
// of button, and a press through the accessibility interface that clicks
// at once.
#include "ui/shell/application.h"
#include "ui/shell/pushbuttonaccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

using namespace veltrix;

namespace {

using Setup = std::function<void(QPushButton &)>;

quint64 Bits(const QAccessible::State &state)
{
    quint64 bits = 0;
    static_assert(sizeof(state) <= sizeof(bits));
    std::memcpy(&bits, &state, sizeof(state));
    return bits;
}

// A button made by `setup` alone in a shown dialog, and what the
// accessibility interface says of it.
struct Seen {
    QAccessible::Role role;
    quint64 state;
    QString name;
    QString description;
    QString accelerator;
    QString help;
    QStringList actions;
    QStringList pressKeys;
    bool ours;
};

Seen Look(const Setup &setup)
{
    QDialog dialog;
    auto *button = new QPushButton(&dialog);
    setup(*button);
    dialog.show();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = face->actionInterface();
    Seen seen{face->role(),
              Bits(face->state()),
              face->text(QAccessible::Name),
              face->text(QAccessible::Description),
              face->text(QAccessible::Accelerator),
              face->text(QAccessible::Help),
              actions->actionNames(),
              actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              dynamic_cast<ui::PushButtonAccessible *>(face) != nullptr};
    return seen;
}

} // namespace

class PushButtonAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // Every kind of push button the program has, and some it may get.
    void sameAsQt_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("caption") << Setup([](QPushButton &b) { b.setText("计算"); });
        QTest::newRow("access key") << Setup([](QPushButton &b) { b.setText("载入(&L)"); });
        QTest::newRow("key and &&") << Setup([](QPushButton &b) { b.setText("A && B &Go"); });
        QTest::newRow("&& only") << Setup([](QPushButton &b) { b.setText("Save && close"); });
        QTest::newRow("mark at the end") << Setup([](QPushButton &b) { b.setText("End&"); });
        QTest::newRow("default") << Setup([](QPushButton &b) {
            b.setText("确定");
            b.setDefault(true);
        });
        QTest::newRow("named, described") << Setup([](QPushButton &b) {
            b.setText("&X");
            b.setAccessibleName("关闭");
            b.setAccessibleDescription("关闭窗口");
            b.setToolTip("Close");
        });
        QTest::newRow("tool tip") << Setup([](QPushButton &b) {
            b.setText("?");
            b.setToolTip("帮助");
        });
        QTest::newRow("disabled") << Setup([](QPushButton &b) {
            b.setText("&Calc");
            b.setEnabled(false);
        });
        QTest::newRow("checkable") << Setup([](QPushButton &b) {
            b.setText("图形(&G)");
            b.setCheckable(true);
            b.setChecked(true);
        });
        QTest::newRow("exclusive") << Setup([](QPushButton &b) {
            b.setText("One");
            b.setCheckable(true);
            b.setAutoExclusive(true);
        });
        QTest::newRow("down") << Setup([](QPushButton &b) {
            b.setText("Down");
            b.setDown(true);
        });
        QTest::newRow("menu") << Setup([](QPushButton &b) {
            b.setText("&More");
            b.setMenu(new QMenu(&b));
        });
        QTest::newRow("shortcut") << Setup([](QPushButton &b) {
            b.setText("Run");
            b.setShortcut(QKeySequence(Qt::Key_F9));
        });
    }

    void sameAsQt()
    {
        QFETCH(Setup, setup);
        QAccessible::removeFactory(ui::PushButtonAccessible::Make);
        const Seen qt = Look(setup);
        QAccessible::installFactory(ui::PushButtonAccessible::Make);
        const Seen ours = Look(setup);
        QVERIFY(!qt.ours);
        QVERIFY(ours.ours);
        QCOMPARE(ours.role, qt.role);
        QCOMPARE(ours.state, qt.state);
        QCOMPARE(ours.name, qt.name);
        QCOMPARE(ours.description, qt.description);
        QCOMPARE(ours.accelerator, qt.accelerator);
        QCOMPARE(ours.help, qt.help);
        QCOMPARE(ours.actions, qt.actions);
        QCOMPARE(ours.pressKeys, qt.pressKeys);
    }

    // Qt would draw the button pressed for 100 ms before the click. The
    // click comes on the next turn of the event loop: the press's caller has
    // its answer before a modal dialog the click opens runs its own loop.
    void pressClicksOnTheNextTurn()
    {
        QDialog dialog;
        auto *button = new QPushButton(QStringLiteral("计算(&C)"), &dialog);
        dialog.show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(button)->actionInterface();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(clicked.size(), 1);
        QVERIFY(!button->isDown());
        // And only once.
        QTest::qWait(150);
        QCOMPARE(clicked.size(), 1);

        button->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(clicked.size(), 1);

        // A button gone before its turn is not clicked.
        button->setEnabled(true);
        actions->doAction(QAccessibleActionInterface::pressAction());
        delete button;
        QCoreApplication::processEvents();
    }

    void toggle()
    {
        QDialog dialog;
        auto *toggle = new QPushButton(QStringLiteral("图形"), &dialog);
        toggle->setCheckable(true);
        dialog.show();
        QAccessible::queryAccessibleInterface(toggle)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QVERIFY(toggle->isChecked());
    }
};

QTEST_MAIN(PushButtonAccessibleTest)
#include "pushbuttonaccessible_test.moc"
