// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "practice/drill/keysignature.h"
#include "practice/history/practicehistory.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/namebuttons.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicecontroller.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/practicewindowtesting.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using NoteNames::System;

// The ways a note is asked, as a learner meets them: a note named with the buttons or the
// computer keys in each naming system, and a key signature shown and followed.
class TestPracticeModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aNoteNamedByButtonsOrKeys_data();
    void aNoteNamedByButtonsOrKeys();
    void findingTheKeyShowsNoNames();
    void aKeySignatureIsShownAndFollowed();
    void progressShowsEachModeOnItsOwn();
    void aRowOfNotesMarksTheOneToFind();
    void aNoteHeardIsWrittenOnceFound();
    void hearingIsNotOfferedWithoutSound();
    void nameButtonsFitTheirNamesOnceShown();

private:
    // As a member it lasts as long as the test object, so the English texts that the tests compare
    // with hold in every test.
    const Language m_english{QStringLiteral("en")}; // its counts: "1 note", "2 notes"
    // Builds the window from m_settings as they stand, so a test writes its settings first and
    // calls this afterwards.
    std::unique_ptr<QWidget> make();
    const DrillSession &session() const { return m_controller->session(); }
    // Finds the label by its description rather than by its place in the layout, and reads the
    // text the learner is shown at that moment.
    QString feedback() const
    {
        return labelDescribed(*m_widget, QStringLiteral("Feedback"))->text();
    }

    // One directory serves all the tests, so make() gives each its own history inside it.
    QTemporaryDir m_home;
    RecordingPiano m_piano;
    FakePracticeSettings m_settings;
    // Declared after the piano and the settings, whose addresses the controller is given, so that
    // it is destroyed before them.
    std::unique_ptr<QWidget> m_widget;
    PracticeController *m_controller = nullptr; // goes with the widget
};

// Qt Test runs this before each test function, and before each row of one that has data.
void TestPracticeModes::init()
{
    m_settings = {};
    // Calls from an earlier test would spoil the counts of "sound" and the search for "press". The
    // text in silent is not touched here, so a test that sets it also clears it.
    m_piano.calls.clear();
}

void TestPracticeModes::cleanup()
{
    // m_controller goes at the same time, and must not be used again until make() has set it.
    m_widget.reset();
}

std::unique_ptr<QWidget> TestPracticeModes::make()
{
    // A path for each test and row, such as "aNoteNamedByButtonsOrKeys-German H/practice.sqlite",
    // so that answers kept by one do not count in the progress of another. A test without rows has
    // nothing after the dash.
    const QString history =
        m_home.filePath(QStringLiteral("%1-%2/practice.sqlite")
                            .arg(QTest::currentTestFunction(), QTest::currentDataTag()));
    // The piano and the settings are passed by address, so tests can change them or read them
    // while the window is open. The history is handed over, and is reached from then on through
    // the controller.
    m_controller = PracticeController::create(
        &m_piano, &m_settings, std::make_unique<PracticeHistory>(history), 5, 0, nullptr);
    std::unique_ptr<QWidget> widget(m_controller->widget());
    // Sized but not shown: this is why the tests ask isVisibleTo(m_widget.get()), which tells
    // whether a child would be seen if the window were, and not isVisible(), which would be false
    // throughout.
    widget->resize(540, 560);
    return widget;
}

