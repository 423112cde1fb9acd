// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/settingsstore/settingsstore.h"
#include "tests/support/runtimetesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// Checks that settings saved under an application, section and key read back as the same text from
// an INI file, and that a store which cannot be written refuses the save without harming what is
// there. The tests go through SaveSetting and GetSetting, and read or prepare the raw file with
// contents() and write(). They share one path inside a temporary configuration folder: it is
// worked out once at the start, and what lies there is cleared before each test and data row. The
// last test has two writer processes save to that file while this one keeps reading it.
const QString App = QStringLiteral("Solvario");

// Gives an empty array when the path cannot be opened, so a missing file, an empty file and a
// folder all look alike here. A caller that must tell them apart needs a further check.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, since opening a file does not create them. A failed QVERIFY
// leaves only this helper: the test is marked as failed, but its caller runs on.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingGivesTheDefaultAsText_data();
    void missingGivesTheDefaultAsText();
    void savedTextReadsBackUnchanged_data();
    void savedTextReadsBackUnchanged();
    void fileIsIniWithSectionsAsGroups();
    void unusableStoreGivesDefaultsAndLeavesItAlone_data();
    void unusableStoreGivesDefaultsAndLeavesItAlone();
    void refusedSaveIsSaidKeptAndWrittenOnceItCan_data();
    void refusedSaveIsSaidKeptAndWrittenOnceItCan();
    void twoCopiesSavingAtOnceLeaveAWholeFile();

private:
    QTemporaryDir m_config; // tests run in parallel: a folder of our own, which the writers share
    // Set once by initTestCase() and then only read; m_folder is the folder that holds this file.
    QString m_path;
    QString m_folder;
};

void TestSettingsStore::initTestCase()
{
    // Has to come before filePath(), so that the path is worked out inside the temporary folder
    // and not in the user's own configuration. The writer processes started later inherit the
    // variable and so reach the same file.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    m_path = SettingsStore::filePath(App);
    m_folder = QFileInfo(m_path).absolutePath();
    QVERIFY(m_path.endsWith(QStringLiteral("/Solvario/Solvario.ini")));
}

// Qt Test runs this before each test function and each data row, so it must undo whatever the one
// before left: a read-only file, a file where the folder belongs, or a folder or link where the
// file belongs. Steps that find nothing to do fail quietly, as their results are not looked at.
void TestSettingsStore::init()
{
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(m_folder); // a file left in the folder's place
    QDir(m_folder).removeRecursively();
    // The rows with a refused save each expect a warning of their own, even when an earlier row
    // has already caused one.
    SettingsStoreTesting::resetFailureLog();
}

void TestSettingsStore::missingGivesTheDefaultAsText_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QString>("expected");
    const QByteArray other = "[Settings]\nMainTop=15\n";
    QTest::newRow("no file, whole number") << QByteArray() << QVariant(qint16(13170)) << "13170";
    // A default of zero must come back as "0", not as the empty text that a missing default gives.
    QTest::newRow("no file, zero") << QByteArray() << QVariant(qint16(0)) << "0";
    QTest::newRow("no file, negative") << QByteArray() << QVariant(qint16(-15)) << "-15";
    QTest::newRow("no file, text") << QByteArray() << QVariant(QStringLiteral("1")) << "1";
    QTest::newRow("no file, no default") << QByteArray() << QVariant() << "";
    QTest::newRow("key missing from its section") << other << QVariant(qint16(6975)) << "6975";
    QTest::newRow("section missing")
        << QByteArray("[Startup]\nmiddle_c=1\n") << QVariant(qint16(0)) << "0";
    // The file holds a line break because an empty array in this column already means that no file
    // is written.
    QTest::newRow("empty file") << QByteArray("\n") << QVariant(QStringLiteral("0")) << "0";
}

void TestSettingsStore::missingGivesTheDefaultAsText()
{
    QFETCH(QByteArray, file);
    QFETCH(QVariant, defaultValue);
    QFETCH(QString, expected);
    if (!file.isEmpty())
        write(m_path, file);
    QCOMPARE(GetSetting(App, QStringLiteral("Settings"), QStringLiteral("MainLeft"), defaultValue),
             expected);
}

void TestSettingsStore::savedTextReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << "13170";
    QTest::newRow("fraction") << "22.5";
    QTest::newRow("negative") << "-15";
    QTest::newRow("empty") << "";
    // In Qt's own INI format a bare comma separates the items of a list, so this text could come
    // back as two values, "1" and "5".
    QTest::newRow("commas") << "1,5";
    QTest::newRow("blanks around") << " 7 ";
    // Qt's INI format also uses a leading @ to mark encoded values; plain text that happens to
    // start so must not be taken for one.
    QTest::newRow("at sign first") << "@Variant(x)";
    QTest::newRow("quotes and backslash") << "say \"hi\" \\ there";
    QTest::newRow("line break") << "one\ntwo";
    QTest::newRow("beyond ASCII") << "Middle C \u266A";
}

