// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/frmsettingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The note names and octave numbers in the Settings dialog: opened as stored, each line of the
// list the naming it names, applied to the main window and stored by OK, dropped by the close
// box, and the texts that name middle C following the names chosen.
class TestNoteNamingChoice : public FrmSettingsFixture
{
    Q_OBJECT

private slots:
    void namingOpensAsStored_data();
    void namingOpensAsStored();
    void okNamesTheNotesAtOnceAndStoresTheChoice_data();
    void okNamesTheNotesAtOnceAndStoresTheChoice();
    void closeBoxDropsTheNamingChoice();
    void eachNamingInTheListIsTheOneItNames_data();
    void eachNamingInTheListIsTheOneItNames();
    void textsNamingMiddleCFollowTheNamesChosen_data();
    void textsNamingMiddleCFollowTheNamesChosen();
};

using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

void TestNoteNamingChoice::namingOpensAsStored_data()
{
    // The raw text of the settings file. The two numbers are positions in the combo boxes, so
    // inserting or reordering a line there shifts the expectations in every table of this class.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("names");   // 0: automatic, then English, German, French, …
    QTest::addColumn<int>("octaves"); // 0: as taught, 1: scientific
    QTest::newRow("nothing stored") << QByteArray() << 0 << 0;
    QTest::newRow("German") << QByteArray("[Notes]\nnames=german\n") << 2 << 0;
    // Capitalised here and lower case in the German row: the stored word is matched in either
    // case.
    QTest::newRow("French, scientific")
        << QByteArray("[Notes]\nnames=French\noctaves=scientific\n") << 3 << 1;
    QTest::newRow("Portuguese") << QByteArray("[Notes]\nnames=portuguese\n") << 6 << 0;
    QTest::newRow("Russian, scientific")
        << QByteArray("[Notes]\nnames=russian\noctaves=scientific\n") << 8 << 1;
    QTest::newRow("Japanese") << QByteArray("[Notes]\nnames=Japanese\n") << 9 << 0;
    // Each unknown word falls back to the first line of its own box, so a bad value leaves the
    // dialog usable.
    QTest::newRow("a system not known")
        << QByteArray("[Notes]\nnames=martian\noctaves=x\n") << 0 << 0;
}

void TestNoteNamingChoice::namingOpensAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, names);
    QFETCH(int, octaves);
    // The file has to be written before the window is shown and the dialog opened, since both are
    // expected to start from what is stored.
    m_settings.write(stored);
    m_main->showModeless();
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    // Ten lines: automatic at 0 and the nine systems at 1 to 9. A system added to the list must be
    // added to the tables as well.
    QCOMPARE(dialog->cboNoteNames->count(), 10);
    QCOMPARE(dialog->cboOctaves->count(), 2);
    QCOMPARE(dialog->cboNoteNames->currentIndex(), names);
    QCOMPARE(dialog->cboOctaves->currentIndex(), octaves);
}

void TestNoteNamingChoice::okNamesTheNotesAtOnceAndStoresTheChoice_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("octaves");
    QTest::addColumn<Naming>("naming"); // what the main window names notes with afterwards
    QTest::addColumn<QString>("storedNames");
    QTest::addColumn<QString>("storedOctaves");
    QTest::newRow("French") << 3 << 0 << Naming{System::French, Octaves::AsTaught} << "french"
                            << "taught";
    QTest::newRow("German, scientific")
        << 2 << 1 << Naming{System::German, Octaves::Scientific} << "german"
        << "scientific";
    QTest::newRow("Spanish") << 5 << 0 << Naming{System::Spanish, Octaves::AsTaught} << "spanish"
                             << "taught";
    // What automatic comes to depends on the machine, so the expected naming is worked out from
    // the system's languages at run time. The stored word remains "automatic" and not the system
    // it resolved to, which lets the choice follow a later change of language.
    QTest::newRow("automatic")
        << 0 << 0
        << Naming{NoteNames::forLanguages(NoteNamingOption::systemLanguages()), Octaves::AsTaught}
        << "automatic"
        << "taught";
}

