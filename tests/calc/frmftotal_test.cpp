// The force composition dialog, driven through its controls: the report in
// either language, where it goes in the result area, the language switch, a
// fault in the middle of a report, and the text files of both areas through
// the file dialogs.
#include "calc/frmftotal.h"
#include "common/guitest.h"
#include "ui/text/textarea.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Caption;
using veltrix::test::Click;

namespace {

// Both language versions expect the report of the start list 1,2,3 / 4,5,6 / 7,8,9, whose sum is
// (12, 15, 18). The last angle is that sum's elevation over the XY plane: atan(18 / sqrt(12² +
// 15²)) = atan(0.937) = 43.138 degrees. A change to the start list or to the number format breaks
// these strings in both languages.
const QString kChineseFirst = QStringLiteral("序号[0],x=1,y=2,z=3");
const QString kChineseLast =
    QStringLiteral("XYZ方向上的合力与X轴的夹角(degree)AngleXYZ=43.1384376196711");
const QString kEnglishFirst = QStringLiteral("Ordinal number[0],x=1,y=2,z=3");
const QString kEnglishLast =
    QStringLiteral("The square of XYZ upward of clipping of resultant force and "
                   "X stalk Cape(degree)AngleXYZ=43.1384376196711");

// The form owns the area that is returned, so the pointer holds only as long as the form lives.
ui::TextArea *Area(QWidget *form, const char *name)
{
    auto *area = form->findChild<ui::TextArea *>(QString::fromLatin1(name));
    // findChild gives null when either the name or the type does not match. Ending the whole run
    // here names the area, where going on would crash on the null pointer in the caller.
    if (!area)
        qFatal("No text area %s", name);
    return area;
}

QString Memo(QWidget *form, const char *name)
{
    return Area(form, name)->Text();
}
void SetMemo(QWidget *form, const char *name, const QString &text)
{
    Area(form, name)->SetText(text);
}

// Opened without the Text flag, so CR LF reaches the comparisons as it stands on disk. A file that
// cannot be opened gives a marker text, which keeps it apart from an empty file.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// WriteOnly empties a file that is already there, and the QFile closes on return, so the bytes are
// on disk before the form opens the path. QVERIFY leaves only this helper when it fails: the
// failure is recorded, but the calling test runs on.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the file dialog `name` of a form once it shows, as the user would:
// notes the name it proposes, then chooses `path`, or cancels when `path` is
// empty.
class FileDialogAnswer {
public:
    // HandOver returns the name as it is, past the file dialog's own checks.
    enum Mode { Choose, HandOver };

    // Build the answer before the click that opens the dialog, since the tests check `answered` as
    // soon as that click returns. `name` is kept as a bare pointer until the timer fires, so it
    // has to outlive the answer; string literals do.
    FileDialogAnswer(QWidget *form, const char *name, const QString &path, Mode mode = Choose)
    {
        // The dialog may not exist yet, or may be left hidden from an earlier use, so the timer
        // keeps looking every 5 ms until one of that name is visible.
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, form, [this, form, name, path, mode] {
            auto *dialog = form->findChild<QFileDialog *>(QString::fromLatin1(name));
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the dialog is touched, so that one object gives one answer even if
            // closing the dialog lets further events run.
            timer_.stop();
            // Read before selectFile() below replaces the selection; value(0) gives an empty
            // string when nothing is proposed.
            proposed = dialog->selectedFiles().value(0);
            answered = true;
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            if (QWidget *focus = dialog->focusWidget())
                focus->clearFocus(); // the name box takes no name while it has the focus
            dialog->selectFile(path);
            // The call goes through QDialog because QFileDialog declares its own accept() and
            // done() protected. Both are virtual, so the file dialog's versions still run.
            QDialog *base = dialog; // accept() is the file dialog's own, with its checks
            if (mode == HandOver)
                base->done(QDialog::Accepted); // a folder's name, which the checks would open
            else
                base->accept();
        });
        timer_.start();
    }

    QString proposed;
    bool answered = false;

private:
    QTimer timer_;
};

} // namespace

