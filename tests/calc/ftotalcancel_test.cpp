// Long work in the force composition dialog: progress with Cancel for a load,
// a report and a save, and what stays unchanged when the user cancels; the
// window answering after a cancel; small lists show no progress at all. The
// timing is set so that every slice turns the event loop and shows the
// progress at once.
#include "calc/frmftotal.h"
#include "common/guitest.h"
#include "ui/text/longwork.h"
#include "ui/text/textarea.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace veltrix;
using veltrix::test::BoxRecorder;

namespace {

ui::TextArea *Area(QWidget *form, const char *name)
{
    return form->findChild<ui::TextArea *>(QString::fromLatin1(name));
}

QWidget *Control(QWidget *form, const char *name)
{
    return form->findChild<QWidget *>(QString::fromLatin1(name));
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// How the user stops the work once its progress shows.
enum class Stop { CancelButton, CloseWindow, Escape };

// Stops the work of `form` the first time its progress panel shows, and
// notes what was shown.
class Stopper : public QObject {
public:
    Stopper(TFrmFTotal &form, Stop how) : form_(form), how_(how)
    {
        form.PnlProgress->installEventFilter(this);
    }
    bool shown = false;
    bool blocked = false; // the rest of the window took no input meanwhile

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            blocked = !Control(&form_, "GrpBox")->isEnabled() &&
                      !Control(&form_, "BtnClose")->isEnabled() &&
                      form_.PnlProgress->BtnCancel->isEnabled();
            QTimer::singleShot(0, &form_, [this] {
                switch (how_) {
                case Stop::CancelButton:
                    QTest::mouseClick(form_.PnlProgress->BtnCancel, Qt::LeftButton);
                    break;
                case Stop::CloseWindow:
                    form_.close();
                    break;
                case Stop::Escape:
                    QTest::keyClick(form_.PnlProgress->BtnCancel, Qt::Key_Escape);
                    break;
                }
            });
        }
        return false;
    }

private:
    TFrmFTotal &form_;
    Stop how_;
};

// Where an area's text is in sight, with its caret and selection.
struct View {
    long top, x, anchor, caret;
    bool operator==(const View &) const = default;
};
View ViewOf(ui::TextArea *area)
{
    using S = QsciScintillaBase;
    return {area->SendScintilla(S::SCI_GETFIRSTVISIBLELINE), area->SendScintilla(S::SCI_GETXOFFSET),
            area->SendScintilla(S::SCI_GETANCHOR), area->SendScintilla(S::SCI_GETCURRENTPOS)};
}
// Scrolls the area down and selects some of the lines in sight.
void ScrollAndSelect(ui::TextArea *area)
{
    area->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 20000UL);
    const long at = area->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 20003UL);
    area->SendScintilla(QsciScintillaBase::SCI_SETANCHOR, static_cast<unsigned long>(at + 2));
    area->SendScintilla(QsciScintillaBase::SCI_SETCURRENTPOS, static_cast<unsigned long>(at + 9));
}

QString List(int forces)
{
    QString text;
    for (int i = 0; i < forces; ++i)
        text += QStringLiteral("%1.5,-2,3\n").arg(i);
    return text;
}

} // namespace

class FtotalCancelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }
    void init() { ui::LongWork::SetTiming(0, 0); }
    void cleanup() { ui::LongWork::SetTiming(40, 400); }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("autoClear");
        for (const char *stage : {"load", "report", "save"}) {
            QTest::addRow("%s, Cancel", stage) << stage << int(Stop::CancelButton) << true;
            QTest::addRow("%s, closing the window", stage)
                << stage << int(Stop::CloseWindow) << true;
            QTest::addRow("%s, Escape", stage) << stage << int(Stop::Escape) << true;
        }
        QTest::addRow("report added to the old one")
            << "report" << int(Stop::CancelButton) << false;
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, stage);
        QFETCH(int, how);
        QFETCH(bool, autoClear);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_qs);
        const QByteArray oldFile = "1,1,1\r\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stage == u"load"_qs ? List(30000).toLatin1() : oldFile);
        file.close();

        TFrmFTotal form;
        form.show();
        BoxRecorder boxes;
        form.findChild<QCheckBox *>(u"ChkAutoClear"_qs)->setChecked(autoClear);
        Area(&form, "MemoInput")->SetText(List(30000));
        Area(&form, "MemoResult")->SetText(u"old result"_qs);
        form.Fx = 7;
        const QString input = Area(&form, "MemoInput")->Text();
        ScrollAndSelect(Area(&form, "MemoInput"));
        const View view = ViewOf(Area(&form, "MemoInput"));
        Stopper stopper(form, static_cast<Stop>(how));
        if (stage == u"load"_qs)
            Area(&form, "MemoInput")->LoadFromFile(path);
        else if (stage == u"report"_qs)
            form.BtnCalcClick();
        else
            Area(&form, "MemoInput")->SaveToFile(path);

        QVERIFY(stopper.shown);
        QVERIFY(stopper.blocked);
        QCOMPARE(Area(&form, "MemoInput")->Text(), input);
        QVERIFY(ViewOf(Area(&form, "MemoInput")) == view);
        QCOMPARE(Area(&form, "MemoResult")->Text(), u"old result"_qs);
        QCOMPARE(form.Fx, 7.0);
        if (stage != u"load"_qs) {
            QCOMPARE(ReadAll(path), oldFile);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"list.txt"_qs});
        }
        QCOMPARE(boxes.boxes.size(), 0);
        // The window is as before: open, answering, no progress, no wait cursor.
        QVERIFY(form.isVisible());
        QVERIFY(Control(&form, "GrpBox")->isEnabled());
        QVERIFY(Control(&form, "BtnClose")->isEnabled());
        QVERIFY(!form.PnlProgress->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A cancel while a large text is put in at the end, the progress busy:
    // the work waits for it, drops it and leaves everything as it was.
    void cancelWhileTheTextIsPutIn_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("load") << u"load"_qs;
        QTest::newRow("report") << u"report"_qs;
    }
    void cancelWhileTheTextIsPutIn()
    {
        QFETCH(QString, stage);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_qs);
        const QString large = List(120000); // beyond what is put in at once
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(large.toLatin1());
        file.close();

        TFrmFTotal form;
        form.show();
        BoxRecorder boxes;
        Area(&form, "MemoInput")->SetText(large);
        Area(&form, "MemoResult")->SetText(u"old result"_qs);
        form.Fx = 7;
        const QString input = Area(&form, "MemoInput")->Text();
        ScrollAndSelect(Area(&form, "MemoInput"));
        const View view = ViewOf(Area(&form, "MemoInput"));
        bool busy = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &form, [&] {
            if (!busy && form.PnlProgress->isVisible() &&
                form.PnlProgress->PrgWork->maximum() == 0) {
                busy = true;
                QTest::mouseClick(form.PnlProgress->BtnCancel, Qt::LeftButton);
            }
        });
        poll.start(0);
        if (stage == u"load"_qs)
            Area(&form, "MemoInput")->LoadFromFile(path);
        else
            form.BtnCalcClick();
        poll.stop();

        QVERIFY(busy);
        QCOMPARE(Area(&form, "MemoInput")->Text(), input);
        QVERIFY(ViewOf(Area(&form, "MemoInput")) == view);
        QCOMPARE(Area(&form, "MemoResult")->Text(), u"old result"_qs);
        QCOMPARE(form.Fx, 7.0);
        QCOMPARE(form.Graph()->Log().Entries().size(), size_t(0)); // no working either
        QCOMPARE(boxes.boxes.size(), 0);
        QVERIFY(Control(&form, "GrpBox")->isEnabled());
        QVERIFY(!form.PnlProgress->isVisible());
    }

    // Work that goes through shows its progress and ends as it would have.
    void uncancelledWorkEndsAsAlways()
    {
        TFrmFTotal form;
        form.show();
        Area(&form, "MemoInput")->SetText(List(30000));
        bool shown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &form,
                         [&] { shown = shown || form.PnlProgress->isVisible(); });
        poll.start(0);
        form.BtnCalcClick();
        QVERIFY(shown);
        const QString report = Area(&form, "MemoResult")->Text();
        QVERIFY(report.startsWith(u"序号[0],x=0.5,y=-2,z=3\n"_qs));
        QVERIFY(report.contains(u"\n序号[29999],x=29999.5,y=-2,z=3\n合力Fx=450000000\n"_qs));
        QCOMPARE(form.Fx, 450000000.0);
        QVERIFY(!form.PnlProgress->isVisible());
    }

    // Work that has to end after a cancel (a text put in at once) keeps the
    // window answering until it does.
    void windowAnswersAfterCancel()
    {
        TFrmFTotal form;
        form.show();
        ui::LongWork work(&form);
        QVERIFY(work.Continue(0, 2));
        QVERIFY(form.PnlProgress->isVisible());
        QTest::mouseClick(form.PnlProgress->BtnCancel, Qt::LeftButton);
        bool turned = false;
        QTimer::singleShot(0, &form, [&] { turned = true; });
        QVERIFY(!work.Continue(1, 2));
        QVERIFY(turned);
    }

    // Work inside work that shows its progress: the pointer stays the busy
    // one, free to reach Cancel, before, during and after the inner work.
    void nestedWorkKeepsTheBusyCursor()
    {
        TFrmFTotal form;
        form.show();
        {
            ui::LongWork outer(&form);
            QVERIFY(outer.Continue(0, 2));
            {
                ui::LongWork inner(&form);
                QVERIFY(inner.Continue(1, 2));
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
            }
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The everyday list: done at once, no progress, the event loop never
    // turned in between (nothing else could happen meanwhile).
    void smallListShowsNoProgress()
    {
        ui::LongWork::SetTiming(40, 400);
        TFrmFTotal form;
        form.show();
        bool turned = false;
        QTimer::singleShot(0, &form, [&] { turned = true; });
        form.BtnCalcClick();
        QVERIFY(!turned);
        QVERIFY(!form.PnlProgress->isVisible());
        QVERIFY(Area(&form, "MemoResult")->Text().startsWith(u"序号[0],x=1,y=2,z=3\n"_qs));
    }
};

QTEST_MAIN(FtotalCancelTest)
#include "ftotalcancel_test.moc"