void TestPracticeModes::aNoteNamedByButtonsOrKeys_data()
{
    QTest::addColumn<System>("system");
    QTest::addColumn<int>("key");         // the one key picked on the treble staff
    QTest::addColumn<int>("accidentals"); // none, sharps, flats
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("typed"); // the computer keys, or else the buttons by their names
    QTest::addColumn<QString>("said");
    // The values are streamed in the order and with the types of the columns above; a column added
    // there needs its value here, in the same place.
    const auto row = [](const char *name, System system, int key, int accidentals,
                        const QStringList &presses, bool typed, const QString &said) {
        QTest::newRow(name) << system << key << accidentals << presses << typed << said;
    };
    row("English button", System::English, 71, 0, {"B"}, false, "Right: B4.");
    row("English key", System::English, 71, 0, {"b"}, true, "Right: B4.");
    // Digits count the letters from C: 1 is C, 2 is D, 3 is E, and key 64 is E4.
    row("a digit from C", System::English, 64, 0, {"3"}, true, "Right: E4.");
    row("German H", System::German, 71, 0, {"h"}, true, "Right: H4.");
    // German calls key 71 H and key 70, written as a flat, B. The same letter b that is right here
    // would be wrong for key 71.
    row("German B is B flat", System::German, 70, 2, {"b"}, true, "Right: B4.");
    // The octave number follows the naming system too: key 71 is B4 in English and Si3 in French.
    row("French button", System::French, 71, 0, {"Si"}, false, "Right: Si3.");
    // The letter i stands for Si; s stands for Sol, as the Italian row below has it.
    row("French I for Si", System::French, 71, 0, {"i"}, true, "Right: Si3.");
    row("Italian Sol", System::Italian, 67, 0, {"s"}, true, "Right: Sol3.");
    // The sign comes first and waits; it is the letter that completes the answer.
    row("sharp button, then letter", System::English, 70, 1, {"Sharp", "A"}, false, "Right: A#4.");
    row("sharp key, then letter", System::English, 70, 1, {"#", "a"}, true, "Right: A#4.");
    // The note asked is B flat. The first minus chooses the flat, the second takes it back, and b
    // then names plain B, which is wrong.
    row("flat chosen twice is none", System::English, 70, 2, {"-", "-", "b"}, true,
        "Not that one: you named B. Try again.");
    // B flat and A sharp are both key 70, but the note is written as A sharp, so its name is what
    // counts and not the key it shares.
    row("its key by another name", System::English, 70, 1, {"Flat", "B"}, false,
        "Not that one: you named Bb. Try again.");
    row("another letter", System::German, 71, 0, {"c"}, true,
        "Not that one: you named C. Try again.");
    // Plus chooses the sharp as # does. B sharp has the right sign on the wrong letter.
    row("B sharp for A sharp", System::English, 70, 1, {"+", "b"}, true,
        "Not that one: you named B#. Try again.");
}

void TestPracticeModes::aNoteNamedByButtonsOrKeys()
{
    QFETCH(System, system);
    QFETCH(int, key);
    QFETCH(int, accidentals);
    QFETCH(QStringList, presses);
    QFETCH(bool, typed);
    QFETCH(QString, said);
    m_settings.numbers[PracticeSetting::Mode] = int(PracticeChoices::Mode::NameTheNote);
    // Picked, with a single key in the list, leaves one note that can be asked, so the expected
    // texts can be fixed in the rows. The accidentals decide how a black key is written: 70 is A
    // sharp with 1 and B flat with 2.
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Picked);
    m_settings.numbers[PracticeSetting::Accidentals] = accidentals;
    m_settings.lists[PracticeSetting::TrebleKeys] = {key};
    m_widget = make();
    // The naming is given to the controller and not through the settings, so the window has to
    // exist first.
    m_controller->setNaming({system});
    // Looked up by object name, since the window can hold a second GrandStaffView, for the notes
    // missed.
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    // Asked by its name, the note is described as it always is.
    QCOMPARE(staff->accessibleName(), QStringLiteral("Note to find"));
    QCOMPARE(
        staff->accessibleDescription(),
        QStringLiteral("%1, MIDI %2").arg(session().round().waiting()->name({system})).arg(key));
    QCOMPARE(feedback(), QStringLiteral("Name this note."));
    auto *names = m_widget->findChild<NameButtons *>();
    QVERIFY(names->isVisibleTo(m_widget.get()));
    const QStringList letters = NoteNames::letters(system);
    for (const QString &letter : letters)
        QVERIFY2(buttonNamed(*names, letter), qPrintable(letter));
    // The signs are offered just when accidentals are asked: hidden with 0, shown with 1 or 2.
    QCOMPARE(buttonNamed(*names, QStringLiteral("Sharp"))->isVisibleTo(m_widget.get()),
             accidentals != 0);

    for (const QString &press : std::as_const(presses)) {
        if (typed) {
            // Sends the first character alone, so a typed press in the rows has to be one Latin-1
            // character.
            QTest::keyClick(staff, press.at(0).toLatin1());
        } else {
            QPushButton *button = buttonNamed(*names, press);
            QVERIFY2(button, qPrintable(press));
            button->click();
        }
    }
    QCOMPARE(feedback(), said);
    // The text expected also tells the outcome, so the rows need no column for it.
    const bool right = said.startsWith(QStringLiteral("Right"));
    QCOMPARE(session().round().right(), right ? 1 : 0);
    // A right answer leaves no note waiting until the next is asked, a moment later, while a wrong
    // one keeps its note. This is therefore checked straight after the presses, without letting
    // events run.
    QCOMPARE(session().round().waiting().has_value(), !right);
    // Wrong answers are recorded as well, so the last one is there in every row.
    const Answer answer = m_controller->history().answers().last();
    QCOMPARE(answer.mode, Answer::Mode::NameTheNote);
    QCOMPARE(answer.input, typed ? Answer::Input::ComputerKeys : Answer::Input::Mouse);
    // Letters that name notes play nothing.
    for (const QString &call : std::as_const(m_piano.calls))
        QVERIFY2(!call.startsWith(QStringLiteral("press")), qPrintable(call));
}

