// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/practicewidgetfixture.h"
#include "tests/support/fakedrillclock.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>

// The practice widget's rounds: the summary at a round's end and the notes it names as missed,
// Again and New round, choices made during a round waiting for the next, and the time of a
// round's first note, which the choices and other windows do not take.
class TestPracticeRound : public PracticeWidgetFixture
{
    Q_OBJECT

private slots:
    void roundEndsWithASummaryThenAgainOrNew();
    void choicesAreRememberedAndWaitForTheNextRound();
    void theSummaryNamesEveryNoteMissed();
    void theChoicesAndOtherWindowsAreNotTheFirstNotesTime();
};

void TestPracticeRound::roundEndsWithASummaryThenAgainOrNew()
{
    m_settings.numbers[PracticeSetting::RoundLength] = 10;
    m_widget = make();
    QCOMPARE(session().round().length(), 10);
    QList<int> notes;
    for (int i = 0; i < 10; ++i) {
        QTRY_COMPARE(session().round().asked().size(), i + 1);
        notes << asked();
        if (i == 4)
            play(asked() + 1); // one missed
        play(asked());
    }
    // The summary is made at the first round's end.
    QLabel *summary = nullptr;
    QTRY_VERIFY((summary = labelDescribed(*m_widget, "Round over")) &&
                summary->isVisibleTo(m_widget.get()));
    QVERIFY2(summary->text().startsWith("Round over: 9 of 10 right"), qPrintable(summary->text()));
    const QString missedName = session().round().asked().at(4).name();
    QCOMPARE(labelDescribed(*m_widget, "Notes missed")->text(),
             QStringLiteral("Missed: %1.").arg(missedName));
    GrandStaffView *missed = nullptr;
    for (GrandStaffView *view : m_widget->findChildren<GrandStaffView *>()) {
        if (view->accessibleName() == QStringLiteral("Notes missed"))
            missed = view;
    }
    QVERIFY(missed);
    QCOMPARE(missed->notes().size(), 1);

    // Again: the same ten notes.
    for (QPushButton *button : m_widget->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Again"))
            button->click();
    }
    QVERIFY(!summary->isVisibleTo(m_widget.get()));
    QList<int> again;
    for (int i = 0; i < 10; ++i) {
        QTRY_COMPARE(session().round().asked().size(), i + 1);
        again << asked();
        play(asked());
    }
    std::sort(notes.begin(), notes.end());
    std::sort(again.begin(), again.end());
    QCOMPARE(again, notes);
    QTRY_VERIFY(summary->isVisibleTo(m_widget.get()));
    QVERIFY(summary->text().startsWith("Round over: 10 of 10 right"));
    for (QPushButton *button : m_widget->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&New round"))
            button->click();
    }
    QCOMPARE(session().round().done(), 0);
    QCOMPARE(session().round().asked().size(), 1);
}

void TestPracticeRound::choicesAreRememberedAndWaitForTheNextRound()
{
    m_widget = make();
    play(asked());
    QTRY_COMPARE(session().round().asked().size(), 2);
    auto *staves = boxNamed(QStringLiteral("Staves"));
    QVERIFY(staves);
    QCOMPARE(staves->currentText(), QStringLiteral("Both"));
    staves->setCurrentIndex(1); // bass
    emit staves->activated(1);
    // The round goes on, and the window says the choice waits for the next one.
    QCOMPARE(session().round().done(), 1);
    QCOMPARE(session().choices().staves, PracticeChoices::Staves::Both);
    QCOMPARE(m_settings.numbers.value(PracticeSetting::Staves), 1); // bass
    QLabel *waiting = labelDescribed(*m_widget, "Choices waiting");
    QVERIFY(waiting->isVisibleTo(m_widget.get()));
    QCOMPARE(waiting->text(), QStringLiteral("Your new choices take effect at the next round."));
    // Start it now: this round's answer stays kept, and a round on the bass staff begins.
    for (QPushButton *button : m_widget->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Start it no&w"))
            button->click();
    }
    QVERIFY(!waiting->isVisibleTo(m_widget.get()));
    QCOMPARE(session().round().done(), 0);
    QCOMPARE(session().round().waiting()->clef, StaffLayout::Clef::Bass);
    QTRY_COMPARE(m_controller->history().keptCount(), 1);

    m_widget = make();
    QCOMPARE(session().choices().staves, PracticeChoices::Staves::Bass);
    QCOMPARE(boxNamed(QStringLiteral("Staves"))->currentText(), QStringLiteral("Bass"));
}

