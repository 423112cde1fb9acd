#include "controls/practicepiano.h"
#include "music/keyboard/keyboardcontrol.h"

#include <QTest>
#include <memory>

// The real piano as the practice drill plays it: the drill's keys sound and are heard like any
// other, its hint is a coloured key, and nothing it did outlives it.
class TestPracticePiano : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyNoteThatStartsIsHeard();
    void drillKeysPlayAndLetGo();
    void hintColoursOneKey();
    void goingLetsGoOfKeysAndHint();

private:
    std::unique_ptr<KeyboardControl> m_keyboard;
    std::unique_ptr<KeyboardPracticePiano> m_piano;
    QList<int> m_heard;
};

void TestPracticePiano::init()
{
    m_heard.clear();
    m_keyboard = std::make_unique<KeyboardControl>();
    m_piano = std::make_unique<KeyboardPracticePiano>(m_keyboard.get(),
                                                      [this](int note) { m_heard << note; });
}

void TestPracticePiano::cleanup()
{
    m_piano.reset();
    m_keyboard.reset();
}

void TestPracticePiano::everyNoteThatStartsIsHeard()
{
    m_keyboard->pressNote({KeyHolder::Midi, 1}, 64);
    m_keyboard->pressNote({KeyHolder::Mouse, 0}, 64); // already sounding: not a new note
    m_keyboard->pressNote({KeyHolder::Mouse, 0}, 67);
    QCOMPARE(m_heard, (QList<int>{64, 67}));
}

void TestPracticePiano::drillKeysPlayAndLetGo()
{
    m_piano->pressKey(25, 61);
    QVERIFY(m_keyboard->isHeld(61));
    QCOMPARE(m_keyboard->currentNote(), 61);
    QCOMPARE(m_heard, QList<int>{61});
    // The piano's own computer key with the same code is another holder.
    m_keyboard->pressNote({KeyHolder::ComputerKey, 25}, 61);
    m_piano->releaseKey(25);
    QVERIFY(m_keyboard->isHeld(61));
    m_keyboard->releaseNote({KeyHolder::ComputerKey, 25});
    QVERIFY(!m_keyboard->isHeld(61));
}

void TestPracticePiano::hintColoursOneKey()
{
    const QColor green(0x2e, 0x9d, 0x4a);
    m_piano->showHint(62, green);
    QCOMPARE(m_keyboard->keyColours(), (QHash<int, QColor>{{62, green}}));
    m_piano->showHint(65, green);
    QCOMPARE(m_keyboard->keyColours(), (QHash<int, QColor>{{65, green}}));
    m_piano->hideHint();
    QVERIFY(m_keyboard->keyColours().isEmpty());
}

void TestPracticePiano::goingLetsGoOfKeysAndHint()
{
    m_piano->pressKey(25, 61);
    m_piano->pressKey(26, 63);
    m_piano->showHint(62, Qt::green);
    m_piano.reset();
    QVERIFY(!m_keyboard->isHeld(61));
    QVERIFY(!m_keyboard->isHeld(63));
    QVERIFY(m_keyboard->keyColours().isEmpty());
    // And the keyboard no longer reports to it.
    m_keyboard->pressNote({KeyHolder::Midi, 1}, 70);
    QCOMPARE(m_heard, (QList<int>{61, 63}));
}

QTEST_MAIN(TestPracticePiano)
#include "tst_practicepiano.moc"
