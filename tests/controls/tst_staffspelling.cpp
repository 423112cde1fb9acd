#include "controls/staffspelling.h"
#include "music/staff/staffcontrol.h"
#include "runtime/forms/form.h"
#include "tests/settings/settingsfixture.h"

#include <QAction>
#include <QTest>
#include <memory>

using StaffLayout::Spelling;

// The main window's staves write black keys as sharps or flats, as chosen from either staff's
// context menu, and remember the choice.
class TestStaffSpelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storedTextReads_data();
    void storedTextReads();
    void sharpsUntilChosenOtherwise();
    void choosingOnOneStaffWritesBoth_data();
    void choosingOnOneStaffWritesBoth();
    void aLaterStaffTakesTheStoredChoice();
    void menuIsReachedFromTheKeyboard();

private:
    std::unique_ptr<StaffControl> attached();

    SettingsFile m_settings;
};

void TestStaffSpelling::initTestCase()
{
    m_settings.isolate();
}

void TestStaffSpelling::init()
{
    m_settings.clear();
    StaffSpelling::forget();
}

std::unique_ptr<StaffControl> TestStaffSpelling::attached()
{
    auto staff = std::make_unique<StaffControl>();
    StaffSpelling::attach(staff.get());
    return staff;
}

void TestStaffSpelling::storedTextReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Spelling>("spelling");
    QTest::newRow("flats") << "flats" << Spelling::Flat;
    QTest::newRow("flats, any case and blanks") << " Flats " << Spelling::Flat;
    QTest::newRow("sharps") << "sharps" << Spelling::Sharp;
    QTest::newRow("nothing") << "" << Spelling::Sharp;
    QTest::newRow("a number") << "1" << Spelling::Sharp;
    QTest::newRow("something else") << "flat" << Spelling::Sharp;
}

void TestStaffSpelling::storedTextReads()
{
    QFETCH(QString, text);
    QFETCH(Spelling, spelling);
    QCOMPARE(StaffSpelling::fromText(text), spelling);
    QCOMPARE(StaffSpelling::fromText(StaffSpelling::toText(spelling)), spelling);
}

void TestStaffSpelling::sharpsUntilChosenOtherwise()
{
    auto staff = attached();
    QCOMPARE(staff->spelling(), Spelling::Sharp);
    QCOMPARE(staff->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction *> actions = staff->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Write black keys as &sharps"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Write black keys as &flats"));
    QVERIFY(actions.at(0)->isChecked());
    QVERIFY(!actions.at(1)->isChecked());
    // Nothing is written until the user chooses.
    QCOMPARE(m_settings.value(QStringLiteral("Staff"), QStringLiteral("black_keys")),
             QStringLiteral("(missing)"));
}

void TestStaffSpelling::choosingOnOneStaffWritesBoth_data()
{
    QTest::addColumn<int>("chosenOn");
    QTest::addColumn<int>("action"); // 0 sharps, 1 flats
    QTest::addColumn<Spelling>("spelling");
    QTest::addColumn<QString>("stored");
    QTest::newRow("flats on the treble staff") << 0 << 1 << Spelling::Flat << "flats";
    QTest::newRow("flats on the bass staff") << 1 << 1 << Spelling::Flat << "flats";
    QTest::newRow("sharps while sharps: nothing to store")
        << 1 << 0 << Spelling::Sharp << "(missing)";
}

void TestStaffSpelling::choosingOnOneStaffWritesBoth()
{
    QFETCH(int, chosenOn);
    QFETCH(int, action);
    QFETCH(Spelling, spelling);
    QFETCH(QString, stored);
    auto treble = attached();
    auto bass = attached();
    bass->setClef(StaffLayout::Clef::Bass);
    treble->showNote(61);
    bass->showNote(61);

    StaffControl *chosen = chosenOn == 0 ? treble.get() : bass.get();
    chosen->actions().at(action)->trigger();
    for (StaffControl *staff : {treble.get(), bass.get()}) {
        QCOMPARE(staff->spelling(), spelling);
        QVERIFY(staff->actions().at(action)->isChecked());
        QVERIFY(!staff->actions().at(1 - action)->isChecked());
    }
    QCOMPARE(m_settings.value(QStringLiteral("Staff"), QStringLiteral("black_keys")), stored);
    // The readout keeps both names.
    QVERIFY(treble->accessibleDescription().startsWith(QStringLiteral("C sharp 4 or D flat 4")));
}

void TestStaffSpelling::aLaterStaffTakesTheStoredChoice()
{
    {
        auto staff = attached();
        staff->actions().at(1)->trigger();
    }
    // The next start of the program reads the store afresh.
    StaffSpelling::forget();
    auto staff = attached();
    QCOMPARE(staff->spelling(), Spelling::Flat);
    QVERIFY(staff->actions().at(1)->isChecked());
    staff->actions().at(0)->trigger();
    StaffSpelling::forget();
    QCOMPARE(attached()->spelling(), Spelling::Sharp);
    QCOMPARE(m_settings.value(QStringLiteral("Staff"), QStringLiteral("black_keys")),
             QStringLiteral("sharps"));
}

void TestStaffSpelling::menuIsReachedFromTheKeyboard()
{
    auto staff = attached();
    QCOMPARE(staff->focusPolicy(), Qt::TabFocus);
    for (QAction *action : staff->actions())
        QVERIFY(action->text().contains(u'&')); // an access key in the menu
}

QTEST_MAIN(TestStaffSpelling)
#include "tst_staffspelling.moc"
