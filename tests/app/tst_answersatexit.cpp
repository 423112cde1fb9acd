// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/answersatexit.h"
#include "practice/practicemodule.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// Answers that wait, as the practice module counts them.
class Waiting : public PracticeWaiting
{
public:
    qsizetype count() const override { return n; }
    QString notice() const override
    {
        return n ? QStringLiteral("%1 practice answers are waiting to be written: another "
                                  "program holds the history.")
                       .arg(n)
                 : QString();
    }
    void setChanged(std::function<void()>) override {}

    qsizetype n = 0;
};

// The question, once it shows: its text, and then what `act` does with it. Looks for as long as
// what it returns lives.
std::unique_ptr<QTimer> whenAsked(QString &text, const std::function<void(QMessageBox *)> &act)
{
    auto look = std::make_unique<QTimer>();
    QObject::connect(look.get(), &QTimer::timeout, [look = look.get(), &text, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        look->stop();
        text = box->text();
        act(box);
    });
    look->start(20);
    return look;
}

} // namespace

// Exit with practice answers that wait to be written: a short wait, then a question naming how
// many, which the user answers, or which the answers' writing answers.
class TestAnswersAtExit : public QObject
{
    Q_OBJECT

private slots:
    void nothingWaitingQuitsAtOnce();
    void answersWrittenWhileWaitingQuitWithoutAsking();
    void theUserChoosesAtTheQuestion_data();
    void theUserChoosesAtTheQuestion();
    void answersWrittenWhileAskedQuit();
};

void TestAnswersAtExit::nothingWaitingQuitsAtOnce()
{
    Waiting waiting;
    QString asked;
    const auto look = whenAsked(asked, [](QMessageBox *box) { box->reject(); });
    QVERIFY(AnswersAtExit::mayQuit(nullptr, waiting, 5000));
    QTest::qWait(100);
    QVERIFY(asked.isEmpty());
}

void TestAnswersAtExit::answersWrittenWhileWaitingQuitWithoutAsking()
{
    Waiting waiting;
    waiting.n = 3;
    QTimer::singleShot(150, [&] { waiting.n = 0; });
    QString asked;
    const auto look = whenAsked(asked, [](QMessageBox *box) { box->reject(); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(AnswersAtExit::mayQuit(nullptr, waiting, 5000));
    QVERIFY(clock.elapsed() < 5000); // it quits as soon as they are written, not at the end
    QVERIFY(asked.isEmpty());
}

void TestAnswersAtExit::theUserChoosesAtTheQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("quits");
    QTest::newRow("quit and lose them") << "quitAndLose" << true;
    QTest::newRow("cancel, back to the program") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
}

void TestAnswersAtExit::theUserChoosesAtTheQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, quits);
    Waiting waiting;
    waiting.n = 8;
    QString asked;
    const auto look = whenAsked(asked, [button](QMessageBox *box) {
        if (button == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (button == "cancel")
            box->button(QMessageBox::Cancel)->click();
        else
            box->findChild<QPushButton *>(button)->click();
    });
    QCOMPARE(AnswersAtExit::mayQuit(nullptr, waiting, 100), quits);
    QCOMPARE(asked, QStringLiteral("8 practice answers are waiting to be written: another "
                                   "program holds the history."));
}

void TestAnswersAtExit::answersWrittenWhileAskedQuit()
{
    Waiting waiting;
    waiting.n = 2;
    QString asked;
    // Asked, nobody answers; the lock is let go.
    const auto look = whenAsked(asked, [&waiting](QMessageBox *) { waiting.n = 0; });
    QVERIFY(AnswersAtExit::mayQuit(nullptr, waiting, 100));
    QVERIFY(!asked.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestAnswersAtExit)
#include "tst_answersatexit.moc"