void TestPracticeModes::findingTheKeyShowsNoNames()
{
    // No settings are written, so this is the window with its defaults: finding the key.
    m_widget = make();
    QVERIFY(!m_widget->findChild<NameButtons *>()->isVisibleTo(m_widget.get()));
    QCOMPARE(feedback(), QStringLiteral("Find this note on the piano."));
    // Choosing to name notes shows the buttons, at once while no key was played.
    QComboBox *mode = boxNamed(*m_widget, QStringLiteral("Mode"));
    QVERIFY(mode);
    mode->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    emit mode->activated(1);
    QCOMPARE(session().choices().mode, PracticeChoices::Mode::NameTheNote);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Mode), 1);
    QVERIFY(m_widget->findChild<NameButtons *>()->isVisibleTo(m_widget.get()));
    QCOMPARE(feedback(), QStringLiteral("Name this note."));
}

void TestPracticeModes::aKeySignatureIsShownAndFollowed()
{
    // G major's F, on the treble staff.
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Picked);
    // Key 65 is F natural. With one sharp in the signature the picked F is asked as F sharp, which
    // is key 66.
    m_settings.lists[PracticeSetting::TrebleKeys] = {65};
    m_settings.numbers[PracticeSetting::KeySignature] = 1;
    m_widget = make();
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    QCOMPARE(staff->keySignature(), 1);
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("F#4, MIDI 66"));
    QCOMPARE(boxNamed(*m_widget, QStringLiteral("Key signature"))->currentText(),
             QStringLiteral("1 sharp"));
    // The answer is the key of F sharp.
    m_controller->notePlayed(65, PracticeInput::Mouse);
    // The white key that was picked is now a wrong answer, and the note goes on waiting for 66.
    QCOMPARE(session().round().right(), 0);
    m_controller->notePlayed(66, PracticeInput::Mouse);
    QCOMPARE(session().round().done(), 1);
    // Two flats chosen: kept, and followed from the next round on.
    QComboBox *box = boxNamed(*m_widget, QStringLiteral("Key signature"));
    // The box lists the flats after the sharps, so two flats stand at Most + 2, and are kept in
    // the settings as -2.
    box->setCurrentIndex(KeySignature::Most + 2);
    emit box->activated(KeySignature::Most + 2);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::KeySignature), -2);
}

void TestPracticeModes::progressShowsEachModeOnItsOwn()
{
    // E4 found at the first key, then named wrongly and rightly.
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Picked);
    m_settings.lists[PracticeSetting::TrebleKeys] = {64};
    m_widget = make();
    m_controller->notePlayed(64, PracticeInput::Midi);
    QComboBox *mode = boxNamed(*m_widget, QStringLiteral("Mode"));
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    // The round had an answer: names are asked from the next round on.
    QTRY_VERIFY(session().round().finished() || session().round().waiting());
    // A mode chosen after an answer waits for the next round; this button ends the wait. The
    // ampersand is part of the button's text and has to be given.
    clickButton(*m_widget, QStringLiteral("Start it no&w"));
    QCOMPARE(session().choices().mode, PracticeChoices::Mode::NameTheNote);
    auto *names = m_widget->findChild<NameButtons *>();
    // F is wrong for E4 and E is right: two answers to one note, whose first was a miss.
    buttonNamed(*names, QStringLiteral("F"))->click();
    buttonNamed(*names, QStringLiteral("E"))->click();
    // One answer finding the key and two naming it. Waited for, since an answer may be kept a
    // little after it is given.
    QTRY_COMPARE(m_controller->history().keptCount(), 3);

    m_widget->findChild<QTabWidget *>()->setCurrentIndex(1);
    const auto progress = [this] {
        return labelDescribed(*m_widget, QStringLiteral("Progress"))->text();
    };
    // The note counts once and by its first answer, F, so the later E does not raise the 0%. The
    // key found earlier is left out.
    QVERIFY2(progress().startsWith(QStringLiteral("Right at the first key: 0 of 1 note asked (0%).")),
             qPrintable(progress()));
    QCOMPARE(labelDescribed(*m_widget, QStringLiteral("Mode"))->text(),
             QStringLiteral("Answers naming the note."));
    // Back to finding keys, once this round is over: its own answers.
    mode->setCurrentIndex(0);
    emit mode->activated(0);
    clickButton(*m_widget, QStringLiteral("Start it no&w"));
    // The same history now gives 1 of 1, from the one answer finding the key; the two names are
    // left out.
    QVERIFY2(
        progress().startsWith(
            QStringLiteral("Right at the first key: 1 of 1 note asked (100%).")),
        qPrintable(progress()));
    QCOMPARE(labelDescribed(*m_widget, QStringLiteral("Mode"))->text(),
             QStringLiteral("Answers finding the key."));
}

