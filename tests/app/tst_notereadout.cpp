// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notereadout.h"
#include "controls/dispatchids.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/statusbar/statusbar.h"
#include "tests/support/fakecontrol.h"
#include "tests/support/language.h"

#include <QLabel>
#include <QTest>
#include <limits>

// Runs the readout's tick against a recording keyboard and two recording staves, with real labels
// and a real status bar, and checks what each display holds afterwards. init() builds a fresh set
// before each row, targets() hands it to the tick, and the fakes write into one log, which keeps
// the order of calls across them. The tick reads the note, fills the labels and panels and then
// calls Staff1 before Staff2, so an error leaves the displays before it written and those after it
// untouched. The last two tests try the pattern filling and the number text by themselves, without
// a tick.
class TestNoteReadout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test, so no text or
    // recorded call carries over from one row to the next.
    void init();
    void tickWritesEveryDisplay_data();
    void tickWritesEveryDisplay();
    void unconvertibleNoteEndsTheTickBeforeAnyWrite();
    void failingStaffEndsTheTickThere();
    void everyTickReadsTheNoteFiveTimesAndRewrites();
    void tickNamesTheNoteInTheNamingAndLanguageInUse_data();
    void tickNamesTheNoteInTheNamingAndLanguageInUse();
    void patternsAreFilledInAnyOrder_data();
    void patternsAreFilledInAnyOrder();
    void decimalTextOfEveryWholeNumber_data();
    void decimalTextOfEveryWholeNumber();

private:
    // Held jointly by the test and the three fakes, so that a single list shows which control was
    // called first.
    std::shared_ptr<CallLog> m_log;
    std::unique_ptr<FakeControl> m_keyboard, m_staff1, m_staff2;
    std::unique_ptr<QLabel> m_label1, m_label2;
    std::unique_ptr<StatusBar> m_statusBar;
    // Not rebuilt by init(), unlike the members above, so a change to it lasts beyond the row that
    // made it.
    ReadoutTexts m_texts;

    // Called afresh for each tick, because init() replaces the objects referred to; a result kept
    // from an earlier row would point at destroyed ones. The order counts: the two labels share a
    // type, as do the two staves, so a swap would still compile.
    NoteReadout::Targets targets()
    {
        return {*m_keyboard, *m_label1, *m_label2, *m_statusBar, *m_staff1, *m_staff2, m_texts};
    }
    // Leaves out the keyboard by its name and keeps the rest in the order of the calls, so the
    // tests can compare the staves without regard to how often the note was read.
    QList<RecordedCall> staffCalls() const
    {
        QList<RecordedCall> calls;
        for (const RecordedCall &call : *m_log)
            if (call.control != QStringLiteral("Keyboard1"))
                calls << call;
        return calls;
    }
};

void TestNoteReadout::init()
{
    // The log has to exist before the fakes, which are given it when they are made.
    m_log = std::make_shared<CallLog>();
    m_keyboard = std::make_unique<FakeControl>(QStringLiteral("Keyboard1"), m_log);
    m_staff1 = std::make_unique<FakeControl>(QStringLiteral("Staff1"), m_log);
    m_staff2 = std::make_unique<FakeControl>(QStringLiteral("Staff2"), m_log);
    m_label1 = std::make_unique<QLabel>();
    m_label2 = std::make_unique<QLabel>();
    m_statusBar = std::make_unique<StatusBar>(nullptr);
    // Panels count from 1 in the order they are added: this one is panel(1) and the next panel(2).
    // Their first texts, "Note" and "Midi Note", are what a tick that fails at once must leave in
    // place.
    m_statusBar->addPanel(StatusPanel::Style::Text, PanelAutoSize::Spring, 8310, 1440,
                          QStringLiteral("Note"));
    m_statusBar->addPanel(StatusPanel::Style::Text, PanelAutoSize::None, 1440, 1440,
                          QStringLiteral("Midi Note"));
}

