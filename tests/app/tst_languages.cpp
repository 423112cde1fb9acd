// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "controls/staffspelling.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"
#include "runtime/helpviewer/helpviewerwindow.h"
#include "settings/frmSettings.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/accesskeys.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

namespace {

// Keeps the order of the actions and drops separators, which are no items to reach by key; left
// in, they would upset the counts and the checks that each text has an access key.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList found;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            found << action->text();
    }
    return found;
}

} // namespace

// The program in each language it speaks: every menu and dialog keeps one access key per item,
// and what the piano and the staves tell a screen reader is said in the language and the naming
// in use.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, and cleanup() after every data row, so windows
    // are taken down row by row while the settings are isolated a single time.
    void initTestCase();
    void cleanup();
    void accessKeysAreUniqueInEveryMenuAndDialog_data();
    void accessKeysAreUniqueInEveryMenuAndDialog();
    void theMenusSpeakTheLanguage_data();
    void theMenusSpeakTheLanguage();
    void thePianoAndTheStavesAreDescribedInTheLanguage_data();
    void thePianoAndTheStavesAreDescribedInTheLanguage();

private:
    // Shared by all rows. The two tests that build the main window clear it first, so that a row
    // does not start from what an earlier one stored.
    SettingsFile m_settings;
};

void TestLanguages::initTestCase()
{
    m_settings.isolate();
}

