// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/music/keyboard/keyboardtesting.h"

#include <memory>

// The keyboard played with the mouse and the computer keyboard, in a window with a second
// widget to take the focus away.

class TestKeyboardInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressPlaysTheKeyUnderTheCursor_data();
    void pressPlaysTheKeyUnderTheCursor();
    void onlyARealLeftPressPlays_data();
    void onlyARealLeftPressPlays();
    void dragPlaysEveryKeyCrossed_data();
    void dragPlaysEveryKeyCrossed();
    void leavingEndsTheNote_data();
    void leavingEndsTheNote();
    void releaseEndsThePressedNoteNotTheOneUnderTheCursor();
    void computerKeyPlays_data();
    void computerKeyPlays();
    void severalKeysSoundTogether();
    void autoRepeatIsIgnored_data();
    void autoRepeatIsIgnored();
    void focusLossReleasesEverything_data();
    void focusLossReleasesEverything();
    void noNoteIsLeftSounding_data();
    void noNoteIsLeftSounding();

private:
    // Plays a list of steps written as words, so that a data row can describe a whole sequence of
    // input.
    void run(const QStringList &script);

    // Owns the window with both widgets. The two plain pointers below are borrowed from it and
    // hold good from init() to cleanup().
    std::unique_ptr<PlayingWindow> m_play;
    KeyboardControl *m_keyboard = nullptr;
    QLineEdit *m_other = nullptr;
    // Records what the keyboard plays as text, "+60" when a note starts and "-60" when it ends, in
    // the order in which it happens.
    std::unique_ptr<NoteLog> m_log;
};

void TestKeyboardInput::init()
{
    m_play = std::make_unique<PlayingWindow>();
    QVERIFY(m_play->open());
    m_keyboard = m_play->keyboard;
    m_other = m_play->other;
    m_log = std::make_unique<NoteLog>(*m_keyboard);
}

void TestKeyboardInput::cleanup()
{
    // The log was built on the keyboard, so it goes first, while the keyboard still exists. The
    // window then takes both widgets with it, and the next init() sets the borrowed pointers anew.
    m_log.reset();
    m_play.reset();
}

void TestKeyboardInput::pressPlaysTheKeyUnderTheCursor_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("description");
    QTest::newRow("front of a white key") << pointOn(64) << 64 << "E4, MIDI 64";
    QTest::newRow("black key") << pointOn(61) << 61 << "C sharp 4 or D flat 4, MIDI 61";
    QTest::newRow("top of D4 between blacks") << topOf(62) << 62 << "D4, MIDI 62";
    // At 1040 pixels for 52 white keys each is 20 wide, and C4, the 24th of them, covers x from
    // 460 to 479. At 477 the top of the key lies under C#4, but y = 80 is below the black keys, so
    // C4 must play.
    QTest::newRow("C4 front under C#4") << QPoint(477, 80) << 60 << "C4, MIDI 60";
    // This row and the next press the outermost pixels, which must still belong to the first and
    // the last key.
    QTest::newRow("lowest key, bottom-left") << QPoint(0, 99) << 21 << "A0, MIDI 21";
    QTest::newRow("highest key, top-right") << QPoint(1039, 0) << 108 << "C8, MIDI 108";
}

void TestKeyboardInput::pressPlaysTheKeyUnderTheCursor()
{
    QFETCH(QPoint, pos);
    QFETCH(int, note);
    QFETCH(QString, description);
    const QString on = QStringLiteral("+%1").arg(note), off = QStringLiteral("-%1").arg(note);

    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pos);
    QCOMPARE(m_log->events, QStringList{on});
    QCOMPARE(m_keyboard->currentNote(), note);
    QCOMPARE(m_keyboard->accessibleDescription(), description);

    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, pos);
    QCOMPARE(m_log->events, (QStringList{on, off}));
    // Letting go ends the sound but not the choice of key: the note played stays current.
    QCOMPARE(m_keyboard->currentNote(), note);
}

void TestKeyboardInput::onlyARealLeftPressPlays_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::MouseEventSource>("source");
    QTest::addColumn<bool>("plays");
    QTest::newRow("left, real mouse") << Qt::LeftButton << Qt::MouseEventNotSynthesized << true;
    QTest::newRow("right") << Qt::RightButton << Qt::MouseEventNotSynthesized << false;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::MouseEventNotSynthesized << false;
    QTest::newRow("left, from touch")
        << Qt::LeftButton << Qt::MouseEventSynthesizedBySystem << false;
    QTest::newRow("left, made by Qt") << Qt::LeftButton << Qt::MouseEventSynthesizedByQt << false;
}