void TestNoteReadout::tickWritesEveryDisplay_data()
{
    // A QVariant and not an int, so that rows can also hand over an empty value or a text, as a
    // control's property may.
    QTest::addColumn<QVariant>("note");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");
    // False means that the tick must end with an overflow before any staff is called; the number
    // in the last column then plays no part.
    QTest::addColumn<bool>("stavesCalled");
    QTest::addColumn<int>("shown");

    auto row = [](const char *name, QVariant note, const char *l1, const char *l2, const char *p1,
                  const char *p2, bool staves, int shown) {
        QTest::newRow(name) << note << QString::fromUtf8(l1) << QString::fromUtf8(l2)
                            << QString::fromUtf8(p1) << QString::fromUtf8(p2) << staves << shown;
    };
    // The octave is the note divided by 12, less one, and the remainder picks the name: 0 gives C
    // in octave -1, and 61 gives 5 with remainder 1, so C#/Db in octave 4.
    row("0", 0, "C", "(Octave -1)", "Note: C (Octave -1)", "Midi Note: 0", true, 0);
    row("11", 11, "B", "(Octave -1)", "Note: B (Octave -1)", "Midi Note: 11", true, 11);
    row("12", 12, "C", "(Octave 0)", "Note: C (Octave 0)", "Midi Note: 12", true, 12);
    row("59", 59, "B", "(Octave 3)", "Note: B (Octave 3)", "Midi Note: 59", true, 59);
    row("60", 60, "C", "(Octave 4)", "Note: C (Octave 4)", "Midi Note: 60", true, 60);
    row("61", 61, "C#/Db", "(Octave 4)", "Note: C#/Db (Octave 4)", "Midi Note: 61", true, 61);
    row("127", 127, "G", "(Octave 9)", "Note: G (Octave 9)", "Midi Note: 127", true, 127);
    // Nothing is clamped to the MIDI range: 128 is 10 times 12 with remainder 8, so G#/Ab in
    // octave 9.
    row("128", 128, "G#/Ab", "(Octave 9)", "Note: G#/Ab (Octave 9)", "Midi Note: 128", true, 128);
    row("132", 132, "C", "(Octave 10)", "Note: C (Octave 10)", "Midi Note: 132", true, 132);
    // Below zero the octave rounds down, but the remainder keeps its sign. So -1 falls in octave
    // -2 with remainder -1, which has no name, while -12 leaves remainder 0 and is a C again.
    row("-1", -1, "", "(Octave -2)", "Note:  (Octave -2)", "Midi Note: -1", true, -1);
    row("-12", -12, "C", "(Octave -2)", "Note: C (Octave -2)", "Midi Note: -12", true, -12);
    row("-13", -13, "", "(Octave -3)", "Note:  (Octave -3)", "Midi Note: -13", true, -13);
    // The largest note that fits the 16 bits a staff takes: 2730 times 12 with remainder 7, so G
    // in octave 2729.
    row("32767", 32767, "G", "(Octave 2729)", "Note: G (Octave 2729)", "Midi Note: 32767", true,
        32767);
    row("-32768", -32768, "", "(Octave -2732)", "Note:  (Octave -2732)", "Midi Note: -32768", true,
        -32768);
    // One more than 16 bits hold. The labels and panels still take the note, as they are written
    // before the conversion for the staves fails.
    row("32768 overflows the staves", 32768, "G#/Ab", "(Octave 2729)", "Note: G#/Ab (Octave 2729)",
        "Midi Note: 32768", false, 0);
    row("-32769 overflows the staves", -32769, "", "(Octave -2732)", "Note:  (Octave -2732)",
        "Midi Note: -32769", false, 0);
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written directly as one. Divided by 12 and rounded down it gives -178956971, and one less is
    // the octave.
    row("smallest 32-bit note", qint32(-2147483647 - 1), "", "(Octave -178956972)",
        "Note:  (Octave -178956972)", "Midi Note: -2147483648", false, 0);
    row("largest 32-bit note", qint32(2147483647), "G", "(Octave 178956969)",
        "Note: G (Octave 178956969)", "Midi Note: 2147483647", false, 0);
    // An empty value counts as note 0 and numeric text as its number, so neither ends the tick;
    // text that is no number is tested separately below.
    row("empty reads as 0", QVariant(), "C", "(Octave -1)", "Note: C (Octave -1)", "Midi Note: 0",
        true, 0);
    row("numeric text", QStringLiteral("64"), "E", "(Octave 4)", "Note: E (Octave 4)",
        "Midi Note: 64", true, 64);
}

