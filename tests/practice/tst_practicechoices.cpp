// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "practice/drill/path.h"
#include "practice/history/practicehistory.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/intervalbuttons.h"
#include "practice/view/practicecontroller.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/practicewindowtesting.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The practice window's choices as a learner meets them: a new learner on the path's first
// level, choice boxes that keep their own keys and hand note keys to the piano, the level
// moved back and ahead, a goal and the round's clock, and every text in the naming handed in.
class TestPracticeChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aNewLearnerStartsOnTheFirstLevel();
    void aChoiceBoxKeepsItsKeysAndHandsOnNoteKeys_data();
    void aChoiceBoxKeepsItsKeysAndHandsOnNoteKeys();
    void backAndSkipAhead();
    void pastTheNotesComeIntervalsAndChords();
    void aGoalAndTheClockDuringTheRound();
    void notesNamedAsTheProgramNamesThem_data();
    void notesNamedAsTheProgramNamesThem();

private:
    const Language m_english{QStringLiteral("en")}; // its counts: "1 note", "2 notes"
    // Needs m_settings filled in beforehand: a test that wants another starting point writes it
    // there between init() and this call.
    void make();
    const DrillSession &session() const { return m_controller->session(); }
    int asked() const;
    QString said(const QString &description) const;

    // One directory for the whole run. As a member declared before m_widget, it is destroyed after
    // it.
    QTemporaryDir m_home;
    RecordingPiano m_piano;
    FakePracticeSettings m_settings;
    // Holds the window between make() and cleanup().
    std::unique_ptr<QWidget> m_widget;
    // Set by make() and not cleared by cleanup(), so a test calls make() before it uses this or
    // session().
    PracticeController *m_controller = nullptr;
};

// Qt Test runs this before each test function and before each row of a data-driven one, so
// settings saved by one row do not reach the next.
void TestPracticeChoices::init()
{
    m_settings = {};
    m_piano.calls.clear();
}

// Qt Test runs this after a failed test too. The window goes here, before the next init() resets
// the settings and the piano that the controller was given pointers to.
void TestPracticeChoices::cleanup()
{
    m_widget.reset();
}

// Builds the controller on the test's own settings and piano, which stay the test's, and on a
// history whose ownership passes to the controller. The window is left unshown; a test that needs
// focus shows it itself.
void TestPracticeChoices::make()
{
    m_widget.reset();
    // The name is the function's, without the row's tag: backAndSkipAhead.sqlite, for instance.
    // Test functions thus have separate histories, while the rows of one function open the same
    // file.
    const QString path = m_home.filePath(QTest::currentTestFunction() + QStringLiteral(".sqlite"));
    m_controller = PracticeController::create(
        &m_piano, &m_settings, std::make_unique<PracticeHistory>(path), 7, 0, nullptr);
    m_widget.reset(m_controller->widget());
    m_widget->resize(900, 480);
}

// The MIDI number of the note on the staff, read from the view's accessible description and not
// from the session: a text ending in ", MIDI 67" gives 67. Without such an ending it gives -1,
// which is no MIDI number and so matches no question.
int TestPracticeChoices::asked() const
{
    const auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(", MIDI (\\d+)$")).match(staff->accessibleDescription());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of the label with this accessible description. If there is no such label it is empty,
// so a comparison fails with a message instead of the test crashing on a null pointer.
QString TestPracticeChoices::said(const QString &description) const
{
    const QLabel *label = labelDescribed(*m_widget, description);
    return label ? label->text() : QString();
}

void TestPracticeChoices::aNewLearnerStartsOnTheFirstLevel()
{
    make();
    QCOMPARE(boxNamed(*m_widget, "Practise")->currentText(),
             QStringLiteral("Path, level by level"));
    QCOMPARE(said("Where you are"),
             QStringLiteral("Level 1 of 20: middle C, the treble's G4 and the bass's F3. 0 of 4 "
                            "notes mastered. Next: the Cs an octave either side, C5 and C3."));
    QList<int> level1;
    for (const Question &question : Path::questions(1))
        level1 << question.midi;
    QVERIFY(level1.contains(asked()));
    // Only what bears on the path is offered.
    QVERIFY(!boxNamed(*m_widget, "Staves")->isVisibleTo(m_widget.get()));
    // isVisibleTo() tells whether the box would show if the window did; isVisible() would be false
    // for every box here, as make() does not show the window.
    QVERIFY(boxNamed(*m_widget, "Goal")->isVisibleTo(m_widget.get()));
}

