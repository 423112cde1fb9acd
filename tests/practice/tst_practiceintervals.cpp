// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/chords.h"
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/intervalbuttons.h"
#include "practice/view/namebuttons.h"
#include "practice/view/practicecontroller.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/practicewindowtesting.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Ways = Intervals::Ways;

// addColumn and QFETCH carry these enums inside a QVariant, which needs them declared as metatypes
// at namespace scope, before their first use in the class below.
Q_DECLARE_METATYPE(Ways)
Q_DECLARE_METATYPE(PracticeChoices::Subject)

// Intervals as a learner meets them in the practice window: the mouse's keys clicked in turn and
// handed in, an interval named by its button or key, an interval heard.
class TestPracticeIntervals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatIsPractisedIsChosenAndKept_data();
    void whatIsPractisedIsChosenAndKept();
    void theMouseHandsInItsKeys_data();
    void theMouseHandsInItsKeys();
    void anIntervalNamedByButtonOrKey_data();
    void anIntervalNamedByButtonOrKey();
    void aChordNamedByButtonOrKey_data();
    void aChordNamedByButtonOrKey();
    void anIntervalHeardSoundsItsNotes_data();
    void anIntervalHeardSoundsItsNotes();

private:
    // Built with the test object and kept for its whole life, so it is there before any window is
    // made. The tests find buttons and boxes, and compare the feedback, by their English words.
    const Language m_english{QStringLiteral("en")};
    void make(PracticeChoices::Mode mode, Ways ways);
    const DrillSession &session() const { return m_controller->session(); }
    // Gives an empty Question when the round has none waiting. The tests read it after make(),
    // which waits until there is one.
    Question waiting() const { return session().round().waiting().value_or(Question{}); }
    QString feedback() const
    {
        return labelDescribed(*m_widget, QStringLiteral("Feedback"))->text();
    }
    GrandStaffView *staff() const
    {
        return m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    }

    // One folder serves the whole run; make() gives each data row its own history file inside it.
    QTemporaryDir m_home;
    // Keeps each call as text, such as "sound 64", so that a test can check what was played and in
    // which order. It and the settings are declared before the widget, hence destroyed after it,
    // because the controller holds pointers to both.
    RecordingPiano m_piano;
    FakePracticeSettings m_settings;
    std::unique_ptr<QWidget> m_widget;
    PracticeController *m_controller = nullptr; // goes with the widget
};

// Runs before every data row. Settings and recorded calls start empty, but no window is made here:
// each test chooses its mode first and then calls make().
void TestPracticeIntervals::init()
{
    m_settings = {};
    m_piano.calls.clear();
}

void TestPracticeIntervals::cleanup()
{
    // Runs after every row, even one that failed. The controller goes with the widget, so
    // m_controller must not be used again until the next window sets it.
    m_widget.reset();
}

// The intervals on E4, on the treble staff.
void TestPracticeIntervals::make(PracticeChoices::Mode mode, Ways ways)
{
    // Settings are stored as plain numbers and have to be in place before create(), since the
    // drill takes its starting choices from them.
    m_settings.numbers[PracticeSetting::Mode] = int(mode);
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Picked);
    m_settings.numbers[PracticeSetting::Subject] = int(PracticeChoices::Subject::Intervals);
    m_settings.numbers[PracticeSetting::Intervals] = int(ways);
    // The picked keys are E4 alone (MIDI 64, counting middle C as 60), so that every interval
    // asked starts from a known note; the feedback checked for "E4 to" relies on it.
    m_settings.lists[PracticeSetting::TrebleKeys] = {64};
    // The path is made of the test's name and its row's tag, so no row sees another's answers. The
    // tests that expect exactly one answer, or look at the first, depend on this.
    const QString history =
        m_home.filePath(QStringLiteral("%1-%2/practice.sqlite")
                            .arg(QTest::currentTestFunction(), QTest::currentDataTag()));
    m_controller = PracticeController::create(
        &m_piano, &m_settings, std::make_unique<PracticeHistory>(history), 5, 0, nullptr);
    // From here the unique_ptr owns the window; the controller is only borrowed through its raw
    // pointer.
    m_widget.reset(m_controller->widget());
    m_widget->resize(540, 640);
    // Runs the event loop until the first question is there, for five seconds at most by default.
    // What follows make() may then read waiting() and get a real question.
    QVERIFY(QTest::qWaitFor([this] { return session().round().waiting().has_value(); }));
}

