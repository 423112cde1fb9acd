// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/runtimeerror.h"
#include "runtime/winhelp/helprequest.h"
#include "runtime/winhelp/winhelp.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Checks the path of a help command: it becomes a HelpRequest, goes as one line of text to a
// viewer already listening on a local socket, and otherwise starts a viewer program with
// arguments. The early tests take HelpRequest alone; the later ones put a QLocalServer, a dead
// socket or a shell script in the viewer's place and call the sending code. Sender and listener
// meet only through HelpRequest::serverName, which depends on both the file and the display, so a
// test must listen under the same environment it sends from.
class TestWinHelp : public QObject
{
    Q_OBJECT

private slots:
    void requestRoundTrip_data();
    void requestRoundTrip();
    void viewerArgumentsEndOptionsBeforeTheFile();
    void sameFileSameViewerWhateverItsSpelling();
    void oneViewerPerDisplay_data();
    void oneViewerPerDisplay();
    void runningViewerTakesTheCommand();
    void viewerOnAnotherDisplayIsLeftAlone();
    void unreachableViewerIsReplacedByANewOne();
    void missingViewerIsARuntimeErrorNamingIt();
    void unknownCommandOrNullFileIsRefused();
};

void TestWinHelp::requestRoundTrip_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("contents") << int(HelpRequest::Page::Contents) << QString();
    QTest::newRow("index, no keyword") << int(HelpRequest::Page::Index) << QString();
    QTest::newRow("index with a keyword") << int(HelpRequest::Page::Index) << "middle C";
    // The hard case for a line-based message: a break copied through as it is would give the
    // encoded text two newlines.
    QTest::newRow("keyword with a line break and non-ASCII")
        << int(HelpRequest::Page::Index) << "a\nb \u00e9";
}

void TestWinHelp::requestRoundTrip()
{
    QFETCH(int, page);
    QFETCH(QString, keyword);
    HelpRequest request;
    request.file = QStringLiteral("/x/SOLVARIO.HLP");
    request.page = HelpRequest::Page(page);
    request.keyword = keyword;
    const QByteArray line = request.encode();
    // One newline, at the very end, lets a reader take it as the end of the message, however the
    // keyword's own breaks are written.
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith('\n'));
    // The file is handed to decode separately, so only the page and the keyword are compared.
    const HelpRequest back = HelpRequest::decode(line, request.file);
    QCOMPARE(int(back.page), page);
    QCOMPARE(back.keyword, keyword);
}

void TestWinHelp::viewerArgumentsEndOptionsBeforeTheFile()
{
    HelpRequest request;
    request.file = QStringLiteral("-rf; rm x");
    request.page = HelpRequest::Page::Index;
    request.keyword = QStringLiteral("--help");
    // The keyword stays an option's value although it looks like an option, and "--" keeps a file
    // name starting with a dash from being read as one. The space and semicolon stay inside a
    // single argument.
    QCOMPARE(request.arguments(), (QStringList{"--index", "--help", "--", "-rf; rm x"}));
}

void TestWinHelp::sameFileSameViewerWhateverItsSpelling()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    // The temporary QFile creates an empty file and closes it at the end of the statement, so both
    // spellings lead to a file that exists.
    QFile(file).open(QIODevice::WriteOnly);
    QCOMPARE(HelpRequest::serverName(dir.path() + QStringLiteral("/./SOLVARIO.HLP")),
             HelpRequest::serverName(file));
    // The converse: two files in one folder must not end up at the same viewer.
    QVERIFY(HelpRequest::serverName(file) !=
            HelpRequest::serverName(dir.filePath(QStringLiteral("OTHER.HLP"))));
}

void TestWinHelp::oneViewerPerDisplay_data()
{
    QTest::addColumn<QStringList>("first"); // DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("same");
    const QString run = QStringLiteral("/run/user/1000");
    // A display without a screen number means screen 0, so ":1" and ":1.0" are equal, while ":1.1"
    // further down is not.
    QTest::newRow("X: the screen number left out")
        << QStringList{":1", "", ""} << QStringList{":1.0", "", ""} << true;
    QTest::newRow("X: the local socket named")
        << QStringList{":1", "", ""} << QStringList{"unix:1.0", "", ""} << true;
    QTest::newRow("X: another display")
        << QStringList{":1", "", ""} << QStringList{":2", "", ""} << false;
    QTest::newRow("X: another screen")
        << QStringList{":1.0", "", ""} << QStringList{":1.1", "", ""} << false;
    QTest::newRow("X: through a remote host")
        << QStringList{":10", "", ""} << QStringList{"localhost:10", "", ""} << false;
    // WAYLAND_DISPLAY may hold an absolute path, which needs no runtime folder: "wayland-0" in
    // /run/user/1000 and "/run/user/1000/wayland-0" are one socket.
    QTest::newRow("Wayland: a name or its path")
        << QStringList{"", "wayland-0", run} << QStringList{"", run + "/wayland-0", ""} << true;
    QTest::newRow("Wayland: another compositor")
        << QStringList{"", "wayland-0", run} << QStringList{"", "wayland-1", run} << false;
    QTest::newRow("Wayland: another runtime folder")
        << QStringList{"", "wayland-0", run} << QStringList{"", "wayland-0", "/run/user/1001"}
        << false;
    QTest::newRow("X or Wayland") << QStringList{":0", "", run} << QStringList{"", "wayland-0", run}
                                  << false;
}