void TestNoteReadout::tickWritesEveryDisplay()
{
    QFETCH(QVariant, note);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);
    QFETCH(bool, stavesCalled);
    QFETCH(int, shown);

    m_keyboard->answer(DispatchId::CurrentNote, note);
    bool overflowed = false;
    // Just a RuntimeError is caught, and its number must be the overflow. Any other exception
    // leaves the function and fails the test.
    try {
        NoteReadout::tick(targets());
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::Overflow));
        overflowed = true;
    }
    // Checks both ways: an overflow where the staves should have been called fails, and so does a
    // missing one.
    QCOMPARE(overflowed, !stavesCalled);
    // Compared after an overflow too, which proves that these four displays are written before the
    // staves are tried.
    QCOMPARE(m_label1->text(), label1);
    QCOMPARE(m_label2->text(), label2);
    QCOMPARE(m_statusBar->panel(1).text(), panel1);
    QCOMPARE(m_statusBar->panel(2).text(), panel2);

    using Call = HostedControl::Call;
    // The staves are handed a 16-bit number. Every value in the "shown" column fits one, so this
    // cast loses nothing.
    const QVariant expected = QVariant::fromValue<qint16>(static_cast<qint16>(shown));
    // One call to each staff, Staff1 first, or none at all: after an overflow, not even the first
    // staff may have been called.
    const QList<RecordedCall> expectedCalls = stavesCalled
                                                  ? QList<RecordedCall>{{QStringLiteral("Staff1"),
                                                                         DispatchId::ShowNote,
                                                                         Call::Method,
                                                                         {expected}},
                                                                        {QStringLiteral("Staff2"),
                                                                         DispatchId::ShowNote,
                                                                         Call::Method,
                                                                         {expected}}}
                                                  : QList<RecordedCall>{};
    QCOMPARE(staffCalls(), expectedCalls);
}

// The very first conversion fails here, in contrast to the overflow rows above, where the displays
// are already written.
void TestNoteReadout::unconvertibleNoteEndsTheTickBeforeAnyWrite()
{
    m_keyboard->answer(DispatchId::CurrentNote, QStringLiteral("middle C"));
    // Given a text of its own, so that a label left alone can be told from one that was cleared.
    // The second label is still empty from init().
    m_label1->setText(QStringLiteral("before"));
    try {
        NoteReadout::tick(targets());
        // Reached just when the tick returns normally; without it, a tick that accepted the text
        // would slip past the catch block.
        QFAIL("a note that is not a number must end the tick");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::TypeMismatch));
    }
    QCOMPARE(m_log->size(), 1); // the first read, and nothing after it
    QCOMPARE(m_label1->text(), QStringLiteral("before"));
    QCOMPARE(m_label2->text(), QString());
    // Still the texts that init() gave the panels.
    QCOMPARE(m_statusBar->panel(1).text(), QStringLiteral("Note"));
    QCOMPARE(m_statusBar->panel(2).text(), QStringLiteral("Midi Note"));
}

void TestNoteReadout::failingStaffEndsTheTickThere()
{
    m_keyboard->answer(DispatchId::CurrentNote, 67);
    // The error is raised inside the tick by the first staff, after the labels and panels have
    // been written.
    m_staff1->fail(DispatchId::ShowNote, RuntimeError::standard(RuntimeError::NotSupported));
    // The tick must pass the staff's error on to its caller and not swallow it.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NoteReadout::tick(targets()));
    QCOMPARE(m_label1->text(), QStringLiteral("G"));
    QCOMPARE(m_statusBar->panel(2).text(), QStringLiteral("Midi Note: 67"));
    // The second staff is not tried once the first has failed.
    QVERIFY(m_staff2->callsTo(DispatchId::ShowNote).isEmpty());
}