void TestPracticeIntervals::whatIsPractisedIsChosenAndKept_data()
{
    using S = PracticeChoices::Subject;
    QTest::addColumn<int>("index");
    QTest::addColumn<S>("subject");
    QTest::addColumn<Ways>("ways");
    // The index is the item's place in the box. Rows that are not intervals expect Ways::All,
    // which is what make() stored beforehand, so choosing notes or chords must end with the ways
    // still at All.
    QTest::newRow("notes") << 0 << S::Notes << Ways::All;
    QTest::newRow("harmonic intervals") << 1 << S::Intervals << Ways::Harmonic;
    QTest::newRow("melodic intervals up") << 2 << S::Intervals << Ways::MelodicUp;
    QTest::newRow("melodic intervals down") << 3 << S::Intervals << Ways::MelodicDown;
    QTest::newRow("all intervals") << 4 << S::Intervals << Ways::All;
    QTest::newRow("triads") << 5 << S::Triads << Ways::All;
    QTest::newRow("seventh chords") << 6 << S::Sevenths << Ways::All;
}

// Each item of the box is what the drill asks and what is stored; stored, it is shown again.
void TestPracticeIntervals::whatIsPractisedIsChosenAndKept()
{
    QFETCH(int, index);
    QFETCH(PracticeChoices::Subject, subject);
    QFETCH(Ways, ways);
    make(PracticeChoices::Mode::FindTheKey, Ways::All);
    QComboBox *box = boxNamed(*m_widget, QStringLiteral("Notes or intervals"));
    QVERIFY(box);
    box->setCurrentIndex(index);
    // Setting the index from code does not send activated(), which Qt keeps for a choice made by
    // the user, so the test sends it by hand.
    emit box->activated(index);
    QCOMPARE(session().choices().subject, subject);
    QCOMPARE(session().choices().intervals, ways);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Subject), int(subject));
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Intervals), int(ways));
    // The first window and its controller go before the second is made; m_settings stays, and is
    // the only thing that can carry the choice over.
    m_widget.reset();
    // Made again from what was stored.
    const QString history = m_home.filePath(QStringLiteral("again/practice.sqlite"));
    // The history is a different file from the first window's, so the item shown below cannot have
    // come from there.
    m_controller = PracticeController::create(
        &m_piano, &m_settings, std::make_unique<PracticeHistory>(history), 5, 0, nullptr);
    m_widget.reset(m_controller->widget());
    QCOMPARE(boxNamed(*m_widget, QStringLiteral("Notes or intervals"))->currentIndex(), index);
}

void TestPracticeIntervals::theMouseHandsInItsKeys_data()
{
    QTest::addColumn<Ways>("ways");
    QTest::addColumn<bool>("byEnter"); // else by the button
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("right");
    // The four rows mix the way of handing in with the order of the keys. Reversed keys are right
    // for a harmonic interval, whose notes have no order, and wrong for a melodic one, which must
    // be played in turn.
    QTest::newRow("harmonic, by Enter") << Ways::Harmonic << true << false << true;
    QTest::newRow("harmonic, upper first, by the button")
        << Ways::Harmonic << false << true << true;
    QTest::newRow("melodic, in turn") << Ways::MelodicUp << true << false << true;
    QTest::newRow("melodic, in the wrong order") << Ways::MelodicUp << false << true << false;
}

void TestPracticeIntervals::theMouseHandsInItsKeys()
{
    QFETCH(Ways, ways);
    QFETCH(bool, byEnter);
    QFETCH(bool, reversed);
    QFETCH(bool, right);
    make(PracticeChoices::Mode::FindTheKey, ways);
    // The window says how, and offers the button; no names are asked.
    QVERIFY(feedback().contains(QStringLiteral("Hand in (Enter)")));
    QPushButton *handIn = buttonNamed(*m_widget, QStringLiteral("Hand in"));
    // isVisibleTo asks whether the button would show if the window did, so the check does not need
    // the window to be on the screen.
    QVERIFY(handIn && handIn->isVisibleTo(m_widget.get()));
    QVERIFY(!m_widget->findChild<IntervalButtons *>()->isVisibleTo(m_widget.get()));
    QVERIFY(!m_widget->findChild<NameButtons *>()->isVisibleTo(m_widget.get()));
    // Copied before anything is handed in, because waiting() looks at the round afresh on each
    // call and an answer can move the round on.
    const Question asked = waiting();
    QList<int> keys;
    for (const WrittenNote &note : asked.notes())
        keys << note.midi;
    // With the two notes of an interval this simply swaps them, so the second one is clicked
    // first.
    if (reversed)
        std::reverse(keys.begin(), keys.end());
    // Goes straight to notePlayed, the call a piano's callback makes, with Mouse as its source.
    // That source matters: clicked keys gather until handed in, as the checks below require.
    for (const int key : keys)
        m_controller->notePlayed(key, PracticeInput::Mouse);
    // The keys clicked wait, listed, until handed in.
    QVERIFY2(feedback().startsWith(QStringLiteral("Clicked: ")), qPrintable(feedback()));
    QVERIFY(m_controller->history().answers().isEmpty());
    if (byEnter)
        QTest::keyClick(staff(), Qt::Key_Return);
    else
        handIn->click();
    // Both keys together make one answer, not one each. The count is exact because this row's
    // history file began empty.
    QCOMPARE(m_controller->history().answers().size(), 1);
    const Answer answer = m_controller->history().answers().first();
    QCOMPARE(answer.right, right);
    QCOMPARE(answer.input, Answer::Input::Mouse);
    // The stored answer must remember that an interval was asked, and not just a single note.
    QCOMPARE(answer.item().kind, Item::Kind::Interval);
    QVERIFY2(feedback().startsWith(right ? QStringLiteral("Right: ") : QStringLiteral("Not that")),
             qPrintable(feedback()));
}