// Tests build a form of their own, so no text, sum or language passes from one to the next. Slots
// ending in _data fill the table that Qt Test feeds, row by row, to the slot of the same name.
// Where message boxes are counted, the recorder is made before the first press.
class FrmFTotalTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void startState()
    {
        TFrmFTotal form;
        QCOMPARE(form.objectName(), QStringLiteral("FrmFTotal"));
        QCOMPARE(form.size(), QSize(438, 585));
        QCOMPARE(Memo(&form, "MemoInput"), QStringLiteral("1,2,3\n4,5,6\n7,8,9\n"));
        QCOMPARE(Memo(&form, "MemoResult"), QStringLiteral("就绪"));
        QVERIFY(form.findChild<QCheckBox *>("ChkAutoClear")->isChecked());
        // The start text ends with a line break, yet the empty piece after it is not counted:
        // three forces, not four.
        QCOMPARE(form.CountInputLines(), 3);
        QCOMPARE(form.ReportLanguage, 0);
    }

    void reportLanguage_data()
    {
        // A row's steps run in a fixed order: the English captions if asked for, then these
        // buttons from left to right, then the calculation. The last switch therefore decides the
        // language, as in the third row, where English is set twice and Chinese after it.
        QTest::addColumn<QStringList>("buttons"); // pressed before calculating
        QTest::addColumn<bool>("english");        // SetEnglishCaptions first
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("start state") << QStringList{} << false << kChineseFirst << kChineseLast;
        QTest::newRow("main window's English")
            << QStringList{} << true << kEnglishFirst << kEnglishLast;
        QTest::newRow("own Chinese after English")
            << QStringList{"BtnEnglish", "BtnChinese"} << true << kChineseFirst << kChineseLast;
        QTest::newRow("own English")
            << QStringList{"BtnEnglish"} << false << kEnglishFirst << kEnglishLast;
    }

    void reportLanguage()
    {
        QFETCH(QStringList, buttons);
        QFETCH(bool, english);
        QFETCH(QString, first);
        QFETCH(QString, last);

        TFrmFTotal form;
        BoxRecorder recorder;
        if (english)
            form.SetEnglishCaptions();
        for (const QString &button : buttons)
            Click(&form, qPrintable(button));
        Click(&form, "BtnCalc");

        QCOMPARE(recorder.boxes.size(), 0);
        const QStringList lines = Memo(&form, "MemoResult").split(u'\n');
        // Splitting at the breaks leaves an empty piece after the last one, so twelve lines make
        // 13 parts: the last line is at index 11 and the empty part is at the back.
        QCOMPARE(lines.size(), 13); // twelve lines, each ended by a break
        QCOMPARE(lines.front(), first);
        QCOMPARE(lines[11], last);
        QCOMPARE(lines.back(), QString());
        // Column sums of the start list: 1+4+7 = 12, 2+5+8 = 15, 3+6+9 = 18. The language must not
        // change them.
        QCOMPARE(form.Fx, 12.0);
        QCOMPARE(form.Fy, 15.0);
        QCOMPARE(form.Fz, 18.0);
    }

    void autoClear()
    {
        TFrmFTotal form;
        BoxRecorder recorder;
        Click(&form, "BtnCalc");
        const QString report = Memo(&form, "MemoResult");
        Click(&form, "BtnCalc");
        QCOMPARE(Memo(&form, "MemoResult"), report); // replaced, not appended

        // Unchecked: the report is added line by line after the present text.
        // The "就绪" the window starts with has no line break after it...
        TFrmFTotal fresh;
        auto *check = fresh.findChild<QCheckBox *>("ChkAutoClear");
        // A check box reacts only to clicks on its indicator and label, not on the rest of a wider
        // widget, so the press goes near the left edge at half height rather than to the centre.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());
        Click(&fresh, "BtnCalc");
        // When the present text has no break at its end, each added line brings its break in
        // front. The report then ends without one, hence chopped(1), and the next report starts
        // the same way.
        QCOMPARE(Memo(&fresh, "MemoResult"), "就绪\n" + report.chopped(1));
        Click(&fresh, "BtnCalc");
        QCOMPARE(Memo(&fresh, "MemoResult"),
                 "就绪\n" + report.chopped(1) + "\n" + report.chopped(1));
        // ...the line a language switch adds has one.
        fresh.SetChineseCaptions();
        Click(&fresh, "BtnCalc");
        // The switch has replaced both earlier reports with "就绪" and a break. As the text now ends
        // in a break, each line is followed by its own and the report stands complete, with
        // nothing chopped.
        QCOMPARE(Memo(&fresh, "MemoResult"), "就绪\n" + report);
        QCOMPARE(recorder.boxes.size(), 0);
    }

    void languageSwitchResetsTheResult()
    {
        TFrmFTotal form;
        // Differs from the start list, so the last check can tell input that was kept from input
        // that was reset.
        SetMemo(&form, "MemoInput", "3,4,0");
        Click(&form, "BtnCalc");
        form.SetEnglishCaptions();
        QCOMPARE(Memo(&form, "MemoResult"), QStringLiteral("Ready\n"));
        QCOMPARE(form.ReportLanguage, 1);
        // A second report gives the switch back to Chinese something to replace; otherwise only
        // the word "Ready" would be tested.
        Click(&form, "BtnCalc");
        Click(&form, "BtnChinese");
        QCOMPARE(Memo(&form, "MemoResult"), QStringLiteral("就绪\n"));
        QCOMPARE(form.ReportLanguage, 0);
        QCOMPARE(Memo(&form, "MemoInput"), QStringLiteral("3,4,0"));
    }

    void emptyListWritesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("empty lines only") << "\n\n";
    }

    void emptyListWritesNothing()
    {
        QFETCH(QString, input);
        TFrmFTotal form;
        BoxRecorder recorder;
        // A value no calculation here would give: if it is still there at the end, the press did
        // not even reset the sum to zero.
        form.Fx = 7;
        SetMemo(&form, "MemoInput", input);
        QCOMPARE(form.CountInputLines(), 0);
        Click(&form, "BtnCalc");
        // Even "就绪" is gone, because automatic clearing is on from the start: the area is emptied
        // although no report follows.
        QCOMPARE(Memo(&form, "MemoResult"), QString());
        QCOMPARE(recorder.boxes.size(), 0);
        QCOMPARE(form.Fx, 7.0);
    }

    // Lines not read as three numbers: the report takes them as before; each
    // is marked in the input area and listed in the working.
    void badLinesMarkedAndListed_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<int>>("marked"); // counted from 0
        QTest::addColumn<QString>("listed");
        // Spaces or tabs before a number, a space or CR at the end of a line, empty lines,
        // exponents, hexadecimal and a missing leading zero are all accepted without a mark.
        QTest::newRow("good lines") << "1,2,3\n 4, 5,\t6 \r\n\n-1e3,0x10,.5\n"
                                    << QList<int>{} << "";
        QTest::newRow("each fault")
            << "1,2,3\nabc\n4;5;6\n\n1.5, 2.5 ,3.5\n1,2,3,4\n1e-999,1,1\n1,2\n"
            << QList<int>{1, 2, 4, 5, 6, 7}
            << "第 2 行 'abc' 读作 (0, 0, 0)\n第 3 行 '4;5;6' 读作 (4, 0, 0)\n"
               "第 5 行 '1.5, 2.5 ,3.5' 读作 (1.5, 2.5, 0)\n第 6 行 '1,2,3,4' 读作 (1, 2, 3)\n"
               "第 7 行 '1e-999,1,1' 读作 (0, 1, 1)\n第 8 行 '1,2' 读作 (1, 2, 0)";
    }
    void badLinesMarkedAndListed()
    {
        QFETCH(QString, input);
        QFETCH(QList<int>, marked);
        QFETCH(QString, listed);
        TFrmFTotal form;
        BoxRecorder recorder;
        SetMemo(&form, "MemoInput", input);
        Click(&form, "BtnCalc");
        auto *area = form.findChild<ui::TextArea *>("MemoInput");
        QList<int> lines;
        // The marks come as std::size_t; they are turned into int so that QCOMPARE can set them
        // against the QList<int> of the row.
        for (const std::size_t line : area->MarkedLines())
            lines.append(static_cast<int>(line));
        QCOMPARE(lines, marked);
        // The form is new and calculated once, so the first log entry is the working of this
        // press. Its lines are asked for in the panel's present language, which has to be Chinese
        // for the filter below to find the notes.
        const QStringList working =
            form.Graph()->Log().Entries().front().Lines(form.Graph()->Language());
        QStringList notes;
        // The working holds other lines too; those starting with "第 " are the notes on badly read
        // input.
        for (const QString &line : working)
            if (line.startsWith(u"第 "_qs))
                notes.append(line);
        QCOMPARE(notes.join(u'\n'), listed);
    }

    void faultKeepsTheLinesBeforeIt()
    {
        TFrmFTotal form;
        BoxRecorder recorder;
        // A force along Z alone leaves x and y of the sum at zero, so it has a total but no
        // direction in the XY plane.
        SetMemo(&form, "MemoInput", "0,0,5\n");
        Click(&form, "BtnCalc");
        // The five lines up to the total were written before the fault and stay in the area; none
        // of the angle lines follows.
        QCOMPARE(Memo(&form, "MemoResult"),
                 QStringLiteral("序号[0],x=0,y=0,z=5\n合力Fx=0\n合力Fy=0\n合力Fz=5\n"
                                "总的合力Ftotal=5\n"));
        QCOMPARE(recorder.OnlyText(), QStringLiteral("Invalid floating point operation."));
        QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
        QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Critical);
        // The sum is stored before the angles are worked out, so the field holds this
        // calculation's value despite the fault.
        QCOMPARE(form.Fz, 5.0);
        // The wait cursor of the calculation is gone once the fault shows.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");

        QTest::newRow("input label")
            << "LblInputInfo"
            << "计算输入参数，三维力用逗号隔开，最后一行换行"
            << "Compute to input parameter, the 3D dint is partitioned with the comma,the last "
               "carriage return";
        // The English caption also ends in the full-width colon "：", not the ASCII one; the
        // comparison is exact.
        QTest::newRow("result label") << "LblOutputInfo"
                                      << "结果区："
                                      << "Result area：";
        QTest::newRow("check box") << "ChkAutoClear"
                                   << "输出结果前清空结果区"
                                   << "Is pure before outputting a result get empty result area";
        QTest::newRow("calculate") << "BtnCalc"
                                   << "计算结果"
                                   << "Calc Result";
        QTest::newRow("load input") << "BtnLoadInput"
                                    << "装入文件"
                                    << "Load file";
        // The ampersand marks the shortcut key and is part of the caption as it is compared.
        QTest::newRow("close") << "BtnClose"
                               << "关闭&Close"
                               << "&Close";
        QTest::newRow("group") << "GrpBox"
                               << "计算参数区"
                               << "Compute parameter area";
        QTest::newRow("title") << "FrmFTotal"
                               << "力的合成"
                               << "The dint synthesizes";
    }

    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, chinese);
        QFETCH(QString, english);

        TFrmFTotal form;
        // Reads the control anew at every call, so one lambda serves all three checks. The row
        // "FrmFTotal" names the form itself, whose text is its window title; the other rows name
        // controls inside it.
        auto text = [&] {
            return control == form.objectName() ? form.windowTitle()
                                                : Caption(&form, qPrintable(control));
        };
        QCOMPARE(text(), chinese); // as built
        form.SetEnglishCaptions();
        QCOMPARE(text(), english);
        // Going back to Chinese shows that the switch sets each caption both ways and does not
        // depend on the state the form was built in.
        form.SetChineseCaptions();
        QCOMPARE(text(), chinese);
    }

    void saveAndLoadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        // Longer than what is saved over it, so a save that did not shorten the file would leave a
        // tail, which the endsWith check below would catch.
        Write(path, "old contents, longer than the new ones");
        // 😀 has no place in GBK itself, so getting it back after the load shows that such
        // characters survive the file. The text also has no break at its end, and the save must
        // not add one.
        const QString text = QStringLiteral("中文 1,2,3\n😀 €\nlast");

        TFrmFTotal form;
        BoxRecorder recorder;
        SetMemo(&form, "MemoInput", text);
        {
            // The block ends the answer's life, and its timer with it, before the next dialog
            // opens.
            FileDialogAnswer answer(&form, "SaveDlg", path);
            Click(&form, "BtnSaveInput");
            QVERIFY(answer.answered);
        }
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("\xD6\xD0\xCE\xC4 1,2,3\r\n")); // GBK, no byte-order mark
        QVERIFY(bytes.endsWith("\r\nlast"));

        // Overwritten so that the later comparison can succeed only through the load.
        SetMemo(&form, "MemoInput", "x");
        // Both buttons open the same OpenDlg; the first loads into the input area, the second into
        // the result area.
        for (const char *button : {"BtnLoadInput", "BtnLoad"}) {
            FileDialogAnswer answer(&form, "OpenDlg", path);
            Click(&form, button);
            QVERIFY(answer.answered);
        }
        QCOMPARE(Memo(&form, "MemoInput"), text);
        QCOMPARE(Memo(&form, "MemoResult"), text);

        // The report as saved from a cleared result area: every line ends
        // with CR LF.
        Click(&form, "BtnClearInput");
        SetMemo(&form, "MemoInput", "3,4,0");
        Click(&form, "BtnCalc");
        {
            FileDialogAnswer answer(&form, "SaveDlg", path);
            Click(&form, "BtnSave");
        }
        QVERIFY(ReadAll(path).startsWith("\xD0\xF2\xBA\xC5[0],x=3,y=4,z=0\r\n"));
        QVERIFY(ReadAll(path).endsWith("AngleXYZ=0\r\n"));
        QCOMPARE(recorder.boxes.size(), 0);
    }

    void lfOnlyFileLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lf.txt");
        // Bare LF breaks and an empty line in the middle: the area keeps all three lines, while
        // the count of forces skips the empty one and gives 2.
        Write(path, "1,0,0\n\n0,1,0\n");
        TFrmFTotal form;
        {
            FileDialogAnswer answer(&form, "OpenDlg", path);
            Click(&form, "BtnLoadInput");
        }
        QCOMPARE(Memo(&form, "MemoInput"), QStringLiteral("1,0,0\n\n0,1,0\n"));
        QCOMPARE(form.CountInputLines(), 2);
        {
            FileDialogAnswer answer(&form, "SaveDlg", path);
            Click(&form, "BtnSaveInput");
        }
        // Saving writes CR LF whatever breaks the file had when it was loaded, for the empty line
        // as well.
        QCOMPARE(ReadAll(path), QByteArray("1,0,0\r\n\r\n0,1,0\r\n"));
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing.txt");
        TFrmFTotal form;
        BoxRecorder recorder;
        FileDialogAnswer answer(&form, "OpenDlg", path);
        Click(&form, "BtnLoadInput");
        QVERIFY(answer.answered);
        // The dialog accepts the name, so the failure shows in the form's own message box, with
        // the path in cleaned form.
        QCOMPARE(recorder.OnlyText(), "Cannot open file " + QDir::cleanPath(path) + ".");
        QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
        // A failed load leaves the input as it was rather than emptying it.
        QCOMPARE(Memo(&form, "MemoInput"), QStringLiteral("1,2,3\n4,5,6\n7,8,9\n"));
    }

    void folderWhereTheFileShouldBe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        // The folder bears the very name the save is to write, and the file put inside shows
        // whether its contents survive the failed save.
        QVERIFY(QDir(dir.path()).mkdir("a.txt"));
        Write(path + "/keep.txt", "kept");
        TFrmFTotal form;
        BoxRecorder recorder;
        {
            // With Choose, the dialog would open the folder and stay up; HandOver passes its name
            // on, so the save itself has to fail.
            FileDialogAnswer answer(&form, "SaveDlg", path, FileDialogAnswer::HandOver);
            Click(&form, "BtnSave");
            QVERIFY(answer.answered);
        }
        QCOMPARE(recorder.OnlyText(), "Cannot create file " + QDir::cleanPath(path) + ".");
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(ReadAll(path + "/keep.txt"), QByteArray("kept"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"a.txt"}); // no temporary file left behind
        QCOMPARE(Memo(&form, "MemoResult"), QStringLiteral("就绪"));
    }

    void dialogsProposeTheLastNameAndCancelChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        TFrmFTotal form;
        BoxRecorder recorder;
        {
            FileDialogAnswer answer(&form, "SaveDlg", path);
            Click(&form, "BtnSaveInput");
        }
        // Taken after the real save, to show below that the cancelled one did not touch the file.
        const QByteArray saved = ReadAll(path);
        {
            FileDialogAnswer answer(&form, "SaveDlg", QString());
            Click(&form, "BtnSave");
            QVERIFY(answer.answered);
            // The name was chosen when saving the input area and is proposed when saving the
            // result area, as both use the same dialog.
            QCOMPARE(answer.proposed, path);
        }
        QCOMPARE(ReadAll(path), saved);

        // Now differs from both areas, so a load that read the file in spite of the cancel would
        // show in the checks below.
        Write(path, "9,9,9");
        for (const char *button : {"BtnLoadInput", "BtnLoad"}) {
            FileDialogAnswer answer(&form, "OpenDlg", QString());
            Click(&form, button);
            QVERIFY(answer.answered);
        }
        QCOMPARE(Memo(&form, "MemoInput"), QStringLiteral("1,2,3\n4,5,6\n7,8,9\n"));
        QCOMPARE(Memo(&form, "MemoResult"), QStringLiteral("就绪"));
        QCOMPARE(recorder.boxes.size(), 0);

        // One dialog of each kind, built once, serves both areas.
        QCOMPARE(form.findChildren<QFileDialog *>().size(), 2);
        const QStringList filters = {QStringLiteral("文本文件Text File(*.txt) (*.txt)"),
                                     QStringLiteral("所有文件All Files(*.*) (*)")};
        for (QFileDialog *dialog : {form.OpenDlg, form.SaveDlg}) {
            // As children of the form the dialogs are deleted with it, and the findChild search in
            // FileDialogAnswer depends on this too.
            QCOMPARE(dialog->parent(), &form);
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
        }
        QCOMPARE(form.OpenDlg->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(form.SaveDlg->acceptMode(), QFileDialog::AcceptSave);
    }
};

// Supplies main() with an application object, which widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FrmFTotalTest)
#include "frmftotal_test.moc"