void TestPracticeRound::theSummaryNamesEveryNoteMissed()
{
    m_settings.numbers[PracticeSetting::RoundLength] = 50;
    m_widget = make();
    for (int i = 0; i < 50; ++i) {
        QTRY_COMPARE(session().round().asked().size(), i + 1);
        play(asked() == 108 ? 107 : asked() + 1);
        play(asked());
    }
    QLabel *names = nullptr;
    QTRY_VERIFY((names = labelDescribed(*m_widget, "Notes missed")) &&
                names->isVisibleTo(m_widget.get()));
    const QList<Question> missed = session().round().missed();
    QVERIFY(missed.size() > 12);
    // A note missed on both staves, as middle C may be, says which staff each time.
    QStringList expected;
    for (const Question &note : missed) {
        const bool onBoth = std::any_of(missed.begin(), missed.end(), [&](const Question &other) {
            return other.midi == note.midi && other.clef != note.clef;
        });
        expected << note.name() +
                        (!onBoth                                 ? QString()
                         : note.clef == StaffLayout::Clef::Treble ? QStringLiteral(" (treble)")
                                                                  : QStringLiteral(" (bass)"));
    }
    const QString last = expected.takeLast();
    QCOMPARE(names->text(),
             QStringLiteral("Missed: %1 and %2.").arg(expected.join(QStringLiteral(", ")), last));
    // Drawn on the staves too, every one, each with its name under it.
    GrandStaffView *drawn = nullptr;
    for (GrandStaffView *view : m_widget->findChildren<GrandStaffView *>()) {
        if (view->accessibleName() == QStringLiteral("Notes missed"))
            drawn = view;
    }
    QVERIFY(drawn);
    QCOMPARE(drawn->notes().size(), missed.size());
    for (qsizetype i = 0; i < missed.size(); ++i) {
        QCOMPARE(drawn->notes().at(i).question, missed.at(i));
        QCOMPARE(drawn->notes().at(i).label, missed.at(i).name());
    }
    // Wide enough that no two names run into each other: it scrolls.
    QVERIFY(drawn->minimumSizeHint().width() > 25 * drawn->fontMetrics().horizontalAdvance("C#4"));
}

// The window opens on a note while the learner reads the choices, works in them or goes to
// another window: none of it counts until the round's first answer, and nothing after it.
void TestPracticeRound::theChoicesAndOtherWindowsAreNotTheFirstNotesTime()
{
    m_widget = make();
    FakeDrillClock clock;
    m_controller->setClock(clock);
    m_widget->show();
    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget.get()));
    // Another staff chosen before any answer: a new round, on the test's clock.
    auto *staves = boxNamed(QStringLiteral("Staves"));
    QVERIFY(staves);
    staves->setCurrentIndex(1); // bass
    emit staves->activated(1);
    QCOMPARE(session().round().done(), 0);
    clock.advance(30000);
    QCOMPARE(session().pace().ms, 30000);
    QComboBox *goal = boxNamed(QStringLiteral("Goal"));
    QVERIFY(goal);
    goal->setFocus();
    QCOMPARE(QApplication::focusWidget(), goal);
    QCOMPARE(session().pace().ms, 0);
    m_widget->setFocus(); // back to the drill, and from there to another window

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    clock.advance(40000);
    QCOMPARE(session().pace().ms, 40000);
    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget.get()));
    QCOMPARE(session().pace().ms, 0);
    clock.advance(1500);
    play(asked());
    QCOMPARE(session().round().done(), 1);
    QCOMPARE(session().pace().ms, 1500);

    // Answered once, the round's clock runs on through the choices and other windows.
    clock.advance(2000);
    boxNamed(QStringLiteral("Notes at once"))->setFocus();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    m_widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_widget.get()));
    QCOMPARE(session().pace().ms, 3500);
}

QTEST_MAIN(TestPracticeRound)
#include "tst_practiceround.moc"