void TestNoteNamingChoice::okNamesTheNotesAtOnceAndStoresTheChoice()
{
    QFETCH(int, names);
    QFETCH(int, octaves);
    QFETCH(Naming, naming);
    QFETCH(QString, storedNames);
    QFETCH(QString, storedOctaves);
    // Starts from Italian, which none of the rows chooses by name, so that a choice that was not
    // applied shows up as a difference.
    m_settings.write("[Notes]\nnames=italian\n");
    m_main->showModeless();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m_main->naming(), (Naming{System::Italian, Octaves::AsTaught}));
    // A QPointer turns null when the dialog is deleted. The check at the end relies on that; a
    // plain pointer would be left dangling.
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    dialog->cboNoteNames->setCurrentIndex(names);
    dialog->cboOctaves->setCurrentIndex(octaves);
    QCOMPARE(m_main->naming(), (Naming{System::Italian, Octaves::AsTaught})); // not before OK
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    // Compared directly after the click, with no waiting: the naming must already be applied and
    // stored when the click has been handled.
    QCOMPARE(m_main->naming(), naming);
    QCOMPARE(m_settings.value("Notes", "names"), storedNames);
    QCOMPARE(m_settings.value("Notes", "octaves"), storedOctaves);
    // Deletion may need a turn of the event loop, so this polls instead of checking once.
    QTRY_VERIFY(dialog.isNull());
}

// Each line of the list names the system it chooses, and what is stored for it is its own:
// two lines swapped, or two texts, would name the notes in another language than the line says.
void TestNoteNamingChoice::eachNamingInTheListIsTheOneItNames_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("item");
    QTest::addColumn<System>("system");
    QTest::addColumn<QString>("storedNames");
    QTest::newRow("English") << 1 << QStringLiteral("English: C D E … B") << System::English
                             << "english";
    // The H tells this line from the English one: in German the note below C is H, and B means B
    // flat.
    QTest::newRow("German") << 2 << QStringLiteral("German: C D E … H") << System::German
                            << "german";
    QTest::newRow("French") << 3 << QStringLiteral("French: Do Ré Mi") << System::French
                            << "french";
    // Italian and Spanish show the same syllables, and English and Dutch the same letters. Only
    // the language in the label, the system applied and the stored word can reveal that two such
    // lines were swapped.
    QTest::newRow("Italian") << 4 << QStringLiteral("Italian: Do Re Mi") << System::Italian
                             << "italian";
    QTest::newRow("Spanish") << 5 << QStringLiteral("Spanish: Do Re Mi") << System::Spanish
                             << "spanish";
    QTest::newRow("Portuguese") << 6 << QStringLiteral("Portuguese: Dó Ré Mi") << System::Portuguese
                                << "portuguese";
    QTest::newRow("Dutch") << 7 << QStringLiteral("Dutch: C D E … B") << System::Dutch << "dutch";
    QTest::newRow("Russian") << 8 << QStringLiteral("Russian: До Ре Ми") << System::Russian
                             << "russian";
    QTest::newRow("Japanese") << 9 << QStringLiteral("Japanese: ド レ ミ") << System::Japanese
                              << "japanese";
}

void TestNoteNamingChoice::eachNamingInTheListIsTheOneItNames()
{
    QFETCH(int, names);
    QFETCH(QString, item);
    QFETCH(System, system);
    QFETCH(QString, storedNames);
    m_main->showModeless();
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    // Checked before the line is chosen, so one row ties together position, label, system applied
    // and word stored.
    QCOMPARE(dialog->cboNoteNames->itemText(names), item);
    dialog->cboNoteNames->setCurrentIndex(names);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QCOMPARE(m_main->naming(), (Naming{system, Octaves::AsTaught}));
    QCOMPARE(m_settings.value("Notes", "names"), storedNames);
    QTRY_VERIFY(dialog.isNull());
}

