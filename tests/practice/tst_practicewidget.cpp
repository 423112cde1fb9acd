// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecontroller.h"
#include "practice/view/practicewidget.h"
#include "practice/view/progresspictures.h"
#include "tests/support/fakedrillclock.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/language.h"
#include "tests/support/historyholder.h"
#include "tests/support/practicewindowtesting.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The drill as a learner uses it, on a piano that only records: the note to find, each key
// judged and kept, the right key shown after three wrong ones, the score, the round's end,
// the choices remembered and the notes found hard asked more often.
class TestPracticeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsANoteToFind();
    void rightWrongThenRightRightScoresTwoOfThree();
    void threeWrongKeysMarkTheKeyOnThePiano();
    void computerKeysGoToThePiano_data();
    void computerKeysGoToThePiano();
    void roundEndsWithASummaryThenAgainOrNew();
    void choicesAreRememberedAndWaitForTheNextRound();
    void flatsAreAskedAsFlats();
    void notesFoundHardComeBackMoreOften();
    void aHistoryReadInTheBackgroundHoldsTheDrillBackUntilRead();
    void aHistoryLockedAsItIsReadIsSaidThenTheDrillGoesOn();
    void aHistoryThatCannotBeKeptIsSaidOnceAndTheDrillGoesOn();
    void progressShowsWhatWasAnswered();
    void aLockMidSessionIsSaidAtOnceAndNothingUnkeptCounted();
    void theSummaryNamesEveryNoteMissed();
    void theChoicesAndOtherWindowsAreNotTheFirstNotesTime();

private:
    const Language m_english{QStringLiteral("en")}; // its counts: "1 note", "2 notes"
    std::unique_ptr<QWidget> make(quint32 seed = 11,
                                  PracticeHistory::Reading reading = PracticeHistory::Reading::Now,
                                  PracticeHistory::Timing timing = {});
    const DrillSession &session() const { return m_controller->session(); }
    void play(int note) { m_controller->notePlayed(note, PracticeInput::Mouse); }
    int asked() const;
    QString score() const;
    QComboBox *boxNamed(const QString &name) const { return ::boxNamed(*m_widget, name); }

    QTemporaryDir m_home;
    QString m_historyPath;
    RecordingPiano m_piano;
    FakePracticeSettings m_settings;
    std::unique_ptr<QWidget> m_widget;
    PracticeController *m_controller = nullptr; // goes with the widget
};

void TestPracticeWidget::init()
{
    m_settings = {};
    // A range of both staves with two ledger lines, as the drill began; the path has tests of
    // its own.
    m_settings.numbers[PracticeSetting::Notes] = int(PracticeChoices::Notes::Range);
    m_historyPath = m_home.filePath(
        QStringLiteral("data-%1/practice.sqlite").arg(QTest::currentTestFunction()));
    QDir(QFileInfo(m_historyPath).absolutePath()).removeRecursively();
    m_piano.calls.clear();
}

void TestPracticeWidget::cleanup()
{
    m_widget.reset();
}

std::unique_ptr<QWidget> TestPracticeWidget::make(quint32 seed, PracticeHistory::Reading reading,
                                                  PracticeHistory::Timing timing)
{
    // The next note at once: the wait is for the learner's eyes, not the test's.
    m_controller = PracticeController::create(
        &m_piano, &m_settings, std::make_unique<PracticeHistory>(m_historyPath, timing, reading),
        seed, 0, nullptr);
    std::unique_ptr<QWidget> widget(m_controller->widget());
    widget->resize(540, 560);
    return widget;
}

