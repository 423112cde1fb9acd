// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"
#include "settings/staffspellingoption.h"
#include "tests/settings/settingsfixture.h"

#include <QAction>
#include <QTest>

using StaffLayout::Spelling;

// The main window's staves take the stored choice of sharps or flats at each start, and keep
// each choice made from their menu for the next.
class TestStaffSpellingOption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sharpsUntilChosenAndNothingWrittenBefore();
    void aChoiceIsKeptForTheNextStart();

private:
    SettingsFile m_settings;
};

void TestStaffSpellingOption::initTestCase()
{
    m_settings.isolate();
}

void TestStaffSpellingOption::init()
{
    // A choice kept by one test would otherwise be the starting point of the next.
    m_settings.clear();
}

void TestStaffSpellingOption::sharpsUntilChosenAndNothingWrittenBefore()
{
    QObject window;
    StaffControl treble, bass;
    StaffSpellingOption::attach(&window, {&treble, &bass});
    QCOMPARE(treble.spelling(), Spelling::Sharp);
    QCOMPARE(bass.spelling(), Spelling::Sharp);
    // The fixture answers "(missing)" for a key that is not in the file, so attaching must not
    // even write the default.
    QCOMPARE(m_settings.value("Staff", "black_keys"), QStringLiteral("(missing)"));
}

void TestStaffSpellingOption::aChoiceIsKeptForTheNextStart()
{
    {
        // The block stands for the first run. Its window and staves are destroyed at the closing
        // brace, so the second attach() can learn of the choice only from the file.
        QObject window;
        StaffControl treble, bass;
        StaffSpellingOption::attach(&window, {&treble, &bass});
        // Action 0 is sharps and action 1 is flats. Triggered on the bass alone, it must change
        // the treble too, as both share one choice.
        bass.actions().at(1)->trigger();
        QCOMPARE(treble.spelling(), Spelling::Flat);
        QCOMPARE(m_settings.value("Staff", "black_keys"), QStringLiteral("flats"));
    }
    QObject window;
    StaffControl treble, bass;
    StaffSpellingOption::attach(&window, {&treble, &bass});
    QCOMPARE(treble.spelling(), Spelling::Flat);
    // The menu has to show the restored choice as well, not just the staff.
    QVERIFY(bass.actions().at(1)->isChecked());
    // Back again from the other staff, which shows that the link works both ways and that a stored
    // choice is overwritten.
    treble.actions().at(0)->trigger();
    QCOMPARE(bass.spelling(), Spelling::Sharp);
    QCOMPARE(m_settings.value("Staff", "black_keys"), QStringLiteral("sharps"));
}

QTEST_MAIN(TestStaffSpellingOption)
#include "tst_staffspellingoption.moc"
