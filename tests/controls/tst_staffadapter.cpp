// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dispatchids.h"
#include "controls/staffadapter.h"
#include "music/staff/staffcontrol.h"
#include "runtime/forms/runtimeerror.h"
#include "tests/music/staff/staffpicture.h"
#include "tests/support/paintcounter.h"

#include <QTest>

using Call = HostedControl::Call;
using StaffLayout::Clef;

// Lets a Call travel in a QVariant, as the "call" columns of the tables below need.
Q_DECLARE_METATYPE(HostedControl::Call)

namespace {

// Gives the upper-case name the property is expected to read back, whatever case was written.
QString clefText(Clef clef)
{
    return clef == Clef::Treble ? QStringLiteral("TREBLE") : QStringLiteral("BASS");
}

// Runs the call and returns the error number it raised, or 0.
int errorOf(StaffAdapter &host, qint32 dispid, Call call, const QVariantList &args)
{
    try {
        // The returned value is dropped; callers that need it use dispatch() directly.
        host.dispatch(dispid, call, args);
    } catch (const RuntimeError &error) {
        // Anything other than a RuntimeError passes through and fails the test as an unexpected
        // exception.
        return error.number();
    }
    return 0;
}

} // namespace

// The staff as its host reaches it: the clef by name, the note as a 16-bit number, and the
// runtime's errors for anything else.
class TestStaffAdapter : public QObject
{
    Q_OBJECT

private slots:
    void clefReadsAsItsName();
    void clefPropertySwitchesTheClef_data();
    void clefPropertySwitchesTheClef();
    void clefPropertyRejectsBadValues_data();
    void clefPropertyRejectsBadValues();
    void showNoteConvertsItsArgument_data();
    void showNoteConvertsItsArgument();
    void dispatchRejectsWhatTheStaffDoesNotAnswer_data();
    void dispatchRejectsWhatTheStaffDoesNotAnswer();
};

// The clef is never set here, so this also fixes treble as the clef a new staff starts with.
void TestStaffAdapter::clefReadsAsItsName()
{
    StaffControl staff;
    StaffAdapter host(&staff);
    QCOMPARE(host.dispatch(DispatchId::Clef, Call::PropertyGet, {}),
             QVariant(QStringLiteral("TREBLE")));
}