void TestSettingsStore::savedTextReadsBackUnchanged()
{
    QFETCH(QString, text);
    const QString section = QStringLiteral("Startup"), key = QStringLiteral("middle_c");
    QVERIFY(SaveSetting(App, section, key, QStringLiteral("first")));
    QVERIFY(SaveSetting(App, section, key, text)); // replaces the earlier value
    // The default differs from the text in each row, so a lost value cannot pass for a saved one.
    // It matters for the "empty" row, where "" must come back and not "default".
    QCOMPARE(GetSetting(App, section, key, QStringLiteral("default")), text);
}

void TestSettingsStore::fileIsIniWithSectionsAsGroups()
{
    QVERIFY(SaveSetting(App, QStringLiteral("Settings"), QStringLiteral("MainLeft"), "13170"));
    QVERIFY(SaveSetting(App, QStringLiteral("Startup"), QStringLiteral("middle_c"), "1"));
    // Saved after the Startup key on purpose: it must still land in the [Settings] group beside
    // MainLeft, not in a second group at the end.
    QVERIFY(SaveSetting(App, QStringLiteral("Settings"), QStringLiteral("MainTop"), "22.5"));
    const QByteArray file = contents(m_path);
    QVERIFY2(file.contains("[Settings]\nMainLeft=13170\nMainTop=22.5\n"), file.constData());
    QVERIFY2(file.contains("[Startup]\nmiddle_c=1\n"), file.constData());
}

void TestSettingsStore::unusableStoreGivesDefaultsAndLeavesItAlone_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("a file in place of the folder") << "file";
    QTest::newRow("a read-only file") << "read-only";
}

void TestSettingsStore::unusableStoreGivesDefaultsAndLeavesItAlone()
{
    QFETCH(QString, what);
    QString kept; // what must stay as it was
    QByteArray before;
    if (what == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(m_path));
        kept = m_path;
    } else if (what == QStringLiteral("file")) {
        write(m_folder, "not a folder");
        kept = m_folder;
    } else {
        // The superuser may write to a read-only file, so the save would succeed and the row would
        // prove nothing.
        if (geteuid() == 0)
            QSKIP("Permissions do not bind the superuser");
        write(m_path, "[Startup]\nmiddle_c=1\n");
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
        kept = m_path;
    }
    before = contents(kept);

    // The read-only file can still be read and holds middle_c=1, so the default would be the wrong
    // answer there.
    if (what != QStringLiteral("read-only"))
        QCOMPARE(GetSetting(App, "Startup", "middle_c", QStringLiteral("0")), QStringLiteral("0"));
    // Two failed saves, one line in the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings not saved")));
    // ignoreMessage() uses up one matching warning and fails the test if none comes; this line
    // makes a further one fail it too. Together they demand exactly one warning for the two saves.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Settings not saved")));
    QVERIFY(!SaveSetting(App, "Startup", "middle_c", "0"));
    QVERIFY(!SaveSetting(App, "Settings", "MainLeft", "15"));
    QCOMPARE(contents(kept), before);
    // For a folder contents() is empty both before and after, so the comparison above cannot show
    // that it was replaced by a file. This check can.
    QCOMPARE(QFileInfo(kept).isDir(), what == QStringLiteral("folder"));
}

void TestSettingsStore::refusedSaveIsSaidKeptAndWrittenOnceItCan_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<SettingsSaving::Trouble>("trouble");
    QTest::newRow("a folder in place of the file") << "folder" << SettingsSaving::Trouble::NotAFile;
    QTest::newRow("a link to /dev/zero in place of the file")
        << "link" << SettingsSaving::Trouble::NotAFile;
    QTest::newRow("a file in place of the folder") << "file" << SettingsSaving::Trouble::Folder;
}

