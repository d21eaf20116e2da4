// Worksheets of the calculators: what they hold (boxes, working in reading
// order, shortened lists), the PDF read back with poppler's tools, the HTML
// read by an XML reader, a failed save, and what the panel tells a screen
// reader.
#include "calc/frmcalcacc.h"
#include "calc/frmcalcforce.h"
#include "calc/frmcalcmvev.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmftotal.h"
#include "common/filesizelimit.h"
#include "common/guitest.h"
#include "core/work/worksheet.h"
#include "core/work/worksheetnames.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/workinglist.h"
#include "ui/text/textarea.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::TypeAssignments;

namespace {

// A dialog shown with its panel open after the steps ("EditX=text" types,
// "BtnX" presses).
template <typename F> std::unique_ptr<ui::Form> Opened(const QStringList &steps, bool english)
{
    auto form = std::make_unique<F>();
    form->show();
    if (english)
        Click(form.get(), "BtnEnglish");
    for (const QString &step : steps) {
        if (step.contains(u'='))
            TypeAssignments(form.get(), {step});
        else
            Click(form.get(), qPrintable(step));
    }
    form->Graph()->Toggle();
    return form;
}

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The force list of n lines, each ended by a line break.
QString ForceList(int n)
{
    QString list;
    for (int i = 0; i < n; ++i)
        list += QStringLiteral("%1,1,0\n").arg(i + 1);
    return list;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    // Per dialog: the givens as typed and the answers of what the presses
    // computed (the force composition, which has no number boxes, lists
    // none), the picture or none, the working oldest first, and the force
    // composition's shortened texts.
    void Model_data()
    {
        QTest::addColumn<std::function<std::unique_ptr<ui::Form>()>>("make");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QStringList>("workingHeads");
        using Make = std::function<std::unique_ptr<ui::Form>()>;
        // V0 keeps its start value 1: the learner did not give it.
        QTest::newRow("motion") << Make([] {
            return Opened<TFrmCalcAcc>({"EditA=2", "EditV0=1", "EditT=3", "BtnCalcV", "BtnCalcXt"},
                                       false);
        }) << QStringList{"A = 2 m/s²", "T = 3 s"}
                                << QStringList{"Xt ≈ 13 m", "V ≈ 7 m/s"} << true
                                << QStringList{"由 V0、a 和 T 求速度 V",
                                               "由 a、T、V0 和 X0 求位置 Xt"};
        // In the reading order. A press of a = F/M with M = 0 fails: a
        // stays the learner's; F is the first press's.
        QTest::newRow("one body") << Make([] {
            return Opened<TFrmCalcForce>({"EditM=3", "EditA=-2", "BtnCalcF", "EditM=0", "BtnCalcA"},
                                         false);
        }) << QStringList{"A = -2 m/s²", "M = 0 kg"}
                                  << QStringList{"F ≈ -6 N"} << true
                                  << QStringList{"由质量 M 和加速度 a 求力 F",
                                                 "由力 F 和质量 M 求加速度 a"};
        QTest::newRow("one body, English, units typed")
            << Make([] {
                   return Opened<TFrmCalcMVEv>({"EditM=2000 g", "EditV=3", "BtnCalcP"}, true);
               })
            << QStringList{"M = 2000 g", "V = 3 m/s"} << QStringList{"P ≈ 6 N·s", "Ev ≈ 9 J"}
            << true << QStringList{"Momentum P and kinetic energy Ev from m and v"};
        QTest::newRow("force composition") << Make([] {
            auto form = std::make_unique<TFrmFTotal>();
            form->show();
            form->findChild<ui::TextArea *>("MemoInput")->SetText(ForceList(1003));
            Click(form.get(), "BtnCalc");
            form->Graph()->Toggle();
            return std::unique_ptr<ui::Form>(std::move(form));
        }) << QStringList() << QStringList()
                                           << true << QStringList{"求一组力的合力"};
    }
    void Model()
    {
        QFETCH(std::function<std::unique_ptr<ui::Form>()>, make);
        QFETCH(QStringList, givens);
        QFETCH(QStringList, answers);
        QFETCH(bool, picture);
        QFETCH(QStringList, workingHeads);
        BoxRecorder quiet; // the force composition's division by zero
        std::unique_ptr<ui::Form> form = make();
        const Worksheet sheet = form->Graph()->Panel()->MakeWorksheet();
        QCOMPARE(sheet.caption, form->windowTitle());
        // headed by the calculator's name in plain words
        QVERIFY(sheet.Title().startsWith(CalculatorName(form->objectName())->In(sheet.language) +
                                         QStringLiteral(" — ")));
        QVERIFY(sheet.boxes.empty());
        QVERIFY2(sheet.givens == givens, qPrintable(sheet.givens.join(u'|')));
        QVERIFY2(sheet.answers == answers, qPrintable(sheet.answers.join(u'|')));
        QCOMPARE(sheet.picture, picture);
        QStringList heads;
        for (const QString &entry : sheet.working)
            heads << entry.section(u'\n', 0, 0);
        QCOMPARE(heads, workingHeads);

        if (qobject_cast<TFrmFTotal *>(form.get())) {
            QCOMPARE(int(sheet.texts.size()), 2);
            QCOMPARE(sheet.texts[0].lines.size(), kWorksheetLines);
            QCOMPARE(sheet.texts[0].lines.first(), QStringLiteral("1,1,0"));
            QCOMPARE(sheet.texts[0].more, 3);
            QCOMPARE(sheet.texts[1].lines.size(), kWorksheetLines);
            QVERIFY(sheet.texts[1].more > 0);
        }

        // Entries selected in the list: only those, still oldest first.
        ui::WorkingList *list = form->Graph()->Panel()->Working();
        if (list->count() >= 2) {
            list->item(list->count() - 1)->setSelected(true);
            list->item(0)->setSelected(true);
            QCOMPARE(form->Graph()->Panel()->MakeWorksheet().working, sheet.working);
            list->clearSelection();
            list->item(0)->setSelected(true);
            QCOMPARE(form->Graph()->Panel()->MakeWorksheet().working,
                     QStringList{sheet.working.last()});
        }
    }

    // The PDF in either language: its text holds the title, the givens and
    // the answers' heading, the
    // working and the page numbers, every line of a long working whole; the
    // fonts are embedded.
    void Pdf_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("page");
        QTest::newRow("Chinese") << false << "答案"
                                 << "第 2 页";
        QTest::newRow("English") << true << "Answers"
                                 << "page 2";
    }
    void Pdf()
    {
        QFETCH(bool, english);
        QFETCH(QString, heading);
        QFETCH(QString, page);
        QStringList steps{"EditV0=10", "EditADegree=60", "BtnCalcVx0"};
        for (int i = 1; i <= 40; ++i)
            steps << QStringLiteral("EditT=%1").arg(i) << "BtnCalcXt";
        std::unique_ptr<ui::Form> form = Opened<TFrmCalcThrow>(steps, english);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        ui::GraphPanel *panel = form->Graph()->Panel();
        ui::Application::RunHandler(
            [&] { panel->ExportWorksheet(path, ui::WorksheetExport::Format::Pdf); });

        const QString text = Run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
        const Worksheet sheet = panel->MakeWorksheet();
        QVERIFY2(text.contains(sheet.Title().section(QStringLiteral(" — "), 0, 0)),
                 qPrintable(text.left(2000)));
        QVERIFY(text.contains(heading));
        QVERIFY(text.contains(QStringLiteral("ADegree = 60°")));
        QVERIFY(text.contains(QStringLiteral("Veltrix")));
        QVERIFY(text.contains(page));
        // Every working line whole, and on one page only (a line beside a
        // page break is not hidden in the other page's text as well); a long
        // line may wrap on its page.
        const auto flat = [](QString t) {
            return t.replace(QStringLiteral("ﬁ"), QStringLiteral("fi"))
                .replace(QStringLiteral("ﬀ"), QStringLiteral("ff"))
                .replace(QStringLiteral("ﬂ"), QStringLiteral("fl"))
                .simplified();
        };
        const QString flatText = flat(text);
        for (const QString &entry : sheet.working)
            for (const QString &line : entry.split(u'\n'))
                QVERIFY2(flatText.count(flat(line)) == sheet.working.filter(line).size(),
                         qPrintable(line));

        const QStringList fonts =
            Run(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            // name type encoding emb sub uni object ID
            const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == u"yes",
                     qPrintable(font));
        }

