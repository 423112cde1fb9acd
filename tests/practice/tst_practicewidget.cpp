// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/practicewidgetfixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

// The drill as a learner uses it, on a piano that only records: the note to find, each key
// judged and kept, the right key shown after three wrong ones, the computer keys played, and
// flats asked as flats. Its rounds are in tst_practiceround, its history in
// tst_practicewidgethistory.
class TestPracticeWidget : public PracticeWidgetFixture
{
    Q_OBJECT

private slots:
    void showsANoteToFind();
    void rightWrongThenRightRightScoresTwoOfThree();
    void threeWrongKeysMarkTheKeyOnThePiano();
    void computerKeysGoToThePiano_data();
    void computerKeysGoToThePiano();
    void flatsAreAskedAsFlats();
};

void TestPracticeWidget::showsANoteToFind()
{
    m_widget = make();
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    QVERIFY(staff);
    QCOMPARE(staff->accessibleName(), QStringLiteral("Note to find"));
    const std::optional<Question> waiting = session().round().waiting();
    // Checked first, since the lines below look into the optional.
    QVERIFY(waiting);
    // The description the learner's screen reader gets and the session must speak of the same
    // note.
    QCOMPARE(asked(), waiting->midi);
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("%1, MIDI %2").arg(waiting->name()).arg(waiting->midi));
    QCOMPARE(staff->notes().size(), 1);
    QCOMPARE(staff->notes().first().question, *waiting);
    QCOMPARE(score(), QStringLiteral("0 of 0 right"));
    // The score is read out as it is shown.
    QCOMPARE(labelDescribed(*m_widget, "Score")->accessibleName(), score());
    // The label is there from the start but stays hidden while there is no trouble with the
    // history to report.
    QVERIFY(!labelDescribed(*m_widget, "History")->isVisibleTo(m_widget.get()));
}

void TestPracticeWidget::rightWrongThenRightRightScoresTwoOfThree()
{
    m_widget = make();
    const int first = asked();
    play(first);
    // The round's list takes in the note now waiting, so it has two entries once one note is found
    // and the next is asked.
    QTRY_VERIFY(asked() != -1 && session().round().asked().size() == 2);
    const int second = asked();
    // Surely a wrong key: 60, or 62 when 60 is the note asked.
    play(second == 60 ? 62 : 60);
    // The wrong key leaves the score as it was: a note counts only once it is found. The median,
    // held in milliseconds, shows as seconds with one decimal in the locale's manner.
    QCOMPARE(score(),
             QStringLiteral("1 of 1 right, median time per note %1 s")
                 .arg(QLocale().toString(session().round().medianMs().value() / 1000.0, 'f', 1)));
    play(second);
    // The second note is now done but not right, as its first key was wrong. With the third found
    // at once, the score is 2 of 3.
    QTRY_COMPARE(session().round().asked().size(), 3);
    play(asked());
    QVERIFY2(score().startsWith(QStringLiteral("2 of 3 right, median time per note ")),
             qPrintable(score()));

    // Every key played is in the history, committed: a fresh look at the file finds them.
    QTRY_COMPARE(m_controller->history().keptCount(), 4);
    const QList<Answer> answers = PracticeHistory(m_historyPath).answers();
    // Three notes but four answers: each key played is an answer of its own, and the second note
    // took two.
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers.at(0).asked.midi, first);
    QVERIFY(answers.at(0).right);
    QCOMPARE(answers.at(1).asked.midi, second);
    QVERIFY(!answers.at(1).right);
    // Attempts count from 1 for each note, so the wrong key is 1 and the right one after it 2.
    QCOMPARE(answers.at(1).attempt, 1);
    QVERIFY(answers.at(2).right);
    QCOMPARE(answers.at(2).attempt, 2);
    // A wrong key does not start the note's time afresh, so the second try's is at least as long
    // as the first's.
    QVERIFY(answers.at(2).ms >= answers.at(1).ms);
    QVERIFY(answers.at(3).right);
}