// The MIDI number the note to find says it is.
int TestPracticeWidget::asked() const
{
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^([A-G][#b]?-?\\d), MIDI (\\d+)$"))
            .match(staff->accessibleDescription());
    return match.hasMatch() ? match.captured(2).toInt() : -1;
}

QString TestPracticeWidget::score() const
{
    QLabel *label = labelDescribed(*m_widget, QStringLiteral("Score"));
    return label ? label->text() : QString();
}

void TestPracticeWidget::showsANoteToFind()
{
    m_widget = make();
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    QVERIFY(staff);
    QCOMPARE(staff->accessibleName(), QStringLiteral("Note to find"));
    const std::optional<Question> waiting = session().round().waiting();
    QVERIFY(waiting);
    QCOMPARE(asked(), waiting->midi);
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("%1, MIDI %2").arg(waiting->name()).arg(waiting->midi));
    QCOMPARE(staff->notes().size(), 1);
    QCOMPARE(staff->notes().first().question, *waiting);
    QCOMPARE(score(), QStringLiteral("0 of 0 right"));
    // The score is read out as it is shown.
    QCOMPARE(labelDescribed(*m_widget, "Score")->accessibleName(), score());
    QVERIFY(!labelDescribed(*m_widget, "History")->isVisibleTo(m_widget.get()));
}

void TestPracticeWidget::rightWrongThenRightRightScoresTwoOfThree()
{
    m_widget = make();
    const int first = asked();
    play(first);
    QTRY_VERIFY(asked() != -1 && session().round().asked().size() == 2);
    const int second = asked();
    play(second == 60 ? 62 : 60);
    QCOMPARE(score(),
             QStringLiteral("1 of 1 right, median time per note %1 s")
                 .arg(QLocale().toString(session().round().medianMs().value() / 1000.0, 'f', 1)));
    play(second);
    QTRY_COMPARE(session().round().asked().size(), 3);
    play(asked());
    QVERIFY2(score().startsWith(QStringLiteral("2 of 3 right, median time per note ")),
             qPrintable(score()));

    // Every key played is in the history, committed: a fresh look at the file finds them.
    QTRY_COMPARE(m_controller->history().keptCount(), 4);
    const QList<Answer> answers = PracticeHistory(m_historyPath).answers();
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers.at(0).asked.midi, first);
    QVERIFY(answers.at(0).right);
    QCOMPARE(answers.at(1).asked.midi, second);
    QVERIFY(!answers.at(1).right);
    QCOMPARE(answers.at(1).attempt, 1);
    QVERIFY(answers.at(2).right);
    QCOMPARE(answers.at(2).attempt, 2);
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
        QCOMPARE(m_piano.calls.contains(QStringLiteral("hint %1").arg(note)), wrong == 3);
        QCOMPARE(asked(), note);
    }
    QVERIFY(labelDescribed(*m_widget, "Feedback")->text().contains("marked on the piano"));
    // Hidden (minimized), the window takes the mark away; shown again, it brings it back.
    m_widget->show();
    m_piano.calls.clear();
    m_widget->hide();
    QCOMPARE(m_piano.calls, (QStringList{"let go", "no hint"}));
    m_widget->show();
    QCOMPARE(m_piano.calls.last(), QStringLiteral("hint %1").arg(note));
    m_piano.calls.clear();
    play(note);
    QCOMPARE(m_piano.calls, QStringList{"no hint"});
    QCOMPARE(staff->notes().size(), 1); // the note alone, found
    QTRY_COMPARE(session().round().asked().size(), 2);
    QCOMPARE(session().round().right(), 0);
}

void TestPracticeWidget::computerKeysGoToThePiano_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed and released one after another
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("reach"); // what the window says the keys play, after
    QTest::newRow("a note key") << QList<int>{Qt::Key_Q} << QStringList{"press Q", "release Q"}
                                << "C3 to E5";
    QTest::newRow("Page Up moves the rows, and the window says so")
        << QList<int>{Qt::Key_PageUp, Qt::Key_W}
        << QStringList{"press PgUp", "release PgUp", "press W", "release W"} << "C4 to E6";
    QTest::newRow("a key the piano leaves")
        << QList<int>{Qt::Key_F1} << QStringList{} << "C3 to E5";
}

void TestPracticeWidget::computerKeysGoToThePiano()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, calls);
    QFETCH(QString, reach);
    m_piano.lowest = 48;
    m_widget = make();
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    auto *staff = m_widget->findChild<GrandStaffView *>(QStringLiteral("noteToFind"));
    m_piano.calls.clear();
    for (int key : keys) {
        QTest::keyPress(staff, Qt::Key(key));
        QTest::keyRelease(staff, Qt::Key(key));
    }
    QCOMPARE(m_piano.calls.filter(QRegularExpression("^(press|release)")), calls);
    QVERIFY2(labelDescribed(*m_widget, "Computer keys")->text().contains(reach),
             qPrintable(labelDescribed(*m_widget, "Computer keys")->text()));
}

void TestPracticeWidget::roundEndsWithASummaryThenAgainOrNew()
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

void TestPracticeWidget::choicesAreRememberedAndWaitForTheNextRound()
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