void TestLanguages::cleanup()
{
    // Unloading comes first because it can leave deletions posted: the settings dialog deletes
    // itself that way. No event loop runs between rows, so the next line delivers those deletions
    // by hand; the null receiver stands for every object.
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows come from Language::all(), so a language added there is tested without a change here.
// The row's name is the language code.
void TestLanguages::accessKeysAreUniqueInEveryMenuAndDialog_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::accessKeysAreUniqueInEveryMenuAndDialog()
{
    QFETCH(QString, language);
    // Made before any widget, so that texts read while a window is built are already in the row's
    // language. If the language did not load, the row stops at the next line, since the checks
    // would otherwise run on other words than those it names.
    const Language words(language);
    QVERIFY(words.loaded());
    m_settings.clear();

    // Fake controls are enough here, as just the menus of the main window are read.
    frmMain main(std::make_shared<FakeControls>());
    main.showModeless();
    const QMenuBar *bar = main.findChild<QMenuBar *>();
    QVERIFY(bar);
    const QStringList menuBar = texts(bar->actions());
    // Pins the number of entries in the bar. An empty list would pass the loop and the clash check
    // below without testing anything.
    QCOMPARE(menuBar.size(), 4);
    // Having a key and not sharing it are two separate demands: here each text must have one at
    // all, and a null character means that it has none.
    for (const QString &text : std::as_const(menuBar))
        QVERIFY2(!AccessKeys::of(text).isNull(), qPrintable(text));
    // clash() answers with an empty text when no two items share a key, and otherwise with the
    // reason, which becomes the failure message. Its first argument names the group in that
    // message.
    QString why = AccessKeys::clash(QStringLiteral("menu bar"), menuBar);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Each menu is a group of its own, since an open menu takes the key presses itself: an item
    // may use the F that "&File" uses in the bar.
    for (QMenu *menu : {main.mnuFile, main.mnuHelp}) {
        const QStringList items = texts(menu->actions());
        for (const QString &text : items)
            QVERIFY2(!AccessKeys::of(text).isNull(), qPrintable(text));
        why = AccessKeys::clash(menu->title(), items);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    FakeControl keyboard(QStringLiteral("Keyboard1"));
    auto *dialog = new frmSettings(keyboard); // it deletes itself when it unloads
    dialog->showModeless();
    // The check box, the two labels and the button sit in one window, so their keys compete and
    // are compared as one group.
    why = AccessKeys::clash(QStringLiteral("settings dialog"),
                            {dialog->Check1->text(), dialog->lblNoteNames->text(),
                             dialog->lblOctaves->text(), dialog->Command1->text()});
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // A label takes no focus itself; its access key leads to the field beside it. So both labels
    // must have a key, while the check box and the button are tested for clashes alone.
    QVERIFY(!AccessKeys::of(dialog->lblNoteNames->text()).isNull());
    QVERIFY(!AccessKeys::of(dialog->lblOctaves->text()).isNull());

    // The staff need not be shown, because its actions can be read directly. They are read after
    // attach(), so that whatever this adds to the staff is compared too. The spelling is declared
    // after the staff and thus destroyed before it.
    StaffControl staff;
    StaffSpelling spelling(StaffLayout::Spelling::Sharp);
    spelling.attach(&staff);
    why = AccessKeys::clash(QStringLiteral("staff menu"), texts(staff.actions()));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // The help viewer's buttons and its tabs share one window.
    HelpViewerWindow viewer;
    // Gathered over all tool bars, found at any depth, before the one comparison: checking bar by
    // bar would miss a key used in two of them.
    QStringList viewerTexts;
    for (const QToolBar *bar : viewer.findChildren<QToolBar *>())
        viewerTexts << texts(bar->actions());
    // Two texts in all, over every bar together. Without this count, a viewer whose bars were not
    // found would pass with an empty list.
    QCOMPARE(viewerTexts.size(), 2);
    why = AccessKeys::clash(QStringLiteral("help viewer"), viewerTexts);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The expected words are written out here and not taken from the translations, so a changed
// translation needs a changed row. The ampersand stands before the access key and is part of what
// is compared: "&Datei" is reached with D.
void TestLanguages::theMenusSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("settings");
    QTest::newRow("English") << "en"
                             << "&File"
                             << "&Help"
                             << "Settings";
    QTest::newRow("German") << "de"
                            << "&Datei"
                            << "&Hilfe"
                            << "Einstellungen";
    // The key is not always the first letter: "&Archivo" already takes A, so "A&yuda" uses Y.
    // Polish and Portuguese do the same with "Pomo&c" and "Aj&uda".
    QTest::newRow("Spanish") << "es"
                             << "&Archivo"
                             << "A&yuda" << QStringLiteral("Configuración");
    QTest::newRow("French") << "fr"
                            << "&Fichier"
                            << "&Aide" << QStringLiteral("Paramètres");
    QTest::newRow("Italian") << "it"
                             << "&File"
                             << "&Aiuto"
                             << "Impostazioni";
    // Japanese and Chinese titles carry a Latin letter in brackets as their access key, since
    // their own characters cannot be typed with a single key press.
    QTest::newRow("Japanese") << "ja" << QStringLiteral("ファイル(&F)")
                              << QStringLiteral("ヘルプ(&H)") << QStringLiteral("設定");
    QTest::newRow("Dutch") << "nl"
                           << "&Bestand"
                           << "&Help"
                           << "Instellingen";
    QTest::newRow("Polish") << "pl"
                            << "&Plik"
                            << "Pomo&c"
                            << "Ustawienia";
    QTest::newRow("Portuguese") << "pt"
                                << "&Arquivo"
                                << "Aj&uda" << QStringLiteral("Configurações");
    QTest::newRow("Russian") << "ru" << QStringLiteral("&Файл") << QStringLiteral("&Справка")
                             << QStringLiteral("Настройки");
    QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("文件(&F)") << QStringLiteral("帮助(&H)")
                             << QStringLiteral("设置");
}

void TestLanguages::theMenusSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, help);
    QFETCH(QString, settings);
    const Language words(language);
    QVERIFY(words.loaded());
    m_settings.clear();
    frmMain main(std::make_shared<FakeControls>());
    main.showModeless();
    // title() returns the text with its ampersand, so a key moved to another letter fails here
    // even if the word is right.
    QCOMPARE(main.mnuFile->title(), file);
    QCOMPARE(main.mnuHelp->title(), help);
    FakeControl keyboard(QStringLiteral("Keyboard1"));
    auto *dialog = new frmSettings(keyboard);
    // Read without showing the dialog, so the title has to be set by the time the constructor
    // returns.
    QCOMPARE(dialog->windowTitle(), settings);
    // This just posts the deletion; cleanup() carries it out after the function has returned.
    dialog->deleteLater();
}