// The rows count from index 1, the 20 notes the box starts on: Down leads to 2, Up to 0, and a
// note key leaves it at 1. An empty piano list means that the key must not reach the piano.
void TestPracticeChoices::aChoiceBoxKeepsItsKeysAndHandsOnNoteKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index"); // of the Round length box after the key: 10, 20, 50 notes
    QTest::addColumn<QStringList>("piano");
    QTest::newRow("a note key plays") << int(Qt::Key_W) << 1 << QStringList{"press W", "release W"};
    QTest::newRow("another note key plays")
        << int(Qt::Key_P) << 1 << QStringList{"press P", "release P"};
    QTest::newRow("Down moves one down") << int(Qt::Key_Down) << 2 << QStringList{};
    QTest::newRow("Up moves one up") << int(Qt::Key_Up) << 0 << QStringList{};
    QTest::newRow("Page Up stays the box's") << int(Qt::Key_PageUp) << 0 << QStringList{};
}

void TestPracticeChoices::aChoiceBoxKeepsItsKeysAndHandsOnNoteKeys()
{
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(QStringList, piano);
    make();
    m_widget->show();
    // A widget takes the keyboard focus only in a window that is really shown, so the focus is set
    // after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QComboBox *length = boxNamed(*m_widget, "Round length");
    length->setFocus();
    QVERIFY(length->hasFocus());
    // Drops whatever was recorded while the window was made and shown, leaving the calls of the
    // one key click.
    m_piano.calls.clear();
    QTest::keyClick(length, Qt::Key(key));
    QCOMPARE(length->currentIndex(), index);
    // keyClick() sends a press and a release, hence two calls for a note key. The filter leaves
    // out any other kind of call the piano recorded.
    QCOMPARE(m_piano.calls.filter(QRegularExpression("^(press|release)")), piano);
    // The focus stays where the learner put it.
    QVERIFY(length->hasFocus());
    // The setting holds the number of notes, not the index: 50 for index 2. It must hold 20 also
    // where the key left the box at 1.
    QCOMPARE(m_settings.numbers.value(PracticeSetting::RoundLength),
             PracticeChoices::RoundLengths[index]);
}

void TestPracticeChoices::backAndSkipAhead()
{
    make();
    QVERIFY(clickButton(*m_widget, "Skip a&head"));
    // No key played yet: the next level at once, and reached.
    QCOMPARE(session().choices().level, 2);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Level), 2);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::LevelReached), 2);
    QVERIFY(said("Where you are").startsWith(QStringLiteral("Level 2 of 20: the Cs an octave")));
    // A key played: going back waits for the next round, and the level reached stays.
    m_controller->notePlayed(asked(), PracticeInput::Mouse);
    QVERIFY(clickButton(*m_widget, "&Back a level"));
    // The round under way stays on level 2 while the choice waits, yet the setting below already
    // says 1: the choice is saved when made, not when it takes effect.
    QCOMPARE(session().choices().level, 2);
    QCOMPARE(session().pendingChoices()->level, 1);
    QVERIFY(labelDescribed(*m_widget, "Choices waiting")->isVisibleTo(m_widget.get()));
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Level), 1);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::LevelReached), 2);
    // On the first level there is no going back.
    QVERIFY(!clickButton(*m_widget, "&Back a level"));
}

// From the last level of notes, Skip ahead brings intervals and then chords, asked and named
// as their own; the level says what is asked, so the box of notes or intervals is not shown.
void TestPracticeChoices::pastTheNotesComeIntervalsAndChords()
{
    // Written before make(), so that the controller starts on level 11 without any clicks.
    m_settings.numbers[PracticeSetting::Level] = 11;
    m_settings.numbers[PracticeSetting::LevelReached] = 11;
    m_settings.numbers[PracticeSetting::Mode] = int(PracticeChoices::Mode::NameTheNote);
    make();
    // The lines below dereference the waiting question, so there has to be one first.
    QVERIFY(QTest::qWaitFor([this] { return session().round().waiting().has_value(); }));
    // The others are the notes beyond the first: none for a single note, one for an interval, two
    // for a triad.
    QVERIFY(session().round().waiting()->others.isEmpty());
    QVERIFY(!boxNamed(*m_widget, "Notes or intervals")->isVisibleTo(m_widget.get()));
    const QString next = QStringLiteral("Next: harmonic intervals from the second to the fifth.");
    QVERIFY2(said("Where you are").endsWith(next), qPrintable(said("Where you are")));
    const auto *intervalNames = m_widget->findChild<IntervalButtons *>();
    const auto *chordNames = m_widget->findChild<ChordButtons *>();
    // Both sets of buttons exist from the start and are shown or hidden as the level changes, so
    // these pointers serve for the whole test.
    QVERIFY(intervalNames && chordNames);
    QVERIFY(!intervalNames->isVisibleTo(m_widget.get()));

    QVERIFY(clickButton(*m_widget, "Skip a&head"));
    QCOMPARE(session().choices().level, 12);
    QCOMPARE(said("Where you are"),
             QStringLiteral("Level 12 of 20: harmonic intervals from the second to the fifth. 0 "
                            "of 7 intervals mastered. Next: melodic intervals, up and down, from "
                            "the second to the fifth."));
    QCOMPARE(session().round().waiting()->others.size(), 1);
    QVERIFY(intervalNames->isVisibleTo(m_widget.get()));
    QVERIFY(!chordNames->isVisibleTo(m_widget.get()));
    // Four clicks, from level 12 to 16. No key is played in this test, so each click takes effect
    // at once instead of waiting for the next round.
    for (int level = 13; level <= 16; ++level)
        QVERIFY(clickButton(*m_widget, "Skip a&head"));
    QVERIFY2(said("Where you are")
                 .startsWith(QStringLiteral("Level 16 of 20: major and minor triads in root "
                                            "position. 0 of 2 chords mastered.")),
             qPrintable(said("Where you are")));
    QCOMPARE(session().round().waiting()->others.size(), 2);
    QVERIFY(chordNames->isVisibleTo(m_widget.get()));
    QVERIFY(!intervalNames->isVisibleTo(m_widget.get()));
    QCOMPARE(m_settings.numbers.value(PracticeSetting::LevelReached), 16);
    // Back to the notes: one note again, named by its own buttons.
    for (int level = 15; level >= 11; --level)
        QVERIFY(clickButton(*m_widget, "&Back a level"));
    // Five clicks back from 16. The level reached, checked last, stays at 16.
    QCOMPARE(session().choices().level, 11);
    QVERIFY(session().round().waiting()->others.isEmpty());
    QVERIFY(!chordNames->isVisibleTo(m_widget.get()));
    QVERIFY(!boxNamed(*m_widget, "Notes or intervals")->isVisibleTo(m_widget.get()));
    QCOMPARE(m_settings.numbers.value(PracticeSetting::LevelReached), 16);
}

