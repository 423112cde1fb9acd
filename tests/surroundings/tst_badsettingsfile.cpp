// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file a user's machine has spoiled: unreadable, garbage around the values, huge.
// The main window still opens and closes, and no value that could be read is lost.
#include "app/frmMain.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

// A literal's bytes, nul bytes within it included.
template <std::size_t N> QByteArray bytes(const char (&literal)[N])
{
    // N counts the nul that ends the literal, so it is taken off. The length is given outright
    // because the garbage row starts with a nul, and a length measured up to the first nul would
    // be 0.
    return QByteArray(literal, N - 1);
}

} // namespace

class TestBadSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spoiledFileStillStartsAndKeepsWhatItHeld_data();
    void spoiledFileStillStartsAndKeepsWhatItHeld();
    void unreadableFileGivesDefaultsAndIsLeftAlone();

private:
    void openAndCloseMain();

    SettingsFile m_settings;
    // A member rather than a local, so that cleanup() can still destroy the window when a failed
    // check has left openAndCloseMain() early.
    std::unique_ptr<frmMain> m_main;
};

void TestBadSettingsFile::initTestCase()
{
    m_settings.isolate();
    FormsTesting::setLastUnloadedHandler([] {});
}

void TestBadSettingsFile::init()
{
    // The unreadable-file test leaves the file without write permission, so this comes before the
    // clearing.
    QFile::setPermissions(m_settings.path, QFile::ReadOwner | QFile::WriteOwner);
    m_settings.clear();
}

void TestBadSettingsFile::cleanup()
{
    unloadAll();
    m_main.reset();
}

// A check that fails here returns from this helper only: the calling test is marked as failed but
// goes on to its own checks.
void TestBadSettingsFile::openAndCloseMain()
{
    m_main = std::make_unique<frmMain>(std::make_shared<FakeControls>());
    m_main->showModeless();
    QTRY_VERIFY(m_main->isVisible());
    QVERIFY(m_main->close());
    QCOMPARE(Forms::count(), 0);
}

void TestBadSettingsFile::spoiledFileStillStartsAndKeepsWhatItHeld_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray values("[Startup]\nmiddle_c=1\n");
    // The garbage before the values ends in a newline, so "[Startup]" still starts a line of its
    // own.
    QTest::newRow("garbage bytes around the values")
        << bytes("\x00\xff\xfe[[[\n=\n\x01\x02 ]]] \n") + values +
               bytes("\x80\x81=\x00\xc3\x28\n[\n");
    QTest::newRow("nul bytes only") << QByteArray(4096, '\0') + '\n' + values;
    QTest::newRow("a huge file, one line of 16 MiB")
        << values + "[Junk]\nblob=" + QByteArray(16 << 20, 'x') + '\n';
    QByteArray manyKeys = values + "[Junk]\n";
    for (int i = 0; i < 100000; ++i)
        manyKeys += "key" + QByteArray::number(i) + "=value\n";
    QTest::newRow("a huge file, many keys") << manyKeys;
}

void TestBadSettingsFile::spoiledFileStillStartsAndKeepsWhatItHeld()
{
    QFETCH(QByteArray, file);
    m_settings.write(file);
    // Read once before the window opens, to tell a value lost in reading from one lost in saving.
    QCOMPARE(m_settings.value("Startup", "middle_c"), QStringLiteral("1"));

    openAndCloseMain(); // closing saves the window's placement

    QCOMPARE(m_settings.value("Startup", "middle_c"), QStringLiteral("1"));
    // No row writes MainWidth, so finding it proves that closing did save; otherwise an untouched
    // file would pass too.
    QVERIFY(m_settings.value("Settings", "MainWidth") != QStringLiteral("(missing)"));
}

void TestBadSettingsFile::unreadableFileGivesDefaultsAndIsLeftAlone()
{
    if (geteuid() == 0)
        QSKIP("Permissions do not bind the superuser; ctest runs this as an ordinary user");
    const QByteArray before("[Startup]\nmiddle_c=1\n[Settings]\nMainLeft=1500\n");
    m_settings.write(before);
    QVERIFY(QFile::setPermissions(m_settings.path, {}));
    QCOMPARE(m_settings.value("Startup", "middle_c"), QStringLiteral("(missing)"));

    // Set before the window opens, as the warning must come after this call; the test also fails
    // if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings not saved")));
    openAndCloseMain();

    // The mask keeps the read, write and execute bits of owner, user, group and others. Compared
    // before the next line gives reading back for the contents check.
    QCOMPARE(QFileInfo(m_settings.path).permissions() & 0x7777, QFile::Permissions());
    QVERIFY(QFile::setPermissions(m_settings.path, QFile::ReadOwner));
    QCOMPARE(m_settings.contents(), before);
}

QTEST_MAIN(TestBadSettingsFile)
#include "tst_badsettingsfile.moc"