void TestPracticeWidget::flatsAreAskedAsFlats()
{
    m_settings.numbers[PracticeSetting::Accidentals] = 2; // flats
    m_widget = make();
    QSet<Question::Accidental> seen;
    for (int i = 0; i < 20; ++i) {
        QTRY_COMPARE(session().round().asked().size(), i + 1);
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
    QVERIFY(seen.contains(Question::Accidental::Flat));
    QVERIFY(!seen.contains(Question::Accidental::Sharp));
}

void TestPracticeWidget::notesFoundHardComeBackMoreOften()
{
    // Yesterday's answers: G3 on the treble staff missed again and again, every other note of
    // the range found quickly three times.
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Range;
    const Question hard{55, Question::Accidental::Natural, StaffLayout::Clef::Treble};
    {
        PracticeHistory history(m_historyPath);
        qint64 at = QDateTime::currentMSecsSinceEpoch() - 24 * 3600 * 1000;
        for (const Question &question : choices.questions()) {
            for (int i = 0; i < 3; ++i) {
                Answer answer{++at, question, question.midi, true, 1, 900};
                if (question == hard)
                    answer = Answer{at, question, question.midi + 1, false, 1, 2000};
                history.record(answer);
            }
        }
    }
    // Today, in a new session: the hard note comes up far more often than its share.
    m_widget = make(5);
    int hardCount = 0, total = 0;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i) {
            QTRY_VERIFY(session().round().waiting());
            const Question question = *session().round().waiting();
            hardCount += question == hard;
            ++total;
            play(question == hard ? question.midi + 2 : question.midi);
            if (question == hard)
                play(question.midi);
        }
        QTRY_VERIFY(!session().round().waiting());
        // The way on shows at the round's end.
        QTRY_VERIFY(clickButton(*m_widget, QStringLiteral("&New round")));
    }
    const double share = double(hardCount) / total;
    const double fair = 1.0 / choices.questions().size();
    QVERIFY2(share > 5 * fair, qPrintable(QStringLiteral("%1 of %2").arg(hardCount).arg(total)));
}

void TestPracticeWidget::aHistoryReadInTheBackgroundHoldsTheDrillBackUntilRead()
{
    // A history with a note missed and the others found, in two copies, one for each reading.
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Range;
    {
        PracticeHistory history(m_historyPath);
        qint64 at = QDateTime::currentMSecsSinceEpoch() - 24 * 3600 * 1000;
        for (const Question &question : choices.questions()) {
            const bool hard = question.midi == 55;
            history.record({++at, question, question.midi + (hard ? 1 : 0), !hard, 1, 900});
        }
    }
    const QString copy = m_historyPath + QStringLiteral(".copy");
    QVERIFY(QFile::copy(m_historyPath, copy));
    const auto firstNotes = [this](QList<int> &notes) {
        for (int i = 0; i < 12; ++i) {
            QTRY_VERIFY(session().round().waiting());
            notes << session().round().waiting()->midi;
            play(notes.last());
        }
    };
    m_widget = make(7);
    QList<int> readAtOnce;
    firstNotes(readAtOnce);
    QCOMPARE(readAtOnce.size(), 12);
    m_widget.reset();

    m_historyPath = copy;
    m_widget = make(7, PracticeHistory::Reading::InBackground);
    // Nothing asked, and no key or choice taken, before the history is read.
    QVERIFY(!m_controller->history().isRead());
    QVERIFY(!m_widget->isEnabled());
    QCOMPARE(asked(), -1);
    // Laid out as with a note asked: the window is placed by these sizes before it is read.
    const auto vertical = m_controller->sizes(Qt::Vertical);
    const auto horizontal = m_controller->sizes(Qt::Horizontal);
    play(60);
    QVERIFY(session().round().asked().isEmpty());
    QTRY_VERIFY(m_controller->history().isRead());
    QVERIFY(m_widget->isEnabled());
    QVERIFY(asked() > 0);
    QCOMPARE(m_controller->sizes(Qt::Vertical), vertical);
    QCOMPARE(m_controller->sizes(Qt::Horizontal), horizontal);
    QCOMPARE(m_controller->history().answers().size(), choices.questions().size());
    // Then the drill draws as it would have with the history read at once: from its boxes.
    QList<int> readInTheBackground;
    firstNotes(readInTheBackground);
    QCOMPARE(readInTheBackground, readAtOnce);
}

void TestPracticeWidget::aHistoryLockedAsItIsReadIsSaidThenTheDrillGoesOn()
{
    PracticeHistory(m_historyPath).record({1, {60}, 60, true, 1, 900});
    {
        // Another program holds the file for itself while the window opens.
        HistoryHolder holder(m_historyPath, HistoryHolder::Hold::Everything);
        QVERIFY(holder.held);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("in use by another program"));
        PracticeHistory::Timing timing;
        timing.readBusyMs = 1500;
        m_widget = make(11, PracticeHistory::Reading::InBackground, timing);
        // While the reading waits for the lock, the drill says why nothing is asked yet.
        QTRY_COMPARE(labelDescribed(*m_widget, "Feedback")->text(),
                     QStringLiteral("Reading your practice history..."));
        QCOMPARE(asked(), -1);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->history().isRead(), 5000);
    }
    QLabel *problem = labelDescribed(*m_widget, "History");
    QVERIFY(problem->text().contains("in use by another program"));
    QTRY_VERIFY(asked() > 0);
    play(asked());
    QCOMPARE(score().left(12), QStringLiteral("1 of 1 right"));
}