void TestPracticeChoices::aGoalAndTheClockDuringTheRound()
{
    make();
    QComboBox *goal = boxNamed(*m_widget, "Goal");
    goal->setCurrentIndex(2);
    // QComboBox emits activated() for a user's choice, not for setCurrentIndex(), so the test
    // emits it itself.
    emit goal->activated(2);
    QCOMPARE(goal->currentText(), QStringLiteral("20 notes a minute"));
    // The goal is saved as its index in the box, 2, and not as its 20 notes a minute.
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Goal), 2);
    // The clock is running, so the last digit of the seconds is left open, as is whatever stands
    // between the time and the goal.
    QVERIFY2(QRegularExpression(QStringLiteral("^Time 0:0\\d.* \\(goal: 20 notes a minute\\)$"))
                 .match(said("Time and pace"))
                 .hasMatch(),
             qPrintable(said("Time and pace")));
    m_controller->notePlayed(asked(), PracticeInput::Mouse);
    // One answer given and that one right makes 100%.
    QVERIFY2(said("Time and pace").contains(QStringLiteral(", 100% right")),
             qPrintable(said("Time and pace")));
}

void TestPracticeChoices::notesNamedAsTheProgramNamesThem_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("wrong"); // what the black key above middle C is said to be
    QTest::newRow("English") << int(NoteNames::System::English) << "C3 to E5"
                             << "C sharp 4 or D flat 4";
    QTest::newRow("German") << int(NoteNames::System::German) << "C3 to E5"
                            << "Cis4 oder Des4";
    // French octave numbers are one lower: C3 is Do2, E5 is Mi4, and the black key above middle C
    // is in octave 3, not 4.
    QTest::newRow("French") << int(NoteNames::System::French) << "Do2 to Mi4"
                            << "Do dièse 3 ou Ré bémol 3";
}

void TestPracticeChoices::notesNamedAsTheProgramNamesThem()
{
    QFETCH(int, system);
    QFETCH(QString, keys);
    QFETCH(QString, wrong);
    const NoteNames::Naming naming{NoteNames::System(system), NoteNames::Octaves::AsTaught};
    make();
    // Set after the window is made, so the texts already on show have to change to the new naming.
    m_controller->setNaming(naming);
    const Question note = session().round().waiting().value();
    const auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("%1, MIDI %2").arg(note.name(naming)).arg(note.midi));
    QVERIFY2(said("Computer keys").contains(keys), qPrintable(said("Computer keys")));
    // 61 is the black key above middle C. The first level asks natural notes, so this is a wrong
    // answer whichever note is waiting.
    m_controller->notePlayed(61, PracticeInput::Mouse);
    QCOMPARE(said("Feedback"),
             QStringLiteral("Not that one: you played %1. Try again.").arg(wrong));
    // 67 is the treble's G4, which the first level's description mentions whatever note is being
    // asked.
    QVERIFY(
        said("Where you are")
            .contains(NoteNames::writtenWithOctave(67, NoteNames::Accidental::Natural, naming)));
}

QTEST_MAIN(TestPracticeChoices)
#include "tst_practicechoices.moc"