// Except in the last row, the initial clef is the opposite of the one written, so a write that did
// nothing would fail. The rows also show that upper and lower case are treated alike.
void TestStaffAdapter::clefPropertySwitchesTheClef_data()
{
    QTest::addColumn<Clef>("initial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("BASS") << Clef::Treble << "BASS" << Clef::Bass << "Bass staff";
    QTest::newRow("bass") << Clef::Treble << "bass" << Clef::Bass << "Bass staff";
    QTest::newRow("Bass") << Clef::Treble << "Bass" << Clef::Bass << "Bass staff";
    QTest::newRow("back to TREBLE") << Clef::Bass << "TREBLE" << Clef::Treble << "Treble staff";
    QTest::newRow("back to treble") << Clef::Bass << "treble" << Clef::Treble << "Treble staff";
    QTest::newRow("TREBLE again") << Clef::Treble << "TREBLE" << Clef::Treble << "Treble staff";
}

void TestStaffAdapter::clefPropertySwitchesTheClef()
{
    QFETCH(Clef, initial);
    QFETCH(QString, text);
    QFETCH(Clef, clef);
    QFETCH(QString, accessibleName);

    auto staff = makeStaff(initial);
    StaffAdapter host(staff.get());
    // Shown before the clef changes, so the description checked at the end has to follow the
    // switch and not just the latest showNote().
    staff->showNote(60);
    host.dispatch(DispatchId::Clef, Call::PropertyPut, {text});
    QCOMPARE(staff->clef(), clef);
    // Writing "bass" must read back as "BASS": the staff's clef decides the text, not the spelling
    // that was written.
    QCOMPARE(host.dispatch(DispatchId::Clef, Call::PropertyGet, {}), QVariant(clefText(clef)));
    QCOMPARE(staff->accessibleName(), accessibleName);
    // Middle C has its own ledger line on both staves, below treble and above bass.
    QVERIFY(staff->accessibleDescription().endsWith(clef == Clef::Treble ? "below the staff"
                                                                         : "above the staff"));
}

// Which error is expected depends on what is wrong: text that names no clef is
// InvalidPropertyValue, a value that isn't text is TypeMismatch, a wrong number of arguments is
// InvalidProcedureCall, and a method call is NotSupported.
void TestStaffAdapter::clefPropertyRejectsBadValues_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("error");

    const auto put = Call::PropertyPut;
    QTest::newRow("ALTO") << put << QVariantList{"ALTO"} << int(RuntimeError::InvalidPropertyValue);
    QTest::newRow("empty text") << put << QVariantList{""}
                                << int(RuntimeError::InvalidPropertyValue);
    // The name has to match as a whole: surrounding spaces aren't trimmed, and in the next row a
    // correct beginning isn't enough.
    QTest::newRow("padded BASS") << put << QVariantList{" BASS"}
                                 << int(RuntimeError::InvalidPropertyValue);
    QTest::newRow("BASSO") << put << QVariantList{"BASSO"}
                           << int(RuntimeError::InvalidPropertyValue);
    // The number isn't converted to the text "1" first; that would give InvalidPropertyValue
    // instead.
    QTest::newRow("number") << put << QVariantList{1} << int(RuntimeError::TypeMismatch);
    QTest::newRow("empty value") << put << QVariantList{QVariant()}
                                 << int(RuntimeError::TypeMismatch);
    QTest::newRow("no value") << put << QVariantList{} << int(RuntimeError::InvalidProcedureCall);
    QTest::newRow("two values") << put << QVariantList{"BASS", "BASS"}
                                << int(RuntimeError::InvalidProcedureCall);
    QTest::newRow("get with an argument")
        << Call::PropertyGet << QVariantList{"BASS"} << int(RuntimeError::InvalidProcedureCall);
    QTest::newRow("called as a method")
        << Call::Method << QVariantList{"BASS"} << int(RuntimeError::NotSupported);
}

void TestStaffAdapter::clefPropertyRejectsBadValues()
{
    QFETCH(Call, call);
    QFETCH(QVariantList, args);
    QFETCH(int, error);

    auto staff = makeStaff(Clef::Treble);
    StaffAdapter host(staff.get());
    PaintCounter counter;
    // The first paints must be over before the call, or they would be counted as if the rejected
    // value had caused them.
    QVERIFY(counter.showAndSettle(*staff));
    QCOMPARE(errorOf(host, DispatchId::Clef, call, args), error);
    QCOMPARE(staff->clef(), Clef::Treble);
    QCOMPARE(staff->accessibleName(), QStringLiteral("Treble staff"));
    // A widget's update() only queues a repaint, so pending events have to run before a count of
    // zero means anything.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
}

void TestStaffAdapter::showNoteConvertsItsArgument_data()
{
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<int>("note");

    QTest::newRow("integer") << QVariant(67) << 67;
    QTest::newRow("16-bit integer") << QVariant::fromValue(qint16(48)) << 48;
    QTest::newRow("text") << QVariant("67") << 67;
    // These two rows work as a pair. Rounding halves up would turn 66.5 into 67, and cutting off
    // the fraction would turn 67.5 into 67; only rounding to the even neighbour gives 66 and 68.
    QTest::newRow("half rounds to even, down") << QVariant(66.5) << 66;
    QTest::newRow("half rounds to even, up") << QVariant(67.5) << 68;
    // An empty value converts to a number here, although the clef property rejects it as a type
    // mismatch.
    QTest::newRow("empty value is 0") << QVariant() << 0;
    QTest::newRow("True is -1") << QVariant(true) << -1;
    // Both ends of the 16-bit range are accepted, though they lie far outside the MIDI notes 0 to
    // 127. One step further is an Overflow in the rejection table.
    QTest::newRow("lowest 16-bit") << QVariant(-32768) << -32768;
    QTest::newRow("highest 16-bit") << QVariant(32767) << 32767;
}