void TestKeyboardInput::onlyARealLeftPressPlays()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::MouseEventSource, source);
    QFETCH(bool, plays);
    const QPointF pos = pointOn(64);
    const QPointF global = m_keyboard->mapToGlobal(pos);

    // The events are built by hand because QTest::mousePress has no way to set the source. A press
    // lists its own button among those held. The release below lists none, since Qt reports the
    // state after the change.
    QMouseEvent press(QEvent::MouseButtonPress, pos, pos, global, button, button, {}, source);
    QCoreApplication::sendEvent(m_keyboard, &press);
    QCOMPARE(m_log->events, plays ? QStringList{"+64"} : QStringList{});
    // A press that does not play must not move the current key either, which stays at C4 (60).
    QCOMPARE(m_keyboard->currentNote(), plays ? 64 : 60);

    QMouseEvent release(QEvent::MouseButtonRelease, pos, pos, global, button, {}, {}, source);
    QCoreApplication::sendEvent(m_keyboard, &release);
    QCOMPARE(m_log->events, plays ? (QStringList{"+64", "-64"}) : QStringList{});
}

void TestKeyboardInput::dragPlaysEveryKeyCrossed_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QStringList>("events");
    // The lists stop at the last note's start, because the button is still down when they are
    // compared.
    QTest::newRow("key by key along the front")
        << pointOn(60) << QList{pointOn(62), pointOn(64), pointOn(65)}
        << QStringList{"+60", "-60", "+62", "-62", "+64", "-64", "+65"};
    // A single move event can jump over keys. Those in between must sound in order, and along the
    // top that includes the black ones, so C4 to E4 passes 61, 62 and 63.
    QTest::newRow("one fast move along the top")
        << topOf(60) << QList{topOf(64)}
        << QStringList{"+60", "-60", "+61", "-61", "+62", "-62", "+63", "-63", "+64"};
    // Along the front there are only white keys: from C5 (72) down to G4 (67) the drag passes 71
    // and 69 and leaves out 70 and 68.
    QTest::newRow("down the front") << pointOn(72) << QList{pointOn(67)}
                                    << QStringList{"+72", "-72", "+71", "-71", "+69", "-69", "+67"};
    QTest::newRow("there and back") << pointOn(60) << QList{pointOn(62), pointOn(60)}
                                    << QStringList{"+60", "-60", "+62", "-62", "+60"};
    QTest::newRow("within one key")
        << pointOn(60) << QList{pointOn(60) + QPoint(3, -5)} << QStringList{"+60"};
    // Leaving over the top ends the note. Coming back with the button still down starts it again
    // without a new press.
    QTest::newRow("out over the top and back")
        << pointOn(64) << QList{QPoint(pointOn(64).x(), -10), pointOn(64)}
        << QStringList{"+64", "-64", "+64"};
}

void TestKeyboardInput::dragPlaysEveryKeyCrossed()
{
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QStringList, events);

    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, press);
    for (const QPoint &pos : moves)
        dragTo(*m_keyboard, pos);
    QCOMPARE(m_log->events, events);

    // The last key played stays current after the button comes up, and only it ends then.
    const QString last = events.last().mid(1);
    // Cutting the sign from the last entry gives the note that still sounds, "+65" giving "65".
    // Its end is the one event the release may add.
    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, moves.last());
    QCOMPARE(m_log->events, events + QStringList{"-" + last});
    QCOMPARE(m_keyboard->currentNote(), last.toInt());
}

void TestKeyboardInput::leavingEndsTheNote_data()
{
    // A null exit point means the pointer left without a move event being seen.
    QTest::addColumn<int>("note");
    QTest::addColumn<QPoint>("exit");
    // The four exits lie on the first pixel outside each edge: -1 at the top and left, the full
    // height or width at the bottom and right.
    QTest::newRow("up off the top") << 64 << QPoint(pointOn(64).x(), -1);
    QTest::newRow("down off the bottom") << 64 << QPoint(pointOn(64).x(), TestSize.height());
    QTest::newRow("off the left end") << 21 << QPoint(-1, 90);
    QTest::newRow("off the right end") << 108 << QPoint(TestSize.width(), 90);
    // QPoint() is (0, 0), which isNull() reports as null. That position therefore cannot serve as
    // a real exit in this table.
    QTest::newRow("leave event only") << 64 << QPoint();
}

void TestKeyboardInput::leavingEndsTheNote()
{
    QFETCH(int, note);
    QFETCH(QPoint, exit);
    const QStringList played{QStringLiteral("+%1").arg(note), QStringLiteral("-%1").arg(note)};

    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pointOn(note));
    if (exit.isNull()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_keyboard, &leave);
    } else {
        dragTo(*m_keyboard, exit);
    }
    QCOMPARE(m_log->events, played);

    // The note ended when the pointer left, so the release that follows must not end it a second
    // time. Without an exit point, a spot outside the keyboard is used.
    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, exit.isNull() ? QPoint(-5, -5) : exit);
    QCOMPARE(m_log->events, played);
    QCOMPARE(m_keyboard->currentNote(), note);
}