void TestNoteNamingChoice::closeBoxDropsTheNamingChoice()
{
    m_main->showModeless();
    // With nothing stored the naming follows the system's languages, so it is remembered here and
    // not written out as a fixed value.
    const Naming before = m_main->naming();
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    // Picks a line sure to differ from the naming in use: French (3) if that is German, otherwise
    // German (2). On a German system a fixed 2 would change nothing, and the test would pass even
    // if closing applied the choice.
    dialog->cboNoteNames->setCurrentIndex(before.system == System::German ? 3 : 2);
    dialog->cboOctaves->setCurrentIndex(1);
    QVERIFY(dialog->close());
    QCOMPARE(m_main->naming(), before);
    // The fixture gives "(missing)" for a key that is not in the file. Closing must leave both
    // keys unwritten, not store the defaults or the old values.
    QCOMPARE(m_settings.value("Notes", "names"), QStringLiteral("(missing)"));
    QCOMPARE(m_settings.value("Notes", "octaves"), QStringLiteral("(missing)"));
}

void TestNoteNamingChoice::textsNamingMiddleCFollowTheNamesChosen_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("asTaught");
    // Where both conventions number middle C alike, the text says "the same", as for English with
    // C4 twice. Where they differ it gives the other number, as for French with Do3 and Do4.
    QTest::addColumn<QString>("scientific");
    QTest::newRow("English") << 1 << "Show \"Middle C\" on the piano keyboard."
                             << "As taught: middle C is C4"
                             << "Scientific: the same, middle C is C4";
    QTest::newRow("German") << 2 << "Show \"Middle C\" on the piano keyboard."
                            << "As taught: middle C is C4"
                            << "Scientific: the same, middle C is C4";
    QTest::newRow("French") << 3 << "Show \"Middle Do\" on the piano keyboard."
                            << "As taught: middle C is Do3"
                            << "Scientific: middle C is Do4";
    QTest::newRow("Portuguese") << 6 << QStringLiteral("Show \"Middle Dó\" on the piano keyboard.")
                                << QStringLiteral("As taught: middle C is Dó3")
                                << QStringLiteral("Scientific: middle C is Dó4");
    QTest::newRow("Dutch") << 7 << "Show \"Middle C\" on the piano keyboard."
                           << "As taught: middle C is C4"
                           << "Scientific: the same, middle C is C4";
    // The widest gap in the table: the octave of middle C is 1 as taught and 4 in scientific
    // numbering.
    QTest::newRow("Russian") << 8 << QStringLiteral("Show \"Middle До\" on the piano keyboard.")
                             << QStringLiteral("As taught: middle C is До1")
                             << QStringLiteral("Scientific: middle C is До4");
    QTest::newRow("Japanese") << 9 << QStringLiteral("Show \"Middle ド\" on the piano keyboard.")
                              << QStringLiteral("As taught: middle C is ド4")
                              << QStringLiteral("Scientific: the same, middle C is ド4");
}

void TestNoteNamingChoice::textsNamingMiddleCFollowTheNamesChosen()
{
    QFETCH(int, names);
    QFETCH(QString, checkBox);
    QFETCH(QString, asTaught);
    QFETCH(QString, scientific);
    m_main->showModeless();
    // A plain pointer is enough here, as the test does not close the dialog before its last use of
    // it.
    frmSettings *dialog = openSettings();
    QVERIFY(dialog);
    // Choosing the line is all it takes: OK is not pressed, and the three texts must have changed
    // by the time this call returns.
    dialog->cboNoteNames->setCurrentIndex(names);
    QCOMPARE(dialog->Check1->text(), checkBox);
    QCOMPARE(dialog->cboOctaves->itemText(0), asTaught);
    QCOMPARE(dialog->cboOctaves->itemText(1), scientific);
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestNoteNamingChoice)
#include "tst_notenamingchoice.moc"