void TestPracticeWidget::threeWrongKeysMarkTheKeyOnThePiano()
{
    m_widget = make();
    const int note = asked();
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    m_piano.calls.clear();
    for (int wrong = 1; wrong <= 3; ++wrong) {
        play(note + wrong);
        // The key played is drawn beside the note, in red, and the note stays.
        QCOMPARE(staff->notes().size(), 2);
        QCOMPARE(staff->notes().first().question.midi, note);
        QCOMPARE(staff->notes().last().question.midi, note + wrong);
        // Equality of two truths: the hint must be there after the third wrong key, and must not
        // be after the first or second.
        QCOMPARE(m_piano.calls.contains(QStringLiteral("hint %1").arg(note)), wrong == 3);
        QCOMPARE(asked(), note);
    }
    QVERIFY(labelDescribed(*m_widget, "Feedback")->text().contains("marked on the piano"));
    // Hidden (minimized), the window takes the mark away; shown again, it brings it back.
    m_widget->show();
    // The widget has to be shown before hiding it means anything. Clearing the calls in between
    // leaves only those that hiding makes.
    m_piano.calls.clear();
    m_widget->hide();
    QCOMPARE(m_piano.calls, (QStringList{"let go", "no hint"}));
    m_widget->show();
    QCOMPARE(m_piano.calls.last(), QStringLiteral("hint %1").arg(note));
    m_piano.calls.clear();
    play(note);
    // The whole list is compared: finding the note takes the mark away and asks nothing else of
    // the piano.
    QCOMPARE(m_piano.calls, QStringList{"no hint"});
    QCOMPARE(staff->notes().size(), 1); // the note alone, found
    QTRY_COMPARE(session().round().asked().size(), 2);
    // Found in the end, but not at the first key, so it does not count as right.
    QCOMPARE(session().round().right(), 0);
}

void TestPracticeWidget::computerKeysGoToThePiano_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed and released one after another
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("reach"); // what the window says the keys play, after
    // The reach runs 28 half steps up from the piano's lowest key: 48 is C3 and 76 is E5.
    QTest::newRow("a note key") << QList<int>{Qt::Key_Q} << QStringList{"press Q", "release Q"}
                                << "C3 to E5";
    // Page Up goes to the piano like any other key and moves the rows up an octave, from 48 to 60,
    // so the text becomes C4 to E6.
    QTest::newRow("Page Up moves the rows, and the window says so")
        << QList<int>{Qt::Key_PageUp, Qt::Key_W}
        << QStringList{"press PgUp", "release PgUp", "press W", "release W"} << "C4 to E6";
    // A key the piano has no use for leaves neither a press nor a release, and the reach stays.
    QTest::newRow("a key the piano leaves")
        << QList<int>{Qt::Key_F1} << QStringList{} << "C3 to E5";
}

void TestPracticeWidget::computerKeysGoToThePiano()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, calls);
    QFETCH(QString, reach);
    // Set before make(), so that the window's text about the computer keys starts from C3.
    m_piano.lowest = 48;
    m_widget = make();
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    // Cleared once the window is up, so that what showing it asked of the piano is not compared
    // below.
    m_piano.calls.clear();
    for (int key : keys) {
        // Sent to the staff rather than to the window: the keys must reach the piano from a part
        // inside it too.
        QTest::keyPress(staff, Qt::Key(key));
        QTest::keyRelease(staff, Qt::Key(key));
    }
    // Only presses and releases are compared; the drill may make other calls, such as those about
    // the hint.
    QCOMPARE(m_piano.calls.filter(QRegularExpression("^(press|release)")), calls);
    QVERIFY2(labelDescribed(*m_widget, "Computer keys")->text().contains(reach),
             qPrintable(labelDescribed(*m_widget, "Computer keys")->text()));
}

void TestPracticeWidget::flatsAreAskedAsFlats()
{
    m_settings.numbers[PracticeSetting::Accidentals] = 2; // flats
    m_widget = make();
    QSet<Question::Accidental> seen;
    // Twenty notes are a whole round at the default length, so a note is waiting on every pass.
    for (int i = 0; i < 20; ++i) {
        QTRY_COMPARE(session().round().asked().size(), i + 1);
        // A copy, since play() below moves the round on while the question is still in use.
        const Question question = *session().round().waiting();
        seen << question.accidental;
        if (question.accidental == Question::Accidental::Flat) {
            const QString name = question.name();
            QCOMPARE(name.at(1), QChar(u'b'));
            QVERIFY(m_widget->findChild<GrandStaffView *>("noteToFind")
                        ->accessibleDescription()
                        .startsWith(name + ", MIDI "));
        }
        play(question.midi);
    }
    // Without this the checks inside the loop could pass by never meeting a flat.
    QVERIFY(seen.contains(Question::Accidental::Flat));
    QVERIFY(!seen.contains(Question::Accidental::Sharp));
}

// Builds a full application, which the widgets need, unlike tests of plain values.
QTEST_MAIN(TestPracticeWidget)
#include "tst_practicewidget.moc"
