// What is known about a part loading in the background, and which news is told.
#include "music/modules/loadstate.h"

#include <QTest>

class tst_LoadState : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeIsToldOnce_data();
    void eachChangeIsToldOnce();
};

void tst_LoadState::eachChangeIsToldOnce_data()
{
    QTest::addColumn<QString>("events"); // begin, ready, silent; separated by spaces
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("told"); // the events that were news, as 1 or 0 each

    QTest::newRow("nothing yet") << "" << int(LoadState::NotStarted) << "";
    QTest::newRow("loading") << "begin" << int(LoadState::Loading) << "1";
    QTest::newRow("loaded") << "begin ready" << int(LoadState::Ready) << "11";
    QTest::newRow("cannot load") << "begin silent" << int(LoadState::Unavailable) << "11";
    QTest::newRow("begins once") << "begin begin ready" << int(LoadState::Ready) << "101";
    QTest::newRow("news before it began is none")
        << "ready silent begin" << int(LoadState::Loading) << "001";
    QTest::newRow("ready twice is told once")
        << "begin ready ready" << int(LoadState::Ready) << "110";
    QTest::newRow("ready, then gone")
        << "begin ready silent" << int(LoadState::Unavailable) << "111";
    QTest::newRow("unavailable stays so, said once")
        << "begin silent silent ready begin" << int(LoadState::Unavailable) << "11000";
}

void tst_LoadState::eachChangeIsToldOnce()
{
    QFETCH(QString, events);
    QFETCH(int, state);
    QFETCH(QString, told);

    LoadState load;
    QString news;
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
    if (state == LoadState::Ready || state == LoadState::Unavailable)
        QCOMPARE(load.status(), QString(state == LoadState::Ready ? "ready" : "silent"));
}

QTEST_GUILESS_MAIN(tst_LoadState)
#include "tst_loadstate.moc"