void TestPracticeModes::aRowOfNotesMarksTheOneToFind()
{
    m_settings.numbers[PracticeSetting::NotesAtOnce] = 4;
    m_widget = make();
    QCOMPARE(boxNamed(*m_widget, QStringLiteral("Notes at once"))->currentText(),
             QStringLiteral("4 notes in a row"));
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    const QColor marked = staff->palette().color(QPalette::Highlight);
    // A copy of the row as first asked, to compare the staff with after answers have been given.
    const QList<Question> row = session().line();
    QCOMPARE(row.size(), 4);
    // Two of the four are enough to see the mark move on, and leave the last note unasked in both
    // passes.
    for (int current = 0; current < 2; ++current) {
        // The mark may move a moment after the right key, so its place is waited for before the
        // staff is read.
        QTRY_COMPARE(session().lineAt(), current);
        const QList<StaffNote> notes = staff->notes();
        QCOMPARE(notes.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(notes.at(i).question, row.at(i));
            // Left to right, in the order answered.
            if (i > 0)
                QVERIFY(notes.at(i).at > notes.at(i - 1).at);
            QCOMPARE(!notes.at(i).label.isEmpty(), i == current);
        }
        QCOMPARE(notes.at(current).colour, marked);
        // An invalid colour means that none was set: the last note is neither marked nor answered
        // yet.
        QVERIFY(!notes.at(3).colour.isValid());
        if (current > 0)
            QCOMPARE(notes.at(0).colour, PracticeColours::right(staff->palette()));
        // Described as the one note to find.
        QCOMPARE(
            staff->accessibleDescription(),
            QStringLiteral("%1, MIDI %2").arg(row.at(current).name()).arg(row.at(current).midi));
        // The right key, so that the next pass finds the mark one note further.
        m_controller->notePlayed(row.at(current).midi, PracticeInput::Midi);
    }
}

void TestPracticeModes::aNoteHeardIsWrittenOnceFound()
{
    m_settings.numbers[PracticeSetting::Mode] = int(PracticeChoices::Mode::HearTheNote);
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Picked);
    // Two keys, so that there is a wrong one to play that could itself have been asked.
    m_settings.lists[PracticeSetting::TrebleKeys] = {64, 67};
    m_widget = make();
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    // Either key may be asked, so the test reads which from the session and works out the rest
    // from it.
    const int note = session().round().waiting()->midi;
    // Heard as it is asked, not shown, and not named to a screen reader.
    QCOMPARE(m_piano.calls.filter(QStringLiteral("sound")),
             QStringList{QStringLiteral("sound %1").arg(note)});
    QVERIFY(staff->notes().isEmpty());
    QCOMPARE(staff->accessibleName(), QStringLiteral("Note to find"));
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("A note to hear"));
    QCOMPARE(feedback(), QStringLiteral("Find the note you hear on the piano."));
    // Again by its button, and by Enter.
    QPushButton *replay = nullptr;
    for (QPushButton *button : m_widget->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Replay"))
            replay = button;
    }
    QVERIFY(replay && replay->isVisibleTo(m_widget.get()));
    replay->click();
    QTest::keyClick(staff, Qt::Key_Return);
    // Once when it was asked, once by the button and once by Enter.
    QCOMPARE(m_piano.calls.filter(QStringLiteral("sound")).size(), 3);
    // A wrong key leaves it unwritten; found, it is written and named.
    m_controller->notePlayed(note == 64 ? 67 : 64, PracticeInput::Midi);
    // The staff may draw something after a wrong key, but not the note asked, which would give the
    // answer away. An empty staff passes too.
    QVERIFY(std::none_of(staff->notes().cbegin(), staff->notes().cend(),
                         [note](const StaffNote &drawn) { return drawn.question.midi == note; }));
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("A note to hear"));
    m_controller->notePlayed(note, PracticeInput::Midi);
    QCOMPARE(staff->notes().size(), 1);
    QCOMPARE(staff->notes().first().question.midi, note);
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("%1, MIDI %2").arg(note == 64 ? QStringLiteral("E4") : "G4").arg(note));
    QCOMPARE(m_controller->history().answers().last().mode, Answer::Mode::HearTheNote);
}

