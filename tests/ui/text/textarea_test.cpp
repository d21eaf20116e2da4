// The text area: the add-a-line rule, CR LF lines on save, wrapping at its
// width, typing with undo, select all, copy and paste, Tab moving the focus,
// and its text read and set through the accessibility interface, as screen
// readers and outside checks do.
#include "calc/frmftotal.h"
#include "common/guitest.h"
#include "ui/text/textarea.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

using namespace veltrix;

namespace {

// `count` lines "i,i,i" from i = `first` on, each ended by a break.
QString Lines(int first, int count)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += QStringLiteral("%1,%1,%1\n").arg(i);
    return text;
}

} // namespace

class TextAreaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void addLines_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << ""
                               << "a\nb\n"
                               << "a\nb\n";
        QTest::newRow("ends with a break") << "x\n"
                                           << "a\nb\n"
                                           << "x\na\nb\n";
        QTest::newRow("no break at the end") << "x"
                                             << "a\nb\n"
                                             << "x\na\nb";
        QTest::newRow("one line after no break") << "就绪"
                                                 << "a\n"
                                                 << "就绪\na";
        QTest::newRow("nothing added") << "x"
                                       << ""
                                       << "x";
        QTest::newRow("last line without break") << "x"
                                                 << "a\nb"
                                                 << "x\na\nb";
    }
    void addLines()
    {
        QFETCH(QString, before);
        QFETCH(QString, added);
        QFETCH(QString, after);
        ui::TextArea area;
        area.SetText(before);
        area.AddLines(added);
        QCOMPARE(area.Text(), after);
        // Adding is not a step the user undoes.
        area.undo();
        QCOMPARE(area.Text(), after);
    }

    void savesCrLfAndKeepsNulAndEveryCharacter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.txt"_qs);
        const QString text = u"1,2,3\n\n中\u0000x😀\nlast"_qs;
        ui::TextArea area;
        area.SetText(text);
        QCOMPARE(area.Text(), text);
        area.SaveToFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("1,2,3\r\n\r\n\xD6\xD0"));
        QVERIFY(bytes.endsWith("\r\nlast"));
        QVERIFY(!bytes.contains("\n\n"));
        ui::TextArea loaded;
        loaded.LoadFromFile(path);
        QCOMPARE(loaded.Text(), text);
        QCOMPARE(loaded.FilledLines(), 3);
    }

    // Fillings past a megabyte: the new text is built apart (its document
    // filled on a worker thread) and takes the old one's place at once;
    // adding to a short text that grows large goes on apart with the lines
    // added in place so far. The old text stays in sight, every line of it,
    // meanwhile; a filling dropped halfway leaves it as it was.
    void largeFillings_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("pieces"); // the lines of each piece
        QTest::newRow("replace") << false << "old\nold\n" << QList<int>{200000};
        QTest::newRow("replace in many pieces") << false << "old" << QList<int>{1, 70000, 130000};
        QTest::newRow("add after a break") << true << "old\nold\n" << QList<int>{30000, 200000};
        QTest::newRow("add after no break") << true << "就绪" << QList<int>{1000, 200000, 1};
        QTest::newRow("add to a large text") << true << Lines(0, 100000) << QList<int>{2};
    }
    void largeFillings()
    {
        QFETCH(bool, add);
        QFETCH(QString, before);
        QFETCH(QList<int>, pieces);
        const auto mode = add ? ui::TextArea::Filling::Add : ui::TextArea::Filling::Replace;
        QStringList texts;
        for (int line = 0; const int count : pieces) {
            texts.append(Lines(line, count));
            line += count;
        }
        const QString added = texts.join(QString());
        const QString expected = !add                     ? added
                                 : before.endsWith(u'\n') ? before + added
                                                          : before + u'\n' + added.chopped(1);
        for (const bool commit : {false, true}) {
            ui::TextArea area;
            area.resize(417, 169);
            area.show();
            area.SetText(before);
            // The line shown last, counted from 0: the last line of the text.
            const auto lastShown = [&] {
                return area.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                                          static_cast<unsigned long>(area.lines() - 1));
            };
            {
                ui::TextArea::Filling filling(area, mode);
                for (const QString &text : texts)
                    filling.Append(text);
                if (!add)
                    QCOMPARE(lastShown(), before.count(u'\n'));
                if (commit)
                    filling.Commit();
            }
            const QString after = commit ? expected : before;
            QCOMPARE(area.Text(), after);
            QCOMPARE(lastShown(), after.count(u'\n'));
            area.undo();
            QCOMPARE(area.Text(), after);
            QCOMPARE(area.wrapMode(), QsciScintilla::WrapNone);
            // Still an editable text.
            area.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            QTest::keyClicks(&area, u"7,8,9"_qs);
            QCOMPARE(area.Text(), after + u"7,8,9"_qs);
        }
    }

    void wrapsAtItsWidth()
    {
        ui::TextArea area;
        area.resize(417, 169);
        area.show();
        area.SetText(u"1,2,3\n"_qs);
        QCOMPARE(area.wrapMode(), QsciScintilla::WrapNone); // nothing reaches the edge
        const QString longLine = u"1234567890,"_qs.repeated(60);
        area.AddLine(longLine);
        QCOMPARE(area.wrapMode(), QsciScintilla::WrapWord);
        QApplication::processEvents();
        QVERIFY(area.verticalScrollBar()->isVisible()); // always there, wrapped or not
        QVERIFY(area.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, 1UL) > 1);
        QCOMPARE(area.Text(), u"1,2,3\n"_qs + longLine + u'\n');
        // Typed text wraps too.
        area.SetText(u"x"_qs);
        QCOMPARE(area.wrapMode(), QsciScintilla::WrapNone);
        area.setFocus();
        QTest::keyClicks(area.viewport(), u"1234567890"_qs.repeated(60));
        QCOMPARE(area.wrapMode(), QsciScintilla::WrapWord);
    }

    // Beyond 100,000 lines a text with lines wider than the area is not
    // wrapped: it scrolls sideways, and a line below it, which screen readers
    // get as the area's description, says so; back to wrapping below that.
    void longWideTextScrollsSideways()
    {
        ui::TextArea area;
        area.resize(417, 169);
        area.SetUnwrappedNote(u"not wrapped"_qs);
        area.show();
        auto *note = area.findChild<QLabel *>(u"LblUnwrapped"_qs);
        QVERIFY(note);
        const QString wide = u"1234567890,"_qs.repeated(8) + u'\n';
        for (const int lines : {100000, 100001, 3}) {
            area.SetText(wide.repeated(lines));
            QApplication::processEvents();
            const bool sideways = lines > 100000;
            QCOMPARE(area.wrapMode(), sideways ? QsciScintilla::WrapNone : QsciScintilla::WrapWord);
            QCOMPARE(area.horizontalScrollBar()->isVisible(), sideways);
            QCOMPARE(note->isVisible(), sideways);
            QCOMPARE(area.accessibleDescription(), sideways ? u"not wrapped"_qs : QString());
            QVERIFY(area.verticalScrollBar()->isVisible());
        }
    }

    // A text of some megabytes, typed in and read by a screen reader: the
    // area counts characters without walking the whole text, with Chinese
    // before the place or without, and keeps its wrapping up to date when
    // told of changes before they are made.
    void largeTextTypedAndReadAloud_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("Chinese first") << u"力,中,文\n"_qs;
        QTest::newRow("ASCII only") << u"1,2,3\n"_qs;
    }
    void largeTextTypedAndReadAloud()
    {
        QFETCH(QString, first);
        ui::TextArea area;
        area.resize(417, 169);
        area.show();
        const QString text = first + Lines(100000, 300000);
        area.SetText(text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&area);
        QAccessibleTextInterface *read = accessible->textInterface();
        QCOMPARE(read->characterCount(), text.size());
        const int line = static_cast<int>(text.indexOf(u"250000,"_qs));
        read->setCursorPosition(line);
        QCOMPARE(read->cursorPosition(), line);
        QCOMPARE(area.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                 text.left(line).toUtf8().size());
        int start = 0;
        int end = 0;
        QCOMPARE(read->textAtOffset(line + 3, QAccessible::LineBoundary, &start, &end),
                 u"250000,250000,250000"_qs);
        QCOMPARE(start, line);
        QCOMPARE(end, line + 20);
        QCOMPARE(read->textBeforeOffset(line, QAccessible::LineBoundary, &start, &end),
                 u"249999,249999,249999"_qs);
        QCOMPARE(read->textAfterOffset(line + 3, QAccessible::WordBoundary, &start, &end), u","_qs);
        QCOMPARE(start, line + 6);
        QCOMPARE(read->text(0, 5), first.left(5));

        area.setFocus();
        QSignalSpy changed(&area, &QsciScintilla::textChanged);
        QTest::keyClicks(&area, u"9"_qs);
        QApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area.Text().mid(line, 8), u"9250000,"_qs);
        QCOMPARE(read->cursorPosition(), line + 1);
        QVERIFY(!area.Sideways());
        QApplication::clipboard()->setText(u"1234567890,"_qs.repeated(8));
        QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(area.Sideways()); // the pasted line is wider than the area
        area.undo();
        area.undo();
        QCOMPARE(area.Text(), text);
        QCOMPARE(read->characterCount(), text.size());
    }

    // The places text went into a quiet text move along with the changes
    // told after them: "+at,length" inserts, "-at,length" deletes. They are
    // taken in the order of their places, overlapping or touching ones as one,
    // so each character inserted is told once.
    void insertedRangesFollowLaterChanges_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<long>("length");
        QTest::addColumn<QString>("ranges");
        QTest::newRow("insert before") << QStringList{"+10,3", "+5,2"} << 100L << "5-7 12-15";
        QTest::newRow("typed on") << QStringList{"+10,3", "+13,1"} << 100L << "10-14";
        QTest::newRow("redone") << QStringList{"+0,1", "+1,1", "+2,1"} << 100L << "0-3";
        QTest::newRow("closed up") << QStringList{"+10,3", "+20,1", "-13,7"} << 100L << "10-14";
        QTest::newRow("insert after") << QStringList{"+10,3", "+20,1"} << 100L << "10-13 20-21";
        QTest::newRow("delete before") << QStringList{"+10,5", "-2,3"} << 100L << "7-12";
        QTest::newRow("delete its end") << QStringList{"+10,5", "-12,10"} << 100L << "10-12";
        QTest::newRow("delete its start") << QStringList{"+10,5", "-8,4"} << 100L << "8-11";
        QTest::newRow("delete it all") << QStringList{"+10,5", "-0,20"} << 100L << "";
        QTest::newRow("within the text") << QStringList{"+10,5"} << 12L << "10-12";
    }
    void insertedRangesFollowLaterChanges()
    {
        QFETCH(QStringList, changes);
        QFETCH(long, length);
        QFETCH(QString, ranges);
        ui::InsertedRanges inserted;
        for (const QString &change : changes) {
            const QStringList numbers = change.mid(1).split(u',');
            const long at = numbers.at(0).toLong();
            const long count = numbers.at(1).toLong();
            if (change.startsWith(u'+'))
                inserted.Inserting(at, count);
            else
                inserted.Deleting(at, count);
        }
        QStringList taken;
        for (const auto &[start, end] : inserted.Take(length))
            taken.append(QStringLiteral("%1-%2").arg(start).arg(end));
        QCOMPARE(taken.join(u' '), ranges);
        QVERIFY(inserted.Take(length).empty());
    }

    void typeUndoSelectCopyPasteAndTab()
    {
        TFrmFTotal form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *input = form.findChild<ui::TextArea *>(u"MemoInput"_qs);
        auto *result = form.findChild<ui::TextArea *>(u"MemoResult"_qs);
        QCOMPARE(input->font(), form.font());
        input->setFocus();
        QTest::keyClick(input, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(input, u"1,1,1"_qs);
        QCOMPARE(input->Text(), u"1,2,3\n4,5,6\n7,8,9\n1,1,1"_qs);
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(input->Text(), u"1,2,3\n4,5,6\n7,8,9\n"_qs);

        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), input->Text());
        QApplication::clipboard()->setText(u"2,2,2\r\n3,3,3\r\n"_qs);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->Text(), u"2,2,2\n3,3,3\n"_qs); // pasted breaks become the area's
        QCOMPARE(form.CountInputLines(), 2);

        QTest::keyClick(input, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), result);
        QVERIFY(!input->Text().contains(u'\t'));
        QTest::keyClick(result, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), input);
    }

    // The character, word, sentence, paragraph and line at, before and after
    // each offset are those Qt's own text edit gives. Where the text edit
    // gives the piece at the offset again as the one after it (it takes the
    // place at the end of a word or line to belong to it), the area gives the
    // next piece: listed for two texts, for the others it begins where the
    // piece at the offset ends or later.
    void accessibleBoundariesFollowTextEdit()
    {
        using Kind = QAccessible::TextBoundaryType;
        const Kind kinds[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                              QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                              QAccessible::LineBoundary};
        const QList<Kind> lines = {QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                   QAccessible::LineBoundary};
        struct GoingOn {
            QString text;
            QList<Kind> kinds;
            int from, to; // the offsets
            QString after;
        };
        const GoingOn goingOn[] = {
            {u"ab cd ef"_qs, {QAccessible::WordBoundary}, 0, 2, u"cd 3-5"_qs},
            {u"ab cd ef"_qs, {QAccessible::WordBoundary}, 3, 5, u"ef 6-8"_qs},
            {u"ab cd ef"_qs, {QAccessible::WordBoundary}, 6, 8, u" 8-8"_qs},
            {u"ab cd ef"_qs, lines, 0, 8, u" 8-8"_qs},
            {u"ab cd\nef"_qs, {QAccessible::WordBoundary}, 0, 2, u"cd 3-5"_qs},
            {u"ab cd\nef"_qs, {QAccessible::WordBoundary}, 3, 5, u"ef 6-8"_qs},
            {u"ab cd\nef"_qs, lines, 0, 5, u"ef 6-8"_qs},
            {u"ab cd\nef"_qs, lines + QList<Kind>{QAccessible::WordBoundary}, 6, 8, u" 8-8"_qs},
        };
        const QString texts[] = {u"ab cd ef"_qs, u"ab cd\nef"_qs,
                                 u"Ab. Cd ef? 中文 力\n\n  1,-2.5e3 ,3  \n"_qs};
        QTextEdit edit;
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.resize(600, 200);
        edit.show();
        ui::TextArea area;
        area.resize(600, 200);
        area.show();
        QAccessibleTextInterface *theirs =
            QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QAccessibleTextInterface *ours =
            QAccessible::queryAccessibleInterface(&area)->textInterface();
        using Ask = QString (QAccessibleTextInterface::*)(int, Kind, int *, int *) const;
        const auto piece = [](QAccessibleTextInterface *text, Ask ask, int offset, Kind kind) {
            // The text edit warns of the place before its start it asks about.
            const QtMessageHandler handler = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &) {});
            int start = 0;
            int end = 0;
            const QString said = (text->*ask)(offset, kind, &start, &end);
            qInstallMessageHandler(handler);
            return QStringLiteral("%1 %2-%3").arg(said).arg(start).arg(end);
        };
        for (const QString &text : texts) {
            edit.setPlainText(text);
            area.SetText(text);
            QCOMPARE(ours->characterCount(), theirs->characterCount());
            for (const Kind kind : kinds) {
                for (int offset = 0; offset <= text.size(); ++offset) {
                    const QString where = QStringLiteral("\"%1\" kind %2 offset %3")
                                              .arg(text)
                                              .arg(int(kind))
                                              .arg(offset);
                    const QString at =
                        piece(theirs, &QAccessibleTextInterface::textAtOffset, offset, kind);
                    QCOMPARE(piece(ours, &QAccessibleTextInterface::textAtOffset, offset, kind),
                             at);
                    QCOMPARE(
                        piece(ours, &QAccessibleTextInterface::textBeforeOffset, offset, kind),
                        piece(theirs, &QAccessibleTextInterface::textBeforeOffset, offset, kind));
                    const QString after =
                        piece(ours, &QAccessibleTextInterface::textAfterOffset, offset, kind);
                    const QString theirAfter =
                        piece(theirs, &QAccessibleTextInterface::textAfterOffset, offset, kind);
                    const auto listed = std::find_if(
                        std::begin(goingOn), std::end(goingOn), [&](const GoingOn &row) {
                            return row.text == text && row.kinds.contains(kind) &&
                                   offset >= row.from && offset <= row.to;
                        });
                    if (listed != std::end(goingOn)) {
                        QVERIFY2(theirAfter == at, qPrintable(where));
                        QVERIFY2(after == listed->after, qPrintable(where + u": "_qs + after));
                    } else if (theirAfter != at || at == after) {
                        QVERIFY2(after == theirAfter, qPrintable(where + u": "_qs + after));
                    } else {
                        const int atEnd = at.section(u'-', -1).toInt();
                        const int afterStart = after.section(u' ', -1).section(u'-', 0, 0).toInt();
                        QVERIFY2(afterStart >= atEnd, qPrintable(where + u": "_qs + after));
                    }
                }
            }
        }
    }

    // Both areas of the dialog, read and set through the accessible text and
    // editable-text interfaces.
    void accessibleTextReadAndSet_data()
    {
        QTest::addColumn<QString>("area");
        QTest::newRow("input") << "MemoInput";
        QTest::newRow("result") << "MemoResult";
    }
    void accessibleTextReadAndSet()
    {
        QFETCH(QString, area);
        TFrmFTotal form;
        form.show();
        auto *memo = form.findChild<ui::TextArea *>(area);
        memo->SetText(u"中文 1,2,3\n4,5,6\n"_qs);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(accessible);
        QAccessibleTextInterface *text = accessible->textInterface();
        QAccessibleEditableTextInterface *edit = accessible->editableTextInterface();
        QVERIFY(text);
        QVERIFY(edit);
        QCOMPARE(text->characterCount(), 15);
        QCOMPARE(text->text(0, text->characterCount()), memo->Text());
        QCOMPARE(text->text(3, 8), u"1,2,3"_qs);

        edit->replaceText(0, text->characterCount(), u"7,8,9\n力"_qs);
        QCOMPARE(memo->Text(), u"7,8,9\n力"_qs);
        edit->insertText(6, u"0,0,1\n"_qs);
        QCOMPARE(memo->Text(), u"7,8,9\n0,0,1\n力"_qs);
        edit->deleteText(0, 6);
        QCOMPARE(memo->Text(), u"0,0,1\n力"_qs);
        QCOMPARE(text->text(0, text->characterCount()), memo->Text());
    }
};

QTEST_MAIN(TextAreaTest)
#include "textarea_test.moc"
