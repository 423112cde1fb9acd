// SPDX-License-Identifier: GPL-3.0-or-later
// What is known about a part loading in the background, and which news is told.
#include "music/modules/loadstate.h"

#include <QTest>

// Plays a row of events into a fresh LoadState and checks which of them counted as news, then the
// state and status left at the end. The word "begin" calls begin(); any other word calls finish(),
// which succeeds for "ready" alone and takes the word itself as its text. News is what the two
// calls return, so repeating what is already known must give false.
class tst_LoadState : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeIsToldOnce_data();
    void eachChangeIsToldOnce();
};

void tst_LoadState::eachChangeIsToldOnce_data()
{
    // begin; ready; silent and gone: unavailable, for two reasons. Separated by spaces.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("told"); // the events that were news, as 1 or 0 each
    QTest::addColumn<QString>("status");

    QTest::newRow("nothing yet") << "" << int(LoadState::NotStarted) << ""
                                 << "";
    QTest::newRow("loading") << "begin" << int(LoadState::Loading) << "1"
                             << "";
    QTest::newRow("loaded") << "begin ready" << int(LoadState::Ready) << "11"
                            << "ready";
    QTest::newRow("cannot load") << "begin silent" << int(LoadState::Unavailable) << "11"
                                 << "silent";
    QTest::newRow("begins once") << "begin begin ready" << int(LoadState::Ready) << "101"
                                 << "ready";
    // finish() before begin() changes nothing, so the later begin() still counts as the first:
    // 001.
    QTest::newRow("news before it began is none")
        << "ready silent begin" << int(LoadState::Loading) << "001"
        << "";
    QTest::newRow("ready twice is told once")
        << "begin ready ready" << int(LoadState::Ready) << "110"
        << "ready";
    QTest::newRow("ready, then gone")
        << "begin ready silent" << int(LoadState::Unavailable) << "111"
        << "silent";
    // The last begin is refused too: once begun, a part that became unavailable does not go back
    // to loading. Only a finish moves it on, as in the row "unavailable, then back".
    QTest::newRow("unavailable for one reason is said once")
        << "begin silent silent begin" << int(LoadState::Unavailable) << "1100"
        << "silent";
    // The state stays the same from silent to gone, but the text differs, and that makes it news;
    // the second gone repeats both and is not.
    QTest::newRow("unavailable for another reason is news")
        << "begin silent gone gone" << int(LoadState::Unavailable) << "1110"
        << "gone";
    QTest::newRow("unavailable, then back")
        << "begin silent ready" << int(LoadState::Ready) << "111"
        << "ready";
    QTest::newRow("back, and gone again")
        << "begin ready silent ready silent" << int(LoadState::Unavailable) << "11111"
        << "silent";
}

void tst_LoadState::eachChangeIsToldOnce()
{
    QFETCH(QString, events);
    QFETCH(int, state);
    QFETCH(QString, told);
    QFETCH(QString, status);

    LoadState load;
    QString news;
    // Skipping empty parts matters for the row with no events: an empty string would otherwise
    // split into one empty word and reach finish().
    for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
        bool changed = false;
        if (event == u"begin")
            changed = load.begin();
        else
            changed = load.finish(event == u"ready", event);
        news += changed ? u'1' : u'0';
    }
    QCOMPARE(int(load.state()), state);
    QCOMPARE(news, told);
    QCOMPARE(load.isReady(), state == LoadState::Ready);
    QCOMPARE(load.status(), status);
}

QTEST_GUILESS_MAIN(tst_LoadState)
#include "tst_loadstate.moc"
