// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dispatchids.h"
#include "controls/keyboardadapter.h"
#include "runtime/forms/runtimeerror.h"
#include "tests/music/keyboard/keyboardtesting.h"

#include <memory>

using Call = HostedControl::Call;
// Lets a Call be stored in a QVariant, which is how Qt Test carries the "call" column from the
// data table to QFETCH.
Q_DECLARE_METATYPE(HostedControl::Call)

// The piano as its host reaches it: by dispatch identifier, with the runtime's errors.
class TestKeyboardAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, so a mark or note left by one row
    // can't reach the next.
    void init();
    void cleanup();

    void dispatch_data();
    void dispatch();

private:
    std::unique_ptr<KeyboardControl> m_keyboard;
};

void TestKeyboardAdapter::init()
{
    m_keyboard = std::make_unique<KeyboardControl>();
    m_keyboard->resize(TestSize);
    m_keyboard->show();
    // If the window isn't exposed in time this fails, and Qt Test skips the body of that row.
    QVERIFY(QTest::qWaitForWindowExposed(m_keyboard.get()));
}

void TestKeyboardAdapter::cleanup()
{
    m_keyboard.reset();
}

void TestKeyboardAdapter::dispatch_data()
{
    QTest::addColumn<qint32>("dispid");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<int>("error"); // 0: none
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<bool>("markAfter");

    const qint32 note = DispatchId::CurrentNote;
    const qint32 show = DispatchId::ShowMiddleC;
    const qint32 hide = DispatchId::HideMiddleC;
    const QVariantList none;
    // Qt Test checks a streamed value's type against its column, so error numbers go in as plain
    // int.
    const int notSupported = RuntimeError::NotSupported;
    const int badCall = RuntimeError::InvalidProcedureCall;
    QTest::newRow("CurrentNote") << note << Call::PropertyGet << none << false << 0 << QVariant(64)
                                 << false;
    QTest::newRow("ShowMiddleC") << show << Call::Method << none << false << 0 << QVariant()
                                 << true;
    QTest::newRow("HideMiddleC") << hide << Call::Method << none << true << 0 << QVariant()
                                 << false;
    // The expected results follow two steps: an identifier or kind of call that isn't answered
    // gives NotSupported, while the right kind with the wrong number of arguments gives
    // InvalidProcedureCall.
    QTest::newRow("unknown id") << qint32(0x68030001) << Call::PropertyGet << none << false
                                << notSupported << QVariant() << false;
    // The mark is already on here, so the row also shows that a refused call doesn't clear it.
    QTest::newRow("id 0") << qint32(0) << Call::Method << none << true << notSupported << QVariant()
                          << true;
    QTest::newRow("CurrentNote called")
        << note << Call::Method << none << false << notSupported << QVariant() << false;
    QTest::newRow("CurrentNote set") << note << Call::PropertyPut << QVariantList{61} << false
                                     << notSupported << QVariant() << false;
    QTest::newRow("ShowMiddleC read")
        << show << Call::PropertyGet << none << false << notSupported << QVariant() << false;
    QTest::newRow("HideMiddleC set") << hide << Call::PropertyPut << QVariantList{true} << true
                                     << notSupported << QVariant() << true;
    QTest::newRow("CurrentNote with an argument")
        << note << Call::PropertyGet << QVariantList{1} << false << badCall << QVariant() << false;
    QTest::newRow("ShowMiddleC with an argument")
        << show << Call::Method << QVariantList{true} << false << badCall << QVariant() << false;
    QTest::newRow("HideMiddleC with two arguments")
        << hide << Call::Method << QVariantList{1, 2} << true << badCall << QVariant() << true;
}

void TestKeyboardAdapter::dispatch()
{
    QFETCH(qint32, dispid);
    QFETCH(Call, call);
    QFETCH(QVariantList, args);
    QFETCH(bool, markBefore);
    QFETCH(int, error);
    QFETCH(QVariant, result);
    QFETCH(bool, markAfter);

    // Something other than the starting note, so CurrentNote is seen to follow play.
    QTest::keyClick(m_keyboard.get(), Qt::Key_E);
    // Set on the control itself, so the starting state doesn't depend on the dispatch being
    // tested.
    if (markBefore)
        m_keyboard->showMiddleC();

    KeyboardAdapter control(m_keyboard.get());
    int raised = 0;
    QVariant answer;
    // Only a RuntimeError is turned into a number. When one is thrown, answer keeps its invalid
    // QVariant, which is why the error rows expect QVariant().
    try {
        answer = control.dispatch(dispid, call, args);
    } catch (const RuntimeError &e) {
        raised = e.number();
    }
    QCOMPARE(raised, error);
    QCOMPARE(answer, result);
    // QVariant compares numbers by value across types, so 64 held as a 64-bit integer would pass
    // the check above. This one also requires the int type the row names.
    QCOMPARE(answer.typeId(), result.typeId());
    QCOMPARE(m_keyboard->middleCShown(), markAfter);
    // Assistive technology hears of the mark along with the current key.
    const QString description = m_keyboard->accessibleDescription();
    QCOMPARE(description.startsWith(QStringLiteral("Middle C marked; ")), markAfter);
    // The note played at the start must survive every row: "CurrentNote set" passes 61, yet the
    // description still ends with 64.
    QVERIFY(description.endsWith(QStringLiteral("E4, MIDI 64")));
}

QTEST_MAIN(TestKeyboardAdapter)
#include "tst_keyboardadapter.moc"