void TestPracticeIntervals::anIntervalNamedByButtonOrKey_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("by its button") << false;
    QTest::newRow("by its key") << true;
}

void TestPracticeIntervals::anIntervalNamedByButtonOrKey()
{
    QFETCH(bool, typed);
    // Ways::All leaves the direction open: the interval may be harmonic, or melodic up or down,
    // and it is named by its size all the same.
    make(PracticeChoices::Mode::NameTheNote, Ways::All);
    QCOMPARE(feedback(), QStringLiteral("Name this interval."));
    auto *buttons = m_widget->findChild<IntervalButtons *>();
    QVERIFY(buttons->isVisibleTo(m_widget.get()));
    QVERIFY(!m_widget->findChild<NameButtons *>()->isVisibleTo(m_widget.get()));
    QVERIFY(buttonNamed(*m_widget, QStringLiteral("Major third")));
    QVERIFY(buttonNamed(*m_widget, QStringLiteral("Octave")));
    const Question asked = waiting();
    // The size in semitones, 1 to 12, picks both the button and the key. Dereferencing is fine
    // here because make() set the subject to intervals.
    const int semitones = Intervals::kindOf(asked)->semitones;
    // Read from the button itself, so the feedback is compared with the very words the learner
    // pressed.
    const QString name = buttons->button(semitones)->text();
    // The keys run along the number row, one for each semitone: a minor third, 3, takes index 2
    // and types "3"; 10 types "0"; an octave, 12, takes index 11 and types "=".
    if (typed)
        QTest::keyClick(staff(), "1234567890-="[semitones - 1]);
    else
        buttons->button(semitones)->click();
    // Only the opening is compared, since the second note depends on the interval drawn.
    QVERIFY2(feedback().startsWith(QStringLiteral("Right: ") + name + QStringLiteral(" (E4 to ")),
             qPrintable(feedback()));
    const Answer answer = m_controller->history().answers().first();
    QVERIFY(answer.right);
    QCOMPARE(answer.input, typed ? Answer::Input::ComputerKeys : Answer::Input::Mouse);
    // The keys that name intervals play nothing.
    for (const QString &call : std::as_const(m_piano.calls))
        QVERIFY2(!call.startsWith(QStringLiteral("press")), qPrintable(call));
}

void TestPracticeIntervals::aChordNamedByButtonOrKey_data()
{
    QTest::addColumn<bool>("sevenths");
    QTest::addColumn<bool>("typed");
    QTest::newRow("a triad by its button") << false << false;
    QTest::newRow("a triad by its key") << false << true;
    QTest::newRow("a seventh chord by its button") << true << false;
    QTest::newRow("a seventh chord by its key") << true << true;
}