// Each row plays one note and gives three texts for it: the piano's, then the staff's in the
// treble clef and in the bass clef. Language and naming are separate columns because they can be
// combined freely.
void TestLanguages::thePianoAndTheStavesAreDescribedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Naming>("naming");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("piano");
    QTest::addColumn<QString>("treble");
    QTest::addColumn<QString>("bass");
    // Octaves as taught differ by country. MIDI 60 is C4 when counted scientifically (60 / 12 - 1
    // = 4), but Do3 in French, one less; German keeps the 4, so 71 is H4.
    const Naming french{System::French, Octaves::AsTaught};
    const Naming german{System::German, Octaves::AsTaught};
    // French sets a no-break space before a semicolon. It looks like a plain space in the source,
    // so it is kept under a name and joined in where it belongs.
    const QString nbsp(QChar(0x00a0));
    QTest::newRow("English") << "en" << Naming{} << 60 << "Middle C marked; C4, MIDI 60"
                             << "C4, MIDI 60, on the first ledger line below the staff"
                             << "C4, MIDI 60, on the first ledger line above the staff";
    QTest::newRow("French") << "fr" << french << 60
                            << QStringLiteral("Do central marqué") + nbsp + "; Do3, MIDI 60"
                            << QStringLiteral("Do3, MIDI 60, sur la première ligne "
                                              "supplémentaire au-dessous de la portée")
                            << QStringLiteral("Do3, MIDI 60, sur la première ligne "
                                              "supplémentaire au-dessus de la portée");
    // A black key is told by both names but placed as the sharp: F sharp lies in the first treble
    // space, where G flat would be on the second line. In the bass clef it stands just above the
    // second ledger line, which is E4.
    QTest::newRow("French, a black key in the spaces")
        << "fr" << french << 66
        << QStringLiteral("Do central marqué") + nbsp +
               QStringLiteral("; Fa dièse 3 ou Sol bémol 3, MIDI 66")
        << QStringLiteral("Fa dièse 3 ou Sol bémol 3, MIDI 66, dans le premier interligne")
        << QStringLiteral("Fa dièse 3 ou Sol bémol 3, MIDI 66, au-dessus de la deuxième ligne "
                          "supplémentaire au-dessus de la portée");
    QTest::newRow("German") << "de" << german << 71 << "Mittleres C markiert; H4, MIDI 71"
                            << QStringLiteral("H4, MIDI 71, auf der dritten Linie")
                            << QStringLiteral("H4, MIDI 71, auf der vierten Hilfslinie über "
                                              "dem Notensystem");
    // Far notes are written nearer to the staff and the shift is told. In the treble, 108 is
    // written two octaves lower as 84, on the second ledger line; in the bass, three octaves lower
    // as 72, above the fourth.
    QTest::newRow("Italian, far up")
        << "it" << Naming{System::Italian, Octaves::AsTaught} << 108
        << "Do centrale segnato; Do7, MIDI 108"
        << "Do7, MIDI 108, sul secondo taglio addizionale sopra il pentagramma, suona due "
           "ottave sopra"
        << "Do7, MIDI 108, sopra il quarto taglio addizionale sopra il pentagramma, suona tre "
           "ottave sopra";
    // The shift also works downwards: in the treble, 43 is written an octave higher as 55, below
    // the second ledger line. In the bass it is the first line and needs no shift.
    QTest::newRow("Spanish, the lines") << "es" << Naming{System::Spanish, Octaves::AsTaught} << 43
                                        << "Do central marcado; Sol1, MIDI 43"
                                        << QStringLiteral("Sol1, MIDI 43, por debajo de la "
                                                          "segunda línea adicional por debajo "
                                                          "del pentagrama, suena una octava por "
                                                          "debajo")
                                        << QStringLiteral("Sol1, MIDI 43, en la primera línea");
    // Each new language in the naming its learners get by default, given by choice so that the
    // rows hold whatever the desktop's language: the words around the names are the language's.
    const Naming portuguese{System::Portuguese, Octaves::AsTaught};
    QTest::newRow("Polish, H in the German letters")
        << "pl" << german << 71 << QStringLiteral("Środkowe C zaznaczone; H4, MIDI 71")
        << QStringLiteral("H4, MIDI 71, na trzeciej linii")
        << QStringLiteral("H4, MIDI 71, na czwartej linii dodanej nad pięciolinią");
    QTest::newRow("Portuguese, a black key")
        << "pt" << portuguese << 66
        << QStringLiteral("Dó central marcado; Fá sustenido 3 ou Sol bemol 3, MIDI 66")
        << QStringLiteral("Fá sustenido 3 ou Sol bemol 3, MIDI 66, no primeiro espaço")
        << QStringLiteral("Fá sustenido 3 ou Sol bemol 3, MIDI 66, acima da segunda linha "
                          "suplementar acima da pauta");
    // The rows below show how these count: Dutch and Japanese as in C4, so 108 is C8 and 60 is ド4,
    // but Russian three less, so 60 is До1.
    const Naming dutch{System::Dutch, Octaves::AsTaught},
        russian{System::Russian, Octaves::AsTaught}, japanese{System::Japanese, Octaves::AsTaught};
    QTest::newRow("Dutch, far up")
        << "nl" << dutch << 108 << "Centrale C gemarkeerd; C8, MIDI 108"
        << "C8, MIDI 108, op de tweede hulplijn boven de notenbalk, klinkt twee octaven hoger"
        << "C8, MIDI 108, boven de vierde hulplijn boven de notenbalk, klinkt drie octaven hoger";
    QTest::newRow("Dutch, a black key")
        << "nl" << dutch << 70 << "Centrale C gemarkeerd; Ais 4 of Bes 4, MIDI 70"
        << "Ais 4 of Bes 4, MIDI 70, in de tweede tussenruimte"
        << "Ais 4 of Bes 4, MIDI 70, boven de derde hulplijn boven de notenbalk";
    QTest::newRow("Russian")
        << "ru" << russian << 60 << QStringLiteral("Отмечено до первой октавы; До1, MIDI 60")
        << QStringLiteral("До1, MIDI 60, на первой добавочной линейке под станом")
        << QStringLiteral("До1, MIDI 60, на первой добавочной линейке над станом");
    QTest::newRow("Russian, the spaces")
        << "ru" << russian << 65 << QStringLiteral("Отмечено до первой октавы; Фа1, MIDI 65")
        << QStringLiteral("Фа1, MIDI 65, в первом промежутке")
        << QStringLiteral("Фа1, MIDI 65, над второй добавочной линейкой над станом");
    QTest::newRow("Russian, a black key")
        << "ru" << russian << 66
        << QStringLiteral("Отмечено до первой октавы; Фа-диез 1 или Соль-бемоль 1, MIDI 66")
        << QStringLiteral("Фа-диез 1 или Соль-бемоль 1, MIDI 66, в первом промежутке")
        << QStringLiteral("Фа-диез 1 или Соль-бемоль 1, MIDI 66, над второй добавочной "
                          "линейкой над станом");
    QTest::newRow("Japanese") << "ja" << japanese << 60
                              << QStringLiteral("中央のドに印あり。ド4、MIDI 60")
                              << QStringLiteral("ド4、MIDI 60、下第1線上")
                              << QStringLiteral("ド4、MIDI 60、上第1線上");
    // The treble writes 28 three octaves higher as 64, on the first line. The bass reaches it
    // without a shift, below its fourth ledger line.
    QTest::newRow("Japanese, far down")
        << "ja" << japanese << 28 << QStringLiteral("中央のドに印あり。ミ1、MIDI 28")
        << QStringLiteral("ミ1、MIDI 28、第1線上、3 オクターブ低く響く")
        << QStringLiteral("ミ1、MIDI 28、下第4線より下");
    // The default naming gives letters and scientific octaves, G2 for 43, while the words and the
    // full-width punctuation are Chinese.
    QTest::newRow("Chinese, the lines")
        << "zh_CN" << Naming{} << 43 << QStringLiteral("已标出中央 C；G2，MIDI 43")
        << QStringLiteral("G2，MIDI 43，在下加二线的下方，低八度演奏")
        << QStringLiteral("G2，MIDI 43，在第一线上");
}

void TestLanguages::thePianoAndTheStavesAreDescribedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Naming, naming);
    QFETCH(int, note);
    QFETCH(QString, piano);
    QFETCH(QString, treble);
    QFETCH(QString, bass);
    const Language words(language);
    QVERIFY(words.loaded());
    KeyboardControl keyboard;
    keyboard.setNaming(naming);
    // The mark on middle C opens the piano's description, and the pressed note follows it, so both
    // calls are needed for the expected text.
    keyboard.showMiddleC();
    keyboard.pressNote(KeyHolder{KeyHolder::Midi, quint32(note), 1}, note);
    // None of these widgets is shown, so the descriptions must be brought up to date by the calls
    // themselves and not by painting.
    QCOMPARE(keyboard.accessibleDescription(), piano);
    StaffControl trebleStaff, bassStaff;
    // The other staff stays in the clef it starts with, the treble.
    bassStaff.setClef(StaffLayout::Clef::Bass);
    for (StaffControl *staff : {&trebleStaff, &bassStaff}) {
        staff->setNaming(naming);
        staff->showNote(note);
    }
    QCOMPARE(trebleStaff.accessibleDescription(), treble);
    QCOMPARE(bassStaff.accessibleDescription(), bass);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