void TestPracticeModes::hearingIsNotOfferedWithoutSound()
{
    // Set before make(), so that the window finds no sound when it opens and turns the chosen mode
    // into finding the key.
    m_piano.silent = QStringLiteral("No sound: no audio server. Start PulseAudio or PipeWire.");
    m_settings.numbers[PracticeSetting::Mode] = int(PracticeChoices::Mode::HearTheNote);
    m_widget = make();
    // The note is written meanwhile, and found as ever; the window says why.
    QCOMPARE(session().choices().mode, PracticeChoices::Mode::FindTheKey);
    QCOMPARE(feedback(), QStringLiteral("Find this note on the piano."));
    QVERIFY(m_piano.calls.filter(QStringLiteral("sound")).isEmpty());
    QLabel *why = labelDescribed(*m_widget, QStringLiteral("Hearing notes"));
    QVERIFY(why->isVisibleTo(m_widget.get()));
    // The window's own sentence, followed by the piano's reason word for word.
    QCOMPARE(why->text(), QStringLiteral("Hear the note is not offered. No sound: no audio server. "
                                         "Start PulseAudio or PipeWire."));
    QComboBox *mode = boxNamed(*m_widget, QStringLiteral("Mode"));
    // A QComboBox has a QStandardItemModel unless given another, and its items can be disabled one
    // by one. The modes' numbers serve as the rows.
    const auto *items = qobject_cast<QStandardItemModel *>(mode->model());
    QVERIFY(!items->item(int(PracticeChoices::Mode::HearTheNote))->isEnabled());
    QVERIFY(items->item(int(PracticeChoices::Mode::NameTheNote))->isEnabled());
    // The sound comes: from the next note on, hearing is offered again.
    m_piano.silent.clear();
    // Clearing the text tells the window nothing by itself. A right answer brings on the next
    // note, when the sound is looked at again, so the item is waited for.
    m_controller->notePlayed(session().round().waiting()->midi, PracticeInput::Midi);
    QTRY_COMPARE(session().round().done(), 1);
    QTRY_VERIFY(items->item(int(PracticeChoices::Mode::HearTheNote))->isEnabled());
    QVERIFY(!why->isVisibleTo(m_widget.get()));
}

// The name buttons measure their names when first to be seen, not before (the signs' glyphs
// may come from another font): as narrow as the names of the naming system then in use, and
// again when their font changes.
void TestPracticeModes::nameButtonsFitTheirNamesOnceShown()
{
    QWidget window;
    auto *names = new NameButtons(&window);
    names->setVisible(false);
    names->setAccidentals(true);
    names->setNaming({NoteNames::System::Italian});
    // Gives the first button whose least width is not the one expected, in words for the failure
    // message, or an empty text if all fit.
    const auto fitted = [names] {
        const QFontMetrics metrics = names->fontMetrics();
        for (const QPushButton *button : names->findChildren<QPushButton *>()) {
            // The name's own width and three average characters around it: a name 20 wide, with
            // characters 7 wide on average, needs 41. NameButtons has to reckon the same way, so a
            // change to its margin belongs here too.
            const int wanted =
                metrics.horizontalAdvance(button->text()) + metrics.averageCharWidth() * 3;
            if (button->minimumWidth() != wanted)
                return QStringLiteral("%1 is %2 wide at least, not %3")
                    .arg(button->text())
                    .arg(button->minimumWidth())
                    .arg(wanted);
        }
        return QString();
    };
    QVERIFY(!fitted().isEmpty()); // nothing measured while hidden
    // Not hidden any more, but not seen either until the window is shown on the next line.
    names->setVisible(true);
    window.show();
    QVERIFY2(fitted().isEmpty(), qPrintable(fitted()));
    QFont larger = names->font();
    larger.setPointSize(larger.pointSize() + 6);
    // Qt tells the widget of its new font within this call, so the widths can be checked at once.
    names->setFont(larger);
    QVERIFY2(fitted().isEmpty(), qPrintable(fitted()));
    // While the buttons are in view, new names are measured as they are set, without hiding and
    // showing again.
    names->setNaming({NoteNames::System::German});
    QVERIFY2(fitted().isEmpty(), qPrintable(fitted()));
}

// Makes a QApplication, which widgets need, before the tests run.
QTEST_MAIN(TestPracticeModes)
#include "tst_practicemodes.moc"