        // The status line tells where the file went.
        auto *status = panel->findChild<QLabel *>(QStringLiteral("WorksheetStatus"));
        QVERIFY(status->isVisible());
        QVERIFY(status->text().endsWith(path));
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(status);
        QVERIFY(heard->text(QAccessible::Name).contains(path));
        // and says it again in the other language when the dialog switches.
        Click(form.get(), english ? "BtnChinese" : "BtnEnglish");
        QCOMPARE(status->text().startsWith(u"Worksheet written to"), !english);
        QVERIFY(status->text().endsWith(path));
    }

    // The working is seen on the page, not only in its text: painting the
    // picture (two charts side by side) must leave the page's painting as it
    // was. The first word of the working, found by its box, has ink under it.
    void WorkingSeenAfterPicture()
    {
        std::unique_ptr<ui::Form> form =
            Opened<TFrmCalcAcc>({"EditA=2", "EditV0=1", "EditT=3", "BtnCalcV", "BtnCalcXt"}, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        ui::GraphPanel *panel = form->Graph()->Panel();
        ui::Application::RunHandler(
            [&] { panel->ExportWorksheet(path, ui::WorksheetExport::Format::Pdf); });
        const Worksheet sheet = panel->MakeWorksheet();
        const QString first = sheet.working.first().split(u'\n').first().split(u' ').first();
        const QString boxes =
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
        const QRegularExpressionMatch word =
            QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                              "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">") +
                               QRegularExpression::escape(first) + QStringLiteral("</word>"))
                .match(boxes);
        QVERIFY2(word.hasMatch(), qPrintable(first));
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             QStringLiteral("-gray"), QStringLiteral("-png"), path, dir.filePath("page")});
        const QImage page1(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page1.isNull());
        const QRect box(QPoint(int(word.captured(1).toDouble()), int(word.captured(2).toDouble())),
                        QPoint(int(word.captured(3).toDouble()), int(word.captured(4).toDouble())));
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += page1.valid(x, y) && qGray(page1.pixel(x, y)) < 128;
        QVERIFY2(ink > 0, qPrintable(first));
    }

    // The HTML of the force composition reads as XML, holds one SVG picture,
    // the texts shortened, and nothing it depends on beside it.
    void Html()
    {
        BoxRecorder quiet;
        TFrmFTotal form;
        form.show();
        form.findChild<ui::TextArea *>("MemoInput")
            ->SetText(ForceList(1200) + QStringLiteral("a<b&\"c\""));
        Click(&form, "BtnCalc");
        form.Graph()->Toggle();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.html"));
        ui::Application::RunHandler([&] {
            form.Graph()->Panel()->ExportWorksheet(path, ui::WorksheetExport::Format::Html);
        });
        const QByteArray html = ReadAll(path);
        QXmlStreamReader xml(html);
        int svgs = 0;
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"svg")
                ++svgs;
            if (xml.isStartElement() &&
                (xml.name() == u"img" || xml.name() == u"link" || xml.name() == u"script"))
                QFAIL("refers to another file");
            if (xml.isCharacters())
                text += xml.text();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(svgs, 1);
        QVERIFY(text.contains(form.windowTitle()));
        QVERIFY(text.contains(QStringLiteral("1000,1,0\n(另有 201 行)")));
        QVERIFY(!text.contains(QStringLiteral("1001,1,0")));
    }

    // The plain text has the givens, the answers and the working, no
    // picture; a name
    // without a known suffix takes the format chosen.
    void TextAndFormats()
    {
        std::unique_ptr<ui::Form> form =
            Opened<TFrmCalcAcc>({"EditA=2", "EditV0=1", "EditT=3", "BtnCalcV"}, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.txt"));
        ui::Application::RunHandler([&] {
            form->Graph()->Panel()->ExportWorksheet(path, ui::WorksheetExport::Format::Text);
        });
        const QByteArray bytes = ReadAll(path);
        // UTF-8 without a byte-order mark, lines ended by LF.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF") && !bytes.contains('\r'));
        const QString text = QString::fromUtf8(bytes);
        QVERIFY2(text.contains(QStringLiteral(
                     "\n\nGiven\nA = 2 m/s²\nT = 3 s\n\nAnswers\nV ≈ 7 m/s\n\nWorking\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Speed V from V0, a and T\nV = V0 + A·T = 1 + 2 × 3 = "
                                             "7 ≈ 7 m/s (1 significant figure)\n")));
        QVERIFY(!text.contains(QStringLiteral("<svg")));

        using F = ui::WorksheetExport::Format;
        QCOMPARE(ui::WorksheetExport::FormatOf("a.PDF", F::Text), F::Pdf);
        QCOMPARE(ui::WorksheetExport::FormatOf("a.htm", F::Pdf), F::Html);
        QCOMPARE(ui::WorksheetExport::FormatOf("a.Txt", F::Pdf), F::Text);
        QCOMPARE(ui::WorksheetExport::FormatOf("a.b", F::Html), F::Html);
    }

    // A save that fails leaves the file that was there, says why and
    // claims nothing in the status line.
    void FailedSaveKeepsOldFile()
    {
        std::unique_ptr<ui::Form> form = Opened<TFrmCalcAcc>({"EditA=2", "BtnCalcV"}, false);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        BoxRecorder boxes;
        {
            const veltrix::test::FileSizeLimit limit(1000);
            ui::Application::RunHandler([&] {
                form->Graph()->Panel()->ExportWorksheet(path, ui::WorksheetExport::Format::Pdf);
            });
        }
        QCOMPARE(boxes.OnlyText(), QStringLiteral("Stream write error."));
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
        QVERIFY(form->Graph()->Panel()->findChild<QLabel *>("WorksheetStatus")->isHidden());
    }

    // A worksheet or picture saved onto an existing file (here a force list)
    // asks first, in the dialog's language: No leaves the file and shows the
    // file dialog again, Yes replaces the file.
    void AsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::newRow("worksheet as text") << "ExportWorksheetDlg" << false
                                           << u"list.txt 已存在。\n要替换它吗？"_qs << u"是(&Y)"_qs;
        QTest::newRow("picture") << "SavePictureDlg" << true
                                 << "list.txt already exists.\nDo you want to replace it?"
                                 << "&Yes";
    }
    void AsksBeforeReplacing()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, english);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        std::unique_ptr<ui::Form> form = Opened<TFrmCalcAcc>({"EditA=2", "BtnCalcV"}, english);
        ui::GraphPanel *panel = form->Graph()->Panel();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        const QByteArray list = "1,2,3\r\n4,5,6\r\n";
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(list);
        }
        BoxRecorder boxes;
        boxes.answers = {false, true};
        QList<QByteArray> seen; // the file each time the dialog shows
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, panel, [&] {
            auto *files = panel->findChild<QFileDialog *>(dialog);
            if (!files || !files->isVisible())
                return;
            seen << ReadAll(path);
            if (QWidget *focus = files->focusWidget())
                focus->clearFocus(); // the name box takes no name while it has the focus
            files->selectFile(path);
            QDialog *base = files; // accept() is the file dialog's own, with its checks
            base->accept();
        });
        answer.start();
        ui::Application::RunHandler([&] {
            if (dialog == u"SavePictureDlg")
                panel->SavePictureAs();
            else
                panel->ExportWorksheetAs();
        });
        answer.stop();
        QCOMPARE(seen, (QList<QByteArray>{list, list}));
        QCOMPARE(boxes.questions.size(), 2);
        QCOMPARE(boxes.questions.front().text, question);
        QCOMPARE(boxes.questions.front().yes, yes);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(ReadAll(path) != list);
    }

    // The buttons and their accessible names in both languages.
    void Controls()
    {
        std::unique_ptr<ui::Form> form = Opened<TFrmCalcMVEv>({}, false);
        ui::GraphPanel *panel = form->Graph()->Panel();
        auto *exportButton = panel->findChild<QPushButton *>("BtnExportWorksheet");
        auto *print = panel->findChild<QPushButton *>("BtnPrintWorksheet");
        QVERIFY(exportButton->isVisible() && print->isVisible());
        QCOMPARE(exportButton->text(), QStringLiteral("导出工作表(&E)..."));
        QCOMPARE(exportButton->accessibleName(), QStringLiteral("导出工作表"));
        Click(form.get(), "BtnEnglish");
        QCOMPARE(exportButton->text(), QStringLiteral("Export worksheet..."));
        QCOMPARE(print->text(), QStringLiteral("Print..."));
        QCOMPARE(print->accessibleName(), QStringLiteral("Print"));
    }
};

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