void TestPracticeIntervals::aChordNamedByButtonOrKey()
{
    QFETCH(bool, sevenths);
    QFETCH(bool, typed);
    make(PracticeChoices::Mode::NameTheNote, Ways::All);
    QComboBox *box = boxNamed(*m_widget, QStringLiteral("Notes or intervals"));
    // make() always starts with intervals, so chords are reached through the box as a learner
    // would reach them. 5 and 6 are the places of triads and seventh chords, the same as in the
    // table for whatIsPractisedIsChosenAndKept.
    const int index = sevenths ? 6 : 5;
    box->setCurrentIndex(index);
    emit box->activated(index);
    QVERIFY(session().choices().asksChords());
    QCOMPARE(feedback(), QStringLiteral("Name this chord."));
    auto *buttons = m_widget->findChild<ChordButtons *>();
    QVERIFY(buttons->isVisibleTo(m_widget.get()));
    QVERIFY(!m_widget->findChild<IntervalButtons *>()->isVisibleTo(m_widget.get()));
    // Every position of each quality asked, the augmented triad and diminished seventh in root
    // position only; in the order the keys name them.
    QList<QPushButton *> offered;
    // button() gives null for a position that is not offered, and those are skipped. Inversions go
    // up to 3 because a four-note chord has that many; the order of the list matters, as its index
    // picks the key typed below.
    for (const Harmony::Quality quality : Harmony::Qualities) {
        for (int inversion = 0; inversion <= 3; ++inversion) {
            if (QPushButton *button = buttons->button(quality, inversion))
                offered << button;
        }
    }
    // Triads: three qualities in three positions and the augmented in one, 3 × 3 + 1 = 10.
    // Sevenths: four qualities in four positions and the diminished in one, 4 × 4 + 1 = 17.
    QCOMPARE(offered.size(), sevenths ? 17 : 10);
    QVERIFY(buttonNamed(*m_widget, sevenths ? QStringLiteral("Dominant seventh, Third inversion")
                                            : QStringLiteral("Minor, First inversion")));
    // Read only after the box has changed, because the question make() waited for was an interval
    // and has no chord kind.
    const Chords::Kind kind = *Chords::kindOf(waiting());
    QPushButton *right = buttons->button(kind.quality, kind.inversion);
    QVERIFY(right);
    // A wrong name is said, and draws no note beside the chord.
    const QList<StaffNote> before = staff()->notes();
    // A seventh chord has four notes and a triad three, so the staff holds the chord and nothing
    // else before the miss.
    QCOMPARE(before.size(), sevenths ? 4 : 3);
    // Takes the first button, or the second when the first is the right one, so this click is a
    // miss whatever chord was drawn.
    offered.at(offered.indexOf(right) == 0 ? 1 : 0)->click();
    QCOMPARE(feedback(), QStringLiteral("Not that chord. Try again."));
    QCOMPARE(staff()->notes(), before);
    // The key has the same index as the button in the offered list. The ten triad positions end at
    // "0"; the seventeen of the sevenths go on through "-" and "=" to "t" at index 16.
    if (typed)
        QTest::keyClick(staff(), "1234567890-=qwert"[offered.indexOf(right)]);
    else
        right->click();
    // Found after a miss, named in full with its notes.
    QVERIFY2(feedback().startsWith(QStringLiteral("Found: ")), qPrintable(feedback()));
    QVERIFY2(feedback().contains(QStringLiteral(" (")), qPrintable(feedback()));
    // The last answer, because the wrong click came before it; attempt 2 shows that the miss was
    // counted.
    const Answer answer = m_controller->history().answers().last();
    QVERIFY(answer.right);
    QCOMPARE(answer.attempt, 2);
    QCOMPARE(answer.input, typed ? Answer::Input::ComputerKeys : Answer::Input::Mouse);
    QCOMPARE(answer.item().kind, Item::Kind::Chord);
}

void TestPracticeIntervals::anIntervalHeardSoundsItsNotes_data()
{
    QTest::addColumn<Ways>("ways");
    QTest::newRow("harmonic") << Ways::Harmonic;
    QTest::newRow("melodic down") << Ways::MelodicDown;
}

// Heard, a harmonic interval's notes sound together, struck in one call so that they start in
// the same audio period, or a melodic interval's in turn; once named it is written.
void TestPracticeIntervals::anIntervalHeardSoundsItsNotes()
{
    QFETCH(Ways, ways);
    make(PracticeChoices::Mode::HearTheNote, ways);
    QCOMPARE(feedback(), QStringLiteral("Name the interval you hear."));
    const Question asked = waiting();
    const QList<WrittenNote> notes = asked.notes();
    // The recorder writes a note struck alone as "sound" and its MIDI number; notes struck
    // together share one entry, with both numbers.
    const QString first = QStringLiteral("sound %1").arg(notes.at(0).midi);
    const QString second = QStringLiteral("sound %1").arg(notes.at(1).midi);
    if (ways == Ways::Harmonic) {
        const QString both =
            QStringLiteral("sound %1 %2").arg(notes.at(0).midi).arg(notes.at(1).midi);
        // filter() keeps every call that mentions "sound", so equality with a list of one rules
        // out two separate strikes as well as a repeat.
        QCOMPARE(m_piano.calls.filter(QStringLiteral("sound")), QStringList{both});
    } else {
        // Checked before the event loop runs again: the first note has sounded and the second is
        // still to come. The wait then lets the second one arrive.
        QVERIFY(m_piano.calls.contains(first));
        QVERIFY(!m_piano.calls.contains(second));
        QVERIFY(QTest::qWaitFor([&] { return m_piano.calls.contains(second); }));
    }
    QVERIFY(m_widget->findChild<IntervalButtons *>()->isVisibleTo(m_widget.get()));
    // The button is found from the question kept above, so the answer is right whichever interval
    // was drawn.
    m_widget->findChild<IntervalButtons *>()->button(Intervals::kindOf(asked)->semitones)->click();
    QVERIFY(m_controller->history().answers().first().right);
    QVERIFY(feedback().startsWith(QStringLiteral("Right: ")));
}

QTEST_MAIN(TestPracticeIntervals)
#include "tst_practiceintervals.moc"