void TestPracticeWidget::aHistoryThatCannotBeKeptIsSaidOnceAndTheDrillGoesOn()
{
    QVERIFY(QDir().mkpath(m_historyPath)); // a folder where the file belongs
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("there is a folder"));
    m_widget = make();
    QLabel *problem = labelDescribed(*m_widget, "History");
    QVERIFY(problem->isVisibleTo(m_widget.get()));
    QVERIFY(problem->text().contains("will not be kept"));
    QCOMPARE(problem->accessibleName(), problem->text());
    play(asked());
    QCOMPARE(score().left(12), QStringLiteral("1 of 1 right"));
    QVERIFY(QFileInfo(m_historyPath).isDir());
}

void TestPracticeWidget::progressShowsWhatWasAnswered()
{
    m_widget = make();
    const int first = asked();
    play(first == 60 ? 62 : 60);
    play(first);
    QTRY_COMPARE(m_controller->history().keptCount(), 2);
    auto *tabs = m_widget->findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    QLabel *summary = labelDescribed(*m_widget, "Progress");
    QVERIFY2(summary->text().contains("Right at the first key: 0 of 1 note asked (0%)."),
             qPrintable(summary->text()));
    auto *keyboard = m_widget->findChild<ProgressKeyboard *>();
    QCOMPARE(keyboard->accessibleName(), QStringLiteral("Progress by key"));
    auto *chart = m_widget->findChild<ProgressChart *>();
    QVERIFY(!chart->accessibleDescription().contains("No notes"));
    // Every place of the range on the staff, the one answered coloured apart.
    GrandStaffView *staff = nullptr;
    for (GrandStaffView *view : m_widget->findChildren<GrandStaffView *>()) {
        if (view->accessibleName() == QStringLiteral("Progress by place on the staff"))
            staff = view;
    }
    QVERIFY(staff);
    QCOMPARE(staff->notes().size(), 19 + 19);
    QSet<QRgb> colours;
    for (const StaffNote &note : staff->notes())
        colours << note.colour.rgb();
    QCOMPARE(colours.size(), 2);
}

void TestPracticeWidget::aLockMidSessionIsSaidAtOnceAndNothingUnkeptCounted()
{
    m_widget = make();
    play(asked());
    QTRY_COMPARE(m_controller->history().keptCount(), 1);
    QLabel *notice = labelDescribed(*m_widget, "Answers not kept");
    QVERIFY(!notice->isVisibleTo(m_widget.get()));
    {
        // Another program holds the history's write lock.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        db.setDatabaseName(m_historyPath);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
        QTRY_COMPARE(session().round().asked().size(), 2);
        play(asked());
        QTRY_VERIFY(notice->isVisibleTo(m_widget.get()));
        QCOMPARE(notice->text(),
                 QStringLiteral("Your practice history is in use by another program. 1 answer "
                                "is not kept yet; Solvario keeps trying while it is open."));
        QCOMPARE(notice->accessibleName(), notice->text());
        // The round counts the answer; the history, which has not kept it, does not.
        QCOMPARE(score().left(12), QStringLiteral("2 of 2 right"));
        m_widget->findChild<QTabWidget *>()->setCurrentIndex(1);
        const QString progress = labelDescribed(*m_widget, "Progress")->text();
        QVERIFY2(progress.startsWith(QStringLiteral("Right at the first key: 1 of 1 note asked")), qPrintable(progress));
        QVERIFY2(progress.endsWith(
                     QStringLiteral("1 answer of this session is not kept, and not counted here.")),
                 qPrintable(progress));
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase("holder");
    QTRY_VERIFY(!notice->isVisibleTo(m_widget.get()));
    QCOMPARE(m_controller->history().keptCount(), 2);
    QVERIFY(
        labelDescribed(*m_widget, "Progress")->text().contains(QStringLiteral(" of 2 notes asked")));
}

void TestPracticeWidget::theSummaryNamesEveryNoteMissed()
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
void TestPracticeWidget::theChoicesAndOtherWindowsAreNotTheFirstNotesTime()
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

QTEST_MAIN(TestPracticeWidget)
#include "tst_practicewidget.moc"