void TestNoteReadout::everyTickReadsTheNoteFiveTimesAndRewrites()
{
    int reads = 0;
    // The answer is a function here, run at each read, which lets the test count the reads. It
    // refers to a local variable, so it must not be run after this test; init() replaces the
    // keyboard before the next one.
    m_keyboard->answer(DispatchId::CurrentNote, [&reads] {
        ++reads;
        return QVariant(69);
    });
    NoteReadout::tick(targets());
    NoteReadout::tick(targets());
    // Two ticks of five reads each. A tick that read the note once and kept it would give 2 and
    // fail.
    QCOMPARE(reads, 10);
    // The note is 69 both times, yet each staff is called again: a tick does not skip its work
    // when nothing has changed.
    QCOMPARE(m_staff1->callsTo(DispatchId::ShowNote).size(), 2);
    QCOMPARE(m_staff2->callsTo(DispatchId::ShowNote).size(), 2);
    // Staff1 always before Staff2 in one tick.
    QStringList order;
    for (const RecordedCall &call : staffCalls())
        order << call.control;
    QCOMPARE(order, (QStringList{"Staff1", "Staff2", "Staff1", "Staff2"}));
    QCOMPARE(m_label1->text(), QStringLiteral("A"));
}

using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

// Language and naming vary separately: the words around a note follow the first, its name and
// octave number the second.
void TestNoteReadout::tickNamesTheNoteInTheNamingAndLanguageInUse_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Naming>("naming");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");
    const Naming french{System::French, Octaves::AsTaught};
    const Naming german{System::German, Octaves::AsTaught};
    const QString nbsp(QChar(0x00a0));
    // The panel texts come as QString and not as plain characters, because the French ones are
    // joined with the no-break space.
    auto row = [](const char *name, const char *language, Naming naming, int note, const char *l1,
                  const char *l2, const QString &p1, const QString &p2) {
        QTest::newRow(name) << QString::fromLatin1(language) << naming << note
                            << QString::fromUtf8(l1) << QString::fromUtf8(l2) << p1 << p2;
    };
    row("French middle C", "fr", french, 60, "Do", "(Octave 3)", "Note" + nbsp + ": Do (Octave 3)",
        "Note MIDI" + nbsp + ": 60");
    row("French black key", "fr", french, 61, "Do#/Réb", "(Octave 3)",
        "Note" + nbsp + QStringLiteral(": Do#/Réb (Octave 3)"), "Note MIDI" + nbsp + ": 61");
    // The same key as middle C above, but 4 instead of 3: the way octaves are counted can be
    // chosen apart from the names.
    row("French, octaves counted scientifically", "fr", {System::French, Octaves::Scientific}, 60,
        "Do", "(Octave 4)", "Note" + nbsp + ": Do (Octave 4)", "Note MIDI" + nbsp + ": 60");
    row("German H", "de", german, 71, "H", "(Oktave 4)", "Note: H (Oktave 4)", "MIDI-Note: 71");
    // In German, B is the key below H, so 70 is Ais/B while 71 is H.
    row("German B flat", "de", german, 70, "Ais/B", "(Oktave 4)", "Note: Ais/B (Oktave 4)",
        "MIDI-Note: 70");
    // 21 divided by 12 is 1, which gives octave 0 scientifically and -1 as taught in Italy; the
    // remainder 9 is La.
    row("Italian lowest key", "it", {System::Italian, Octaves::AsTaught}, 21, "La", "(Ottava -1)",
        "Nota: La (Ottava -1)", "Nota MIDI: 21");
    row("Spanish highest key", "es", {System::Spanish, Octaves::AsTaught}, 108, "Do", "(Octava 7)",
        "Nota: Do (Octava 7)", "Nota MIDI: 108");
    // The words follow the language, the names the naming chosen.
    row("English words, French names", "en", french, 60, "Do", "(Octave 3)", "Note: Do (Octave 3)",
        "Midi Note: 60");
    row("English words, Portuguese names", "en", {System::Portuguese, Octaves::AsTaught}, 65, "Fá",
        "(Octave 3)", QStringLiteral("Note: Fá (Octave 3)"), "Midi Note: 65");
    row("French words, English names", "fr", Naming{}, 60, "C", "(Octave 4)",
        "Note" + nbsp + ": C (Octave 4)", "Note MIDI" + nbsp + ": 60");
    // -1 lies in octave -2 when counted scientifically and one lower in the French count. The name
    // stays empty, whatever the naming.
    row("below MIDI, one octave less", "en", french, -1, "", "(Octave -3)", "Note:  (Octave -3)",
        "Midi Note: -1");
}