void TestWinHelp::oneViewerPerDisplay()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, same);
    const QString a = HelpRequest::displayOf(first[0], first[1], first[2]);
    const QString b = HelpRequest::displayOf(second[0], second[1], second[2]);
    // Two empty results would compare equal and let a row pass without any display having been
    // recognised.
    QVERIFY(!a.isEmpty());
    QCOMPARE(a == b, same);
    const QString file = QStringLiteral("/usr/share/solvario/SOLVARIO.HLP");
    // The display must decide the server name in the same way, since that name is what finds the
    // viewer.
    QCOMPARE(HelpRequest::serverName(file, a) == HelpRequest::serverName(file, b), same);
}

void TestWinHelp::runningViewerTakesTheCommand()
{
    // A viewer already showing the file: it gets the command and nothing is started.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    QLocalServer viewer;
    QVERIFY(viewer.listen(HelpRequest::serverName(file)));
    const char keyword[] = "ledger";
    QByteArray received;
    // The handlers run from the event loop, and the line may come in several pieces, so each piece
    // is appended.
    connect(&viewer, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *socket = viewer.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this,
                [&, socket] { received += socket->readAll(); });
    });
    // The viewer's path does not exist, so a result of 1 without a RuntimeError shows that no
    // program was started. The keyword travels as a pointer in the integer argument.
    QCOMPARE(WinHelp::send(QStringLiteral("/nowhere/solvario-help"), file.toLocal8Bit().constData(),
                           HELP_PARTIALKEY, reinterpret_cast<quintptr>(keyword)),
             1);
    QTRY_VERIFY(received.endsWith('\n'));
    const HelpRequest request = HelpRequest::decode(received, file);
    QCOMPARE(request.page, HelpRequest::Page::Index);
    QCOMPARE(request.keyword, QStringLiteral("ledger"));
}

void TestWinHelp::viewerOnAnotherDisplayIsLeftAlone()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    // Whatever display the tests run on, this process is now on :7.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // The guard writes the old values back even when a failed check returns early, so later tests
    // do not run on :7 or :8.
    const auto restore = qScopeGuard([&] {
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
    });
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    QLocalServer viewer;
    // Without a display argument the name follows the environment, so this server belongs to :7.
    QVERIFY(viewer.listen(HelpRequest::serverName(file)));
    HelpRequest request;
    request.file = file;

    QVERIFY(request.sendToRunningViewer());
    // Only the spelling changes here, so the same server must be found; ":8" below names a display
    // where nobody listens.
    qputenv("DISPLAY", ":7.0");
    QVERIFY(request.sendToRunningViewer());
    qputenv("DISPLAY", ":8");
    QVERIFY(!request.sendToRunningViewer());
}

void TestWinHelp::unreachableViewerIsReplacedByANewOne()
{
    // What a viewer that was killed leaves behind: its socket, with nobody listening.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    const QByteArray path = QFile::encodeName(HelpRequest::serverName(file));
    sockaddr_un address{};
    // Strictly less leaves room for the closing zero, which the zero-initialised address already
    // holds.
    QVERIFY(path.size() < qsizetype(sizeof(address.sun_path)));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file, and closing the descriptor does not delete it. Connecting
    // to it is then refused, although the file exists.
    QVERIFY(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0);
    ::close(fd);
    const auto removeSocket = qScopeGuard([&path] { ::unlink(path.constData()); });
    QVERIFY(QFileInfo::exists(QFile::decodeName(path)));

    // A viewer that writes down how it was started.
    const QString viewer = dir.filePath(QStringLiteral("solvario-help"));
    const QString started = dir.filePath(QStringLiteral("started"));
    QFile script(viewer);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The arguments go to a temporary file that is then renamed within the folder, so "started"
    // appears only when complete and the wait below cannot read half of it.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.tmp\" && mv \"$0.tmp\" \"" +
                 QFile::encodeName(started) + "\"\n");
    // Closing writes out the buffered text and gives up the write handle; Linux refuses to execute
    // a file that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(WinHelp::send(viewer, file.toLocal8Bit().constData(), HELP_CONTENTS, 0), 1);
    QTRY_VERIFY(QFileInfo::exists(started));
    QFile arguments(started);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // The contents page needs no option, so the arguments are just "--" and the file, each on a
    // line of its own.
    QCOMPARE(arguments.readAll(), "--\n" + file.toLocal8Bit() + '\n');
}

void TestWinHelp::missingViewerIsARuntimeErrorNamingIt()
{
    QTemporaryDir dir;
    const QByteArray file = dir.filePath(QStringLiteral("SOLVARIO.HLP")).toLocal8Bit();
    // Two zero bytes: read as text, the data of the contents command is an empty string.
    const qint16 empty = 0;
    try {
        WinHelp::send(dir.filePath(QStringLiteral("solvario-help")), file.constData(),
                      HELP_CONTENTS, reinterpret_cast<quintptr>(&empty));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QVERIFY(error.number() != 0);
        // The message must hold the whole path, so the user can see where the viewer was expected.
        QVERIFY(error.description().contains(dir.filePath(QStringLiteral("solvario-help"))));
        QVERIFY(error.description().contains(QStringLiteral("missing")));
    }
}

void TestWinHelp::unknownCommandOrNullFileIsRefused()
{
    // Refusal is a plain 0. An exception leaving either call would fail the test, as nothing here
    // catches one.
    QCOMPARE(WinHelpA(0, nullptr, HELP_CONTENTS, 0), 0);
    QCOMPARE(WinHelpA(0, "/x/SOLVARIO.HLP", 0x0002 /* HELP_QUIT */, 0), 0);
}

QTEST_MAIN(TestWinHelp)
#include "tst_winhelp.moc"
