// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/staffspelling.h"
#include "music/staff/staffcontrol.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using StaffLayout::Spelling;

// A window's staves write black keys as sharps or flats, as chosen from either staff's context
// menu; the choice is told to whoever keeps it.
class TestStaffSpelling : public QObject
{
    Q_OBJECT

private slots:
    void startsFromTheSpellingGiven_data();
    void startsFromTheSpellingGiven();
    void choosingOnOneStaffWritesBoth_data();
    void choosingOnOneStaffWritesBoth();
    void aStaffGoneLeavesTheOthersWorking();
    void otherWidgetsAreLeftAlone();
    void menuIsReachedFromTheKeyboard();
};

void TestStaffSpelling::startsFromTheSpellingGiven_data()
{
    QTest::addColumn<Spelling>("spelling");
    QTest::newRow("sharps") << Spelling::Sharp;
    QTest::newRow("flats") << Spelling::Flat;
}

void TestStaffSpelling::startsFromTheSpellingGiven()
{
    QFETCH(Spelling, spelling);
    StaffSpelling choice(spelling);
    StaffControl staff;
    choice.attach(&staff);
    QCOMPARE(staff.spelling(), spelling);
    // With this policy Qt builds the context menu from the widget's own actions, so the list
    // checked below is the menu the user sees.
    QCOMPARE(staff.contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction *> actions = staff.actions();
    // The order matters as well as the count: the other tests pick sharps as action 0 and flats as
    // action 1.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Write black keys as &sharps"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Write black keys as &flats"));
    QCOMPARE(actions.at(0)->isChecked(), spelling == Spelling::Sharp);
    QCOMPARE(actions.at(1)->isChecked(), spelling == Spelling::Flat);
}

void TestStaffSpelling::choosingOnOneStaffWritesBoth_data()
{
    QTest::addColumn<int>("chosenOn");
    QTest::addColumn<int>("action"); // 0 sharps, 1 flats
    QTest::addColumn<Spelling>("spelling");
    // How many times chosen() is expected to be emitted.
    QTest::addColumn<int>("told");
    QTest::newRow("flats on the treble staff") << 0 << 1 << Spelling::Flat << 1;
    QTest::newRow("flats on the bass staff") << 1 << 1 << Spelling::Flat << 1;
    // Triggering the entry that is already checked must leave it checked and emit nothing.
    QTest::newRow("sharps while sharps: nothing to tell") << 1 << 0 << Spelling::Sharp << 0;
}

void TestStaffSpelling::choosingOnOneStaffWritesBoth()
{
    QFETCH(int, chosenOn);
    QFETCH(int, action);
    QFETCH(Spelling, spelling);
    QFETCH(int, told);
    StaffSpelling choice(Spelling::Sharp);
    // The spy has to be connected before the action is triggered, or it would miss the signal.
    QSignalSpy chosen(&choice, &StaffSpelling::chosen);
    // Declared after choice, so both staves are destroyed while choice still exists.
    StaffControl treble, bass;
    bass.setClef(StaffLayout::Clef::Bass);
    choice.attach(&treble);
    choice.attach(&bass);
    // Note 61 is a black key, so it has both a sharp and a flat name for the description check at
    // the end.
    treble.showNote(61);
    bass.showNote(61);

    StaffControl &on = chosenOn == 0 ? treble : bass;
    on.actions().at(action)->trigger();
    for (StaffControl *staff : {&treble, &bass}) {
        QCOMPARE(staff->spelling(), spelling);
        QVERIFY(staff->actions().at(action)->isChecked());
        // With two actions, 1 - action is the other one: for flats (1) it is sharps (0).
        QVERIFY(!staff->actions().at(1 - action)->isChecked());
    }
    QCOMPARE(chosen.size(), told);
    // Without an emission the spy is empty, and first() needs at least one entry.
    if (told)
        QCOMPARE(chosen.first().first().value<Spelling>(), spelling);
    QCOMPARE(choice.spelling(), spelling);
    // The readout keeps both names.
    QVERIFY(treble.accessibleDescription().startsWith(QStringLiteral("C sharp 4 or D flat 4")));
}

void TestStaffSpelling::aStaffGoneLeavesTheOthersWorking()
{
    StaffSpelling choice(Spelling::Sharp);
    StaffControl kept;
    choice.attach(&kept);
    {
        // The inner block destroys this staff while choice lives on. The trigger below then
        // updates the attached staves, and must not reach the one that is gone.
        StaffControl gone;
        choice.attach(&gone);
    }
    kept.actions().at(1)->trigger();
    QCOMPARE(kept.spelling(), Spelling::Flat);
}

void TestStaffSpelling::otherWidgetsAreLeftAlone()
{
    StaffSpelling choice(Spelling::Flat);
    QWidget notAStaff;
    // attach() accepts a plain widget, so a caller can pass one that isn't a staff; it must get
    // neither actions nor a changed menu policy.
    choice.attach(&notAStaff);
    QVERIFY(notAStaff.actions().isEmpty());
    QCOMPARE(notAStaff.contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestStaffSpelling::menuIsReachedFromTheKeyboard()
{
    StaffSpelling choice(Spelling::Sharp);
    StaffControl staff;
    choice.attach(&staff);
    // Tab has to reach the staff, because the keyboard's menu key opens the context menu of the
    // widget that has focus.
    QCOMPARE(staff.focusPolicy(), Qt::TabFocus);
    for (QAction *action : staff.actions())
        QVERIFY(action->text().contains(u'&')); // an access key in the menu
}

QTEST_MAIN(TestStaffSpelling)
#include "tst_staffspelling.moc"