void TestStaffAdapter::showNoteConvertsItsArgument()
{
    QFETCH(QVariant, argument);
    QFETCH(int, note);

    auto staff = makeStaff(Clef::Treble);
    StaffAdapter host(staff.get());
    // A method call answers with an invalid QVariant, even when it succeeds.
    QCOMPARE(host.dispatch(DispatchId::ShowNote, Call::Method, {argument}), QVariant());
    QCOMPARE(staff->note(), std::optional<int>(note));
    // The description names the converted number, so 66.5 has to appear as "MIDI 66".
    QVERIFY(staff->accessibleDescription().contains(QStringLiteral("MIDI %1").arg(note)));
}

void TestStaffAdapter::dispatchRejectsWhatTheStaffDoesNotAnswer_data()
{
    QTest::addColumn<qint32>("dispid");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("error");

    const qint32 show = DispatchId::ShowNote;
    const int notSupported = RuntimeError::NotSupported;
    // clang-format off
    QTest::newRow("the keyboard's CurrentNote") << qint32(0x68030000) << Call::PropertyGet << QVariantList{} << notSupported;
    QTest::newRow("identifier 0") << qint32(0) << Call::Method << QVariantList{} << notSupported;
    QTest::newRow("ShowNote read") << show << Call::PropertyGet << QVariantList{} << notSupported;
    // The argument would be a valid note, so only the kind of call can be the reason for the
    // refusal.
    QTest::newRow("ShowNote written") << show << Call::PropertyPut << QVariantList{60} << notSupported;
    QTest::newRow("ShowNote without a note") << show << Call::Method << QVariantList{} << int(RuntimeError::InvalidProcedureCall);
    QTest::newRow("ShowNote with two notes") << show << Call::Method << QVariantList{60, 61} << int(RuntimeError::InvalidProcedureCall);
    QTest::newRow("ShowNote of a word") << show << Call::Method << QVariantList{"sixty"} << int(RuntimeError::TypeMismatch);
    // The inner list is wrapped in a QVariant to stay one argument. Without the wrapper the braces
    // could copy the list, and the call would simply receive the note 60.
    QTest::newRow("ShowNote of a list") << show << Call::Method << QVariantList{QVariant(QVariantList{60})} << int(RuntimeError::TypeMismatch);
    // The first value above the range; the next row has the first one below it.
    QTest::newRow("ShowNote 32768") << show << Call::Method << QVariantList{32768} << int(RuntimeError::Overflow);
    QTest::newRow("ShowNote -32769") << show << Call::Method << QVariantList{-32769} << int(RuntimeError::Overflow);
    // Text is converted before the range is checked, so digits that are too large give Overflow,
    // while a word gives TypeMismatch.
    QTest::newRow("ShowNote \"40000\"") << show << Call::Method << QVariantList{"40000"} << int(RuntimeError::Overflow);
    // Too large even for a 32-bit integer, so the range has to be checked before the value is
    // narrowed.
    QTest::newRow("ShowNote 1e10") << show << Call::Method << QVariantList{1e10} << int(RuntimeError::Overflow);
    // clang-format on
}

void TestStaffAdapter::dispatchRejectsWhatTheStaffDoesNotAnswer()
{
    QFETCH(qint32, dispid);
    QFETCH(Call, call);
    QFETCH(QVariantList, args);
    QFETCH(int, error);

    auto staff = makeStaff(Clef::Treble);
    StaffAdapter host(staff.get());
    PaintCounter counter;
    QVERIFY(counter.showAndSettle(*staff));
    QCOMPARE(errorOf(host, dispid, call, args), error);
    // A new staff shows no note, so an empty note proves the refused call didn't store a converted
    // or cut-off value.
    QVERIFY(!staff->note().has_value());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
}

QTEST_MAIN(TestStaffAdapter)
#include "tst_staffadapter.moc"
