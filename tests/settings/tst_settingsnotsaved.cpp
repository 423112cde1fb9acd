// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that cannot be saved, the file spoiled while the program runs (made read-only, a
// folder or a link to /dev/zero in its place): the main window says so along the keys, once
// however many saves fail, with what to do; the Settings dialog opens on what is in use; and
// once the file is mended, the next save writes everything that waited and the notice goes.
// The dialog shows the naming in use after the file is replaced, too.
#include "app/frmMain.h"
#include "runtime/noticebar/noticebar.h"
#include "settings/frmSettings.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using NoteNames::Naming;
using NoteNames::Octaves;
using NoteNames::System;

namespace {

// The superuser writes a read-only file as any other: while this lives, this thread (the one
// that saves) does without the capabilities that override file permissions, as a user would.
class AsAUser
{
public:
    AsAUser()
    {
        if (geteuid() != 0)
            return;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct fewer[2];
        std::memcpy(fewer, m_saved, sizeof fewer);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            fewer[capability / 32].effective &= ~(1u << (capability % 32));
        m_dropped = syscall(SYS_capset, &m_header, fewer) == 0;
    }
    ~AsAUser()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    AsAUser(const AsAUser &) = delete;
    AsAUser &operator=(const AsAUser &) = delete;

    bool bindsPermissions() const { return geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};

} // namespace

class TestSettingsNotSaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aSaveRefusedIsSaidOnceWithWhatToDo_data();
    void aSaveRefusedIsSaidOnceWithWhatToDo();
    void theDialogShowsTheNamingInUseAfterTheFileIsReplaced();

private:
    frmSettings *openSettings();
    void choose(int names, int octaves);
    QList<Notice> settingsNotices() const;
    void spoil(const QString &how);
    void mend();

    SettingsFile m_settings;
    std::unique_ptr<frmMain> m_main;
};

void TestSettingsNotSaved::initTestCase()
{
    m_settings.isolate();
}

void TestSettingsNotSaved::init()
{
    m_settings.clear();
    FormsTesting::setLastUnloadedHandler([] {});
    m_main = std::make_unique<frmMain>(std::make_shared<FakeControls>());
}

void TestSettingsNotSaved::cleanup()
{
    mend();
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_main.reset();
}

frmSettings *TestSettingsNotSaved::openSettings()
{
    const int before = Forms::count();
    m_main->mnuSettings->trigger();
    if (Forms::count() != before + 1)
        return nullptr;
    auto *dialog = qobject_cast<frmSettings *>(Forms::item(before));
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

void TestSettingsNotSaved::choose(int names, int octaves)
{
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    dialog->cboNoteNames->setCurrentIndex(names);
    dialog->cboOctaves->setCurrentIndex(octaves);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
}

QList<Notice> TestSettingsNotSaved::settingsNotices() const
{
    // The fake controls have no sound or MIDI to miss: whatever the bar says is the settings'.
    return m_main->noticeBar->isVisibleTo(m_main.get()) ? m_main->noticeBar->notices()
                                                        : QList<Notice>();
}

void TestSettingsNotSaved::spoil(const QString &how)
{
    const QString &path = m_settings.path;
    if (how == u"read-only") {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    } else {
        QVERIFY(QFile::remove(path));
        if (how == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
}

void TestSettingsNotSaved::mend()
{
    const QString &path = m_settings.path;
    if (QFileInfo(path).isSymLink() || QFileInfo(path).isDir()) {
        QFile::remove(path);
        QDir().rmdir(path);
    } else if (QFileInfo::exists(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void TestSettingsNotSaved::aSaveRefusedIsSaidOnceWithWhatToDo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("said");
    QTest::newRow("made read-only")
        << "read-only"
        << "Settings not saved: the settings file is read-only. Make it writable.";
    const QString inItsPlace = QStringLiteral(
        "Settings not saved: something else is in the settings file's place. Move it away.");
    QTest::newRow("a folder in its place") << "folder" << inItsPlace;
    QTest::newRow("a link to /dev/zero in its place") << "link" << inItsPlace;
}

void TestSettingsNotSaved::aSaveRefusedIsSaidOnceWithWhatToDo()
{
    QFETCH(QString, how);
    QFETCH(QString, said);
    m_settings.write("[Notes]\nnames=french\n");
    m_main->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QCOMPARE(settingsNotices(), QList<Notice>());

    AsAUser user;
    if (how == u"read-only" && !user.bindsPermissions())
        QSKIP("Permissions do not bind here: the superuser's override cannot be put down.");
    spoil(how);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings not saved")));
    choose(2, 1); // German, scientific octaves
    QCOMPARE(m_main->naming(), (Naming{System::German, Octaves::Scientific})); // in use
    QList<Notice> notices = settingsNotices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].text, said);
    // Its details: which file, why, and that nothing changed is lost yet.
    QVERIFY2(notices[0].details.startsWith(QDir::toNativeSeparators(m_settings.path) +
                                           QStringLiteral(": ")),
             qPrintable(notices[0].details));
    QVERIFY2(notices[0].details.contains(u"What you change stays in use"),
             qPrintable(notices[0].details));
    const NoticeItem *item = m_main->noticeBar->items().value(0);

    // Saves that fail again say nothing more: the same notice stays, not announced again.
    QPointer<frmSettings> again = openSettings();
    QVERIFY(again);
    // The dialog opens on what is in use, not on what the file could keep.
    QCOMPARE(again->cboNoteNames->currentIndex(), 2);
    QCOMPARE(again->cboOctaves->currentIndex(), 1);
    again->cboNoteNames->setCurrentIndex(4); // Italian
    QTest::mouseClick(again->Command1, Qt::LeftButton);
    QTRY_VERIFY(again.isNull());
    QCOMPARE(settingsNotices(), notices);
    QCOMPARE(m_main->noticeBar->items().value(0), item);

    // Mended, as the notice asks: the next save keeps everything of the session, and the
    // notice goes.
    mend();
    if (how == u"read-only")
        QVERIFY(QFileInfo(m_settings.path).isWritable());
    choose(4, 1);
    QCOMPARE(settingsNotices(), QList<Notice>());
    QVERIFY(m_main->noticeBar->isHidden());
    const QByteArray file = m_settings.contents();
    QVERIFY2(file.contains("names=italian") && file.contains("octaves=scientific") &&
                 file.contains("middle_c=1"),
             file.constData());
}

void TestSettingsNotSaved::theDialogShowsTheNamingInUseAfterTheFileIsReplaced()
{
    m_settings.write("[Notes]\nnames=french\noctaves=scientific\n");
    m_main->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QCOMPARE(m_main->naming(), (Naming{System::French, Octaves::Scientific}));
    // Another program (or a restored backup) replaces the file while this one runs.
    m_settings.write("[Startup]\nmiddle_c=0\n");
    QPointer<frmSettings> dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->cboNoteNames->currentIndex(), 3); // French, in use
    QCOMPARE(dialog->cboOctaves->currentIndex(), 1);
    QVERIFY(dialog->close());
    // What OK applied is what the next dialog opens on, whatever the file holds by then.
    choose(5, 0); // Spanish, as taught
    m_settings.write("[Notes]\nnames=german\n");
    dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->cboNoteNames->currentIndex(), 5);
    QCOMPARE(dialog->cboOctaves->currentIndex(), 0);
}

QTEST_MAIN(TestSettingsNotSaved)
#include "tst_settingsnotsaved.moc"