// Follows one spell of trouble from start to end: a save that works, two that are refused, then
// one that works again once the obstacle is gone.
void TestSettingsStore::refusedSaveIsSaidKeptAndWrittenOnceItCan()
{
    QFETCH(QString, what);
    QFETCH(SettingsSaving::Trouble, trouble);
    const SettingsSaving &saving = SettingsSaving::instance();
    QSignalSpy said(&saving, &SettingsSaving::troubleChanged);
    QVERIFY(SaveSetting(App, "Startup", "middle_c", "1"));
    QCOMPARE(said.size(), 0); // saves that succeed say nothing
    if (what == QStringLiteral("file")) {
        // The successful save above has created the folder, which must go before a file can take
        // its name.
        QDir(m_folder).removeRecursively();
        write(m_folder, "not a folder");
    } else {
        QVERIFY(QFile::remove(m_path));
        if (what == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings not saved")));
    QVERIFY(!SaveSetting(App, "Startup", "middle_c", "0"));
    QVERIFY(!SaveSetting(App, "Settings", "MainLeft", "15"));
    // Said once, with the file and why; what was given stays in use.
    QCOMPARE(said.size(), 1);
    // /dev/zero can be opened but never ends, so reading it like a settings file would not finish.
    // Link and folder are both reported as NotAFile.
    QCOMPARE(saving.trouble(), trouble);
    QCOMPARE(saving.path(), m_path);
    QVERIFY(!saving.reason().isEmpty());
    // Two different keys were refused, so two values wait.
    QCOMPARE(saving.waiting(), 2);
    // "0" is the refused value: neither the "1" that was saved before nor the default.
    QCOMPARE(GetSetting(App, "Startup", "middle_c", QStringLiteral("default")), "0");

    // Mended: the next save writes what waited with it, and says that all is well.
    QFile::remove(m_folder);
    // Each of the three removals clears one row's obstacle and does nothing in the others. This
    // one takes away the link itself, not the device it points to; the next takes the folder.
    QFile::remove(m_path);
    QDir(m_path).removeRecursively();
    QVERIFY(SaveSetting(App, "Settings", "MainTop", "30"));
    QCOMPARE(said.size(), 2);
    QCOMPARE(saving.trouble(), SettingsSaving::Trouble::None);
    QCOMPARE(saving.waiting(), 0);
    const QByteArray file = contents(m_path);
    QVERIFY2(file.contains("[Settings]\nMainLeft=15\nMainTop=30\n"), file.constData());
    QVERIFY2(file.contains("[Startup]\nmiddle_c=0\n"), file.constData());
}

void TestSettingsStore::twoCopiesSavingAtOnceLeaveAWholeFile()
{
    // Each copy counts its own key up; a reader watching the file must always find both
    // keys, each with a whole number that never goes back.
    constexpr int Saves = 300;
    // Both keys start at 0, so even a snapshot taken before the first save finds the two of them.
    write(m_path, "[Settings]\nMainLeft=0\n[Startup]\nmiddle_c=0\n");
    // Group 3 is the key and group 4 its number; both are empty for a section line. A line cut off
    // within its name, or before its first digit, does not match.
    const QRegularExpression line(
        QStringLiteral("^(\\[(Settings|Startup)\\]|(MainLeft|middle_c)=(\\d+))$"));

    QProcess first, second;
    first.start(QStringLiteral(SETTINGS_WRITER),
                {App, "Settings", "MainLeft", QString::number(Saves)});
    second.start(QStringLiteral(SETTINGS_WRITER),
                 {App, "Startup", "middle_c", QString::number(Saves)});
    QVERIFY(first.waitForStarted() && second.waitForStarted());

    int snapshots = 0;
    QHash<QString, int> last{{"MainLeft", 0}, {"middle_c", 0}};
    // A QVERIFY that fails in here leaves only the lambda, so the loop below asks
    // currentTestFailed() itself.
    const auto check = [&] {
        const QByteArray file = contents(m_path);
        ++snapshots;
        QHash<QString, int> seen;
        for (const QByteArray &text : file.split('\n')) {
            if (text.isEmpty())
                continue;
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
            QVERIFY2(match.hasMatch(), file.constData());
            if (!match.captured(3).isEmpty())
                seen[match.captured(3)] = match.captured(4).toInt();
        }
        QCOMPARE(seen.size(), 2);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            // Also catches a number that was cut short: 12 read in place of 129, after 128 has
            // been seen, is a step back.
            QVERIFY2(it.value() >= last[it.key()], qPrintable(it.key() + " went back"));
            last[it.key()] = it.value();
        }
    };
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        check();
        if (QTest::currentTestFailed())
            break;
        // Waits a millisecond at most, which paces the reading and lets QProcess notice that a
        // writer has ended, as no event loop runs here.
        first.waitForFinished(1);
        second.waitForFinished(1);
    }
    first.waitForFinished();
    second.waitForFinished();
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
    // Reads once more now that both writers have ended, so that last holds the final values. Were
    // one writer to overwrite the other's key with an older value, it would fall short of Saves or
    // go back.
    check();
    QCOMPARE(last.value("MainLeft"), Saves);
    QCOMPARE(last.value("middle_c"), Saves);
    // Makes sure that the file really was watched during the saves, not just read at the end.
    QVERIFY(snapshots > 10);
}

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