// The keyboard has to remember which note the press started. Looking up the key at the release
// position would send "-67" and leave C4 sounding.
void TestKeyboardInput::releaseEndsThePressedNoteNotTheOneUnderTheCursor()
{
    // No move in between: the release lands on another key, but the pressed one must end.
    QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pointOn(60));
    QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, pointOn(67));
    QCOMPARE(m_log->events, (QStringList{"+60", "-60"}));
}

void TestKeyboardInput::computerKeyPlays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("note");
    // Z starts the lower row at C3 (48) and Q the upper one at C4 (60). Shift makes no difference
    // to the note, while Ctrl and Alt leave the key to shortcuts and menus.
    QTest::newRow("Z, lowest") << int(Qt::Key_Z) << Qt::KeyboardModifiers() << 48;
    QTest::newRow("S, black") << int(Qt::Key_S) << Qt::KeyboardModifiers() << 49;
    QTest::newRow("Q, middle C") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << 60;
    QTest::newRow("2, black") << int(Qt::Key_2) << Qt::KeyboardModifiers() << 61;
    QTest::newRow("P, highest") << int(Qt::Key_P) << Qt::KeyboardModifiers() << 76;
    QTest::newRow("with Shift") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 64;
    // A note of -1 means that the key must play nothing.
    QTest::newRow("A, not mapped") << int(Qt::Key_A) << Qt::KeyboardModifiers() << -1;
    QTest::newRow("Ctrl+Q, a shortcut")
        << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    QTest::newRow("Alt+Z, a menu")
        << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
}

void TestKeyboardInput::computerKeyPlays()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, note);
    const QStringList on = note < 0 ? QStringList{} : QStringList{QStringLiteral("+%1").arg(note)};

    QTest::keyPress(m_keyboard, Qt::Key(key), modifiers);
    QCOMPARE(m_log->events, on);
    // With nothing played, the current key is still the C4 the keyboard starts with.
    QCOMPARE(m_keyboard->currentNote(), note < 0 ? 60 : note);

    QTest::keyRelease(m_keyboard, Qt::Key(key), modifiers);
    // A played key logs a start and an end, so one entry becomes two. For a key that plays
    // nothing, zero stays zero, and its release is ignored as well.
    QCOMPARE(m_log->events.size(), on.size() * 2);
    QVERIFY(m_log->balanced());
}

void TestKeyboardInput::severalKeysSoundTogether()
{
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_X, Qt::Key_C})
        QTest::keyPress(m_keyboard, key);
    // Released in another order than pressed, so each key must end its own note and not simply the
    // latest. The current note is that of the last press, E3 (52), whatever the order of release.
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Z, Qt::Key_C})
        QTest::keyRelease(m_keyboard, key);
    QCOMPARE(m_log->events, (QStringList{"+48", "+50", "+52", "-50", "-48", "-52"}));
    QCOMPARE(m_keyboard->currentNote(), 52);
}

void TestKeyboardInput::autoRepeatIsIgnored_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << int(Qt::Key_Q);
    QTest::newRow("digit") << int(Qt::Key_2);
}

void TestKeyboardInput::autoRepeatIsIgnored()
{
    QFETCH(int, key);
    NoteLog log(*m_keyboard);

    // sendKey is used here because QTest::keyPress cannot mark an event as auto-repeat.
    sendKey(*m_keyboard, QEvent::KeyPress, key);
    // A held key repeats as release/press pairs marked as auto-repeat.
    for (int i = 0; i < 3; ++i) {
        sendKey(*m_keyboard, QEvent::KeyRelease, key, true);
        sendKey(*m_keyboard, QEvent::KeyPress, key, true);
    }
    // Seven key events have gone in by now, the real press and three release and press pairs, and
    // just the first may count.
    QCOMPARE(log.events.size(), 1);
    QVERIFY(log.events.first().startsWith(u'+'));

    sendKey(*m_keyboard, QEvent::KeyRelease, key);
    QCOMPARE(log.events.size(), 2);
    // Comparing what follows the sign shows that the same note ended, without the table having to
    // name it.
    QCOMPARE(log.events.last(), QStringLiteral("-") + log.events.first().mid(1));
}

void TestKeyboardInput::focusLossReleasesEverything_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("mouse held") << true << QList<int>{};
    QTest::newRow("two keys held") << false << QList<int>{Qt::Key_Z, Qt::Key_E};
    QTest::newRow("mouse and a key held") << true << QList<int>{Qt::Key_5};
}

