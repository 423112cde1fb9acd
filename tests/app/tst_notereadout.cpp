#include "app/notereadout.h"
#include "controls/dispatchids.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/statusbar/statusbar.h"
#include "tests/support/fakecontrol.h"

#include <QLabel>
#include <QTest>

class TestNoteReadout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tickWritesEveryDisplay_data();
    void tickWritesEveryDisplay();
    void unconvertibleNoteEndsTheTickBeforeAnyWrite();
    void failingStaffEndsTheTickThere();
    void everyTickReadsTheNoteFiveTimesAndRewrites();

private:
    std::shared_ptr<CallLog> m_log;
    std::unique_ptr<FakeControl> m_keyboard, m_staff1, m_staff2;
    std::unique_ptr<QLabel> m_label1, m_label2;
    std::unique_ptr<StatusBar> m_statusBar;

    NoteReadout::Targets targets()
    {
        return {*m_keyboard, *m_label1, *m_label2, *m_statusBar, *m_staff1, *m_staff2};
    }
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
    m_log = std::make_shared<CallLog>();
    m_keyboard = std::make_unique<FakeControl>(QStringLiteral("Keyboard1"), m_log);
    m_staff1 = std::make_unique<FakeControl>(QStringLiteral("Staff1"), m_log);
    m_staff2 = std::make_unique<FakeControl>(QStringLiteral("Staff2"), m_log);
    m_label1 = std::make_unique<QLabel>();
    m_label2 = std::make_unique<QLabel>();
    m_statusBar = std::make_unique<StatusBar>(nullptr);
    m_statusBar->addPanel(StatusPanel::Style::Text, PanelAutoSize::Spring, 8310, 1440,
                          QStringLiteral("Note"));
    m_statusBar->addPanel(StatusPanel::Style::Text, PanelAutoSize::None, 1440, 1440,
                          QStringLiteral("Midi Note"));
}

void TestNoteReadout::tickWritesEveryDisplay_data()
{
    QTest::addColumn<QVariant>("note");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");
    QTest::addColumn<bool>("stavesCalled");
    QTest::addColumn<int>("shown");

    auto row = [](const char *name, QVariant note, const char *l1, const char *l2, const char *p1,
                  const char *p2, bool staves, int shown) {
        QTest::newRow(name) << note << QString::fromUtf8(l1) << QString::fromUtf8(l2)
                            << QString::fromUtf8(p1) << QString::fromUtf8(p2) << staves << shown;
    };
    row("0", 0, "C", "(Octave -1)", "Note: C (Octave -1)", "Midi Note: 0", true, 0);
    row("11", 11, "B", "(Octave -1)", "Note: B (Octave -1)", "Midi Note: 11", true, 11);
    row("12", 12, "C", "(Octave 0)", "Note: C (Octave 0)", "Midi Note: 12", true, 12);
    row("59", 59, "B", "(Octave 3)", "Note: B (Octave 3)", "Midi Note: 59", true, 59);
    row("60", 60, "C", "(Octave 4)", "Note: C (Octave 4)", "Midi Note: 60", true, 60);
    row("61", 61, "C#/Db", "(Octave 4)", "Note: C#/Db (Octave 4)", "Midi Note: 61", true, 61);
    row("127", 127, "G", "(Octave 9)", "Note: G (Octave 9)", "Midi Note: 127", true, 127);
    row("-1", -1, "", "(Octave -2)", "Note:  (Octave -2)", "Midi Note: -1", true, -1);
    row("-12", -12, "C", "(Octave -2)", "Note: C (Octave -2)", "Midi Note: -12", true, -12);
    row("-13", -13, "", "(Octave -3)", "Note:  (Octave -3)", "Midi Note: -13", true, -13);
    row("32767", 32767, "G", "(Octave 2729)", "Note: G (Octave 2729)", "Midi Note: 32767", true,
        32767);
    row("-32768", -32768, "", "(Octave -2732)", "Note:  (Octave -2732)", "Midi Note: -32768", true,
        -32768);
    row("32768 overflows the staves", 32768, "G#/Ab", "(Octave 2729)", "Note: G#/Ab (Octave 2729)",
        "Midi Note: 32768", false, 0);
    row("-32769 overflows the staves", -32769, "", "(Octave -2732)", "Note:  (Octave -2732)",
        "Midi Note: -32769", false, 0);
    row("smallest 32-bit note", qint32(-2147483647 - 1), "", "(Octave -178956972)",
        "Note:  (Octave -178956972)", "Midi Note: -2147483648", false, 0);
    row("largest 32-bit note", qint32(2147483647), "G", "(Octave 178956969)",
        "Note: G (Octave 178956969)", "Midi Note: 2147483647", false, 0);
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
    try {
        NoteReadout::tick(targets());
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::Overflow));
        overflowed = true;
    }
    QCOMPARE(overflowed, !stavesCalled);
    QCOMPARE(m_label1->text(), label1);
    QCOMPARE(m_label2->text(), label2);
    QCOMPARE(m_statusBar->panel(1).text(), panel1);
    QCOMPARE(m_statusBar->panel(2).text(), panel2);

    using Call = HostedControl::Call;
    const QVariant expected = QVariant::fromValue<qint16>(static_cast<qint16>(shown));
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

void TestNoteReadout::unconvertibleNoteEndsTheTickBeforeAnyWrite()
{
    m_keyboard->answer(DispatchId::CurrentNote, QStringLiteral("middle C"));
    m_label1->setText(QStringLiteral("before"));
    try {
        NoteReadout::tick(targets());
        QFAIL("a note that is not a number must end the tick");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::TypeMismatch));
    }
    QCOMPARE(m_log->size(), 1); // the first read, and nothing after it
    QCOMPARE(m_label1->text(), QStringLiteral("before"));
    QCOMPARE(m_label2->text(), QString());
    QCOMPARE(m_statusBar->panel(1).text(), QStringLiteral("Note"));
    QCOMPARE(m_statusBar->panel(2).text(), QStringLiteral("Midi Note"));
}

void TestNoteReadout::failingStaffEndsTheTickThere()
{
    m_keyboard->answer(DispatchId::CurrentNote, 67);
    m_staff1->fail(DispatchId::ShowNote, RuntimeError::standard(RuntimeError::NotSupported));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, NoteReadout::tick(targets()));
    QCOMPARE(m_label1->text(), QStringLiteral("G"));
    QCOMPARE(m_statusBar->panel(2).text(), QStringLiteral("Midi Note: 67"));
    QVERIFY(m_staff2->callsTo(DispatchId::ShowNote).isEmpty());
}

void TestNoteReadout::everyTickReadsTheNoteFiveTimesAndRewrites()
{
    int reads = 0;
    m_keyboard->answer(DispatchId::CurrentNote, [&reads] {
        ++reads;
        return QVariant(69);
    });
    NoteReadout::tick(targets());
    NoteReadout::tick(targets());
    QCOMPARE(reads, 10);
    QCOMPARE(m_staff1->callsTo(DispatchId::ShowNote).size(), 2);
    QCOMPARE(m_staff2->callsTo(DispatchId::ShowNote).size(), 2);
    // Staff1 always before Staff2 in one tick.
    QStringList order;
    for (const RecordedCall &call : staffCalls())
        order << call.control;
    QCOMPARE(order, (QStringList{"Staff1", "Staff2", "Staff1", "Staff2"}));
    QCOMPARE(m_label1->text(), QStringLiteral("A"));
}

QTEST_MAIN(TestNoteReadout)
#include "tst_notereadout.moc"