void TestNoteReadout::tickNamesTheNoteInTheNamingAndLanguageInUse()
{
    QFETCH(QString, language);
    QFETCH(Naming, naming);
    QFETCH(int, note);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);
    const Language words(language);
    QVERIFY(words.loaded());
    // It has to be in place before targets() is called for the tick below.
    m_texts = ReadoutTexts(naming); // made in the language in use, as the main window makes it
    m_keyboard->answer(DispatchId::CurrentNote, note);
    NoteReadout::tick(targets());
    QCOMPARE(m_label1->text(), label1);
    QCOMPARE(m_label2->text(), label2);
    QCOMPARE(m_statusBar->panel(1).text(), panel1);
    QCOMPARE(m_statusBar->panel(2).text(), panel2);
    // Replaced because the member outlives this row and init() leaves it as it is.
    m_texts = ReadoutTexts();
}

// Translations may need the values in another order, so a place is found by its number and not by
// where it stands.
void TestNoteReadout::patternsAreFilledInAnyOrder_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("filled"); // with "A" and "B"
    QTest::newRow("in order") << "Note: %1 (Octave %2)"
                              << "Note: A (Octave B)";
    QTest::newRow("turned round") << "%2 before %1"
                                  << "B before A";
    QTest::newRow("one used twice") << "%1-%1"
                                    << "A-A";
    // Two values are given, so %3 has none and is dropped, while the text around it stays.
    QTest::newRow("a place with nothing for it") << "%1 %3."
                                                 << "A .";
    // Places start at 1, so %0 is kept as it is, and so is a percent sign with no digit after it.
    QTest::newRow("a percent sign that is no place") << "100% %1 %0"
                                                     << "100% A %0";
    QTest::newRow("no place") << "plain"
                              << "plain";
    // The pattern ends right after the digit, the case where looking one character further would
    // leave the text.
    QTest::newRow("a place last") << "x%2"
                                  << "xB";
}

void TestNoteReadout::patternsAreFilledInAnyOrder()
{
    QFETCH(QString, pattern);
    QFETCH(QString, filled);
    QCOMPARE(FillPattern(pattern).fill({u"A", u"B"}), filled);
}

void TestNoteReadout::decimalTextOfEveryWholeNumber_data()
{
    QTest::addColumn<qint64>("value");
    // The ends of the 32-bit and 64-bit ranges are the hard cases: the smallest 64-bit number has
    // no positive counterpart, so its digits cannot be had by just turning the sign, and with its
    // minus it is the longest text, 20 characters.
    for (const qint64 value :
         {qint64(0), qint64(7), qint64(-1), qint64(60), qint64(-2732), qint64(2147483647),
          qint64(-2147483648LL), std::numeric_limits<qint64>::max(),
          std::numeric_limits<qint64>::min()})
        QTest::addRow("%lld", static_cast<long long>(value)) << value;
}

void TestNoteReadout::decimalTextOfEveryWholeNumber()
{
    QFETCH(qint64, value);
    // view() is turned into a QString of its own within the same expression, while the DecimalText
    // is still alive; a view kept past that would refer to a destroyed object. Qt's own conversion
    // serves as the measure.
    QCOMPARE(DecimalText(value).view().toString(), QString::number(value));
}

QTEST_MAIN(TestNoteReadout)
#include "tst_notereadout.moc"
