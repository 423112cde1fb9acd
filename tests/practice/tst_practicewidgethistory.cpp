// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/progresspictures.h"
#include "tests/practice/practicewidgetfixture.h"
#include "tests/support/historyholder.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

// The practice widget over its history: the notes found hard before asked more often, a
// history read in the background, locked, or that cannot be kept, what Progress shows of the
// answers, and a lock taken in the middle of a session.
class TestPracticeWidgetHistory : public PracticeWidgetFixture
{
    Q_OBJECT

private slots:
    void notesFoundHardComeBackMoreOften();
    void aHistoryReadInTheBackgroundHoldsTheDrillBackUntilRead();
    void aHistoryLockedAsItIsReadIsSaidThenTheDrillGoesOn();
    void aHistoryThatCannotBeKeptIsSaidOnceAndTheDrillGoesOn();
    void progressShowsWhatWasAnswered();
    void aLockMidSessionIsSaidAtOnceAndNothingUnkeptCounted();
};

void TestPracticeWidgetHistory::notesFoundHardComeBackMoreOften()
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

void TestPracticeWidgetHistory::aHistoryReadInTheBackgroundHoldsTheDrillBackUntilRead()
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

void TestPracticeWidgetHistory::aHistoryLockedAsItIsReadIsSaidThenTheDrillGoesOn()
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

void TestPracticeWidgetHistory::aHistoryThatCannotBeKeptIsSaidOnceAndTheDrillGoesOn()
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

void TestPracticeWidgetHistory::progressShowsWhatWasAnswered()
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

void TestPracticeWidgetHistory::aLockMidSessionIsSaidAtOnceAndNothingUnkeptCounted()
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

QTEST_MAIN(TestPracticeWidgetHistory)
#include "tst_practicewidgethistory.moc"