void TestKeyboardInput::focusLossReleasesEverything()
{
    QFETCH(bool, mouse);
    QFETCH(QList<int>, keys);
    if (mouse)
        QTest::mousePress(m_keyboard, Qt::LeftButton, {}, pointOn(60));
    for (int key : keys)
        QTest::keyPress(m_keyboard, Qt::Key(key));
    // Checks the starting point: each thing held has begun exactly one note. The counts below rest
    // on this, as focus loss should then add one end for each start.
    const qsizetype held = m_log->events.size();
    QCOMPARE(held, keys.size() + (mouse ? 1 : 0));

    // The second widget of the window takes the focus, as happens when a user clicks into another
    // field while notes are held.
    m_other->setFocus();
    QVERIFY(!m_keyboard->hasFocus());
    QCOMPARE(m_log->events.size(), 2 * held);
    QVERIFY(m_log->balanced());

    // What was released already must not end a second time when the button or keys come up.
    if (mouse)
        QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, pointOn(60));
    for (int key : keys)
        QTest::keyRelease(m_keyboard, Qt::Key(key));
    QCOMPARE(m_log->events.size(), 2 * held);
}

void TestKeyboardInput::noNoteIsLeftSounding_data()
{
    // press, drag and release take a note number, or "out" for a point off the keyboard. "key Q"
    // and "key up Q" work a computer key, "blur" moves the focus to the other widget and "hide"
    // hides the keyboard.
    QTest::addColumn<QStringList>("script");
    QTest::newRow("drag, release over another key")
        << QStringList{"press 60", "drag 64", "release 67"};
    QTest::newRow("drag out, release outside")
        << QStringList{"press 64", "drag out", "release out"};
    // Ctrl+Q plays nothing when pressed, but Q was pressed without Ctrl. Its release must end the
    // note even though Ctrl is down by then.
    QTest::newRow("key up with Ctrl pressed meanwhile") << QStringList{"key Q", "key up Ctrl Q"};
    // The mouse and Q both hold C4 (60) here. Whichever way the keyboard shares the note between
    // them, starts and ends must match once both have let go.
    QTest::newRow("mouse and key on one note")
        << QStringList{"press 60", "key Q", "release 60", "key up Q"};
    QTest::newRow("key, then mouse on it, focus lost") << QStringList{"key Q", "press 60", "blur"};
    // No release follows in this row or the one before it, so losing the focus or being hidden
    // must end the notes by itself.
    QTest::newRow("hidden while playing") << QStringList{"press 60", "key E", "hide"};
    // The second press comes while the first note still sounds, and the one release is for E4. C4
    // must therefore have ended by other means.
    QTest::newRow("second press before release")
        << QStringList{"press 60", "press 64", "release 64"};
}

void TestKeyboardInput::noNoteIsLeftSounding()
{
    QFETCH(QStringList, script);
    run(script);
    // A script that plays nothing would leave no note sounding either, so an empty log must not
    // count as success.
    QVERIFY(!m_log->events.isEmpty());
    QVERIFY2(m_log->balanced(), qPrintable(m_log->events.join(u' ')));
}

void TestKeyboardInput::run(const QStringList &script)
{
    // Turns the word after press, drag or release into a position: "64" becomes the point on E4,
    // and "out" a point above and to the left of the keyboard.
    const auto where = [](const QString &word) {
        return word == "out" ? QPoint(-20, -20) : pointOn(word.toInt());
    };
    for (const QString &step : script) {
        const QStringList words = step.split(u' ');
        // "key up" has to be tested before "key", since both steps have "key" as their first word.
        // The computer key is the last word, so "key up Ctrl Q" releases Q with Ctrl held. A
        // misspelt step fails the test instead of being passed over.
        if (words[0] == "press")
            QTest::mousePress(m_keyboard, Qt::LeftButton, {}, where(words[1]));
        else if (words[0] == "drag")
            dragTo(*m_keyboard, where(words[1]));
        else if (words[0] == "release")
            QTest::mouseRelease(m_keyboard, Qt::LeftButton, {}, where(words[1]));
        else if (step.startsWith("key up"))
            sendKey(*m_keyboard, QEvent::KeyRelease, QKeySequence(words.last())[0].key(), false,
                    words.contains("Ctrl") ? Qt::ControlModifier : Qt::NoModifier);
        else if (words[0] == "key")
            sendKey(*m_keyboard, QEvent::KeyPress, QKeySequence(words.last())[0].key());
        else if (step == "blur")
            m_other->setFocus();
        else if (step == "hide")
            m_keyboard->hide();
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

QTEST_MAIN(TestKeyboardInput)
#include "tst_keyboardinput.moc"
