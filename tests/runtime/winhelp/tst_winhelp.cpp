#include "runtime/forms/runtimeerror.h"
#include "runtime/winhelp/helprequest.h"
#include "runtime/winhelp/winhelp.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

class TestWinHelp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void requestRoundTrip_data();
    void requestRoundTrip();
    void viewerArgumentsEndOptionsBeforeTheFile();
    void sameFileSameViewerWhateverItsSpelling();
    void runningViewerTakesTheCommand();
    void missingViewerIsARuntimeErrorNamingIt();
    void unknownCommandOrNullFileIsRefused();
};

void TestWinHelp::cleanup()
{
    WinHelp::setViewerProgram(QString());
}

void TestWinHelp::requestRoundTrip_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("contents") << int(HelpRequest::Page::Contents) << QString();
    QTest::newRow("index, no keyword") << int(HelpRequest::Page::Index) << QString();
    QTest::newRow("index with a keyword") << int(HelpRequest::Page::Index) << "middle C";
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
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith('\n'));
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
    QCOMPARE(request.arguments(), (QStringList{"--index", "--help", "--", "-rf; rm x"}));
}

void TestWinHelp::sameFileSameViewerWhateverItsSpelling()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    QFile(file).open(QIODevice::WriteOnly);
    QCOMPARE(HelpRequest::serverName(dir.path() + QStringLiteral("/./SOLVARIO.HLP")),
             HelpRequest::serverName(file));
    QVERIFY(HelpRequest::serverName(file) !=
            HelpRequest::serverName(dir.filePath(QStringLiteral("OTHER.HLP"))));
}

void TestWinHelp::runningViewerTakesTheCommand()
{
    // A viewer already showing the file: it gets the command and nothing is started.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    QLocalServer viewer;
    QVERIFY(viewer.listen(HelpRequest::serverName(file)));
    WinHelp::setViewerProgram(QStringLiteral("/nowhere/solvario-help"));
    const char keyword[] = "ledger";
    QByteArray received;
    connect(&viewer, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *socket = viewer.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, this,
                [&, socket] { received += socket->readAll(); });
    });
    QCOMPARE(WinHelpA(0, file.toLocal8Bit().constData(), HELP_PARTIALKEY,
                      reinterpret_cast<quintptr>(keyword)),
             1);
    QTRY_VERIFY(received.endsWith('\n'));
    const HelpRequest request = HelpRequest::decode(received, file);
    QCOMPARE(request.page, HelpRequest::Page::Index);
    QCOMPARE(request.keyword, QStringLiteral("ledger"));
}

void TestWinHelp::missingViewerIsARuntimeErrorNamingIt()
{
    QTemporaryDir dir;
    WinHelp::setViewerProgram(dir.filePath(QStringLiteral("solvario-help")));
    const QByteArray file = dir.filePath(QStringLiteral("SOLVARIO.HLP")).toLocal8Bit();
    const qint16 empty = 0;
    try {
        WinHelpA(0, file.constData(), HELP_CONTENTS, reinterpret_cast<quintptr>(&empty));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QVERIFY(error.number() != 0);
        QVERIFY(error.description().contains(dir.filePath(QStringLiteral("solvario-help"))));
        QVERIFY(error.description().contains(QStringLiteral("missing")));
    }
}

void TestWinHelp::unknownCommandOrNullFileIsRefused()
{
    WinHelp::setViewerProgram(QStringLiteral("/nowhere/solvario-help"));
    QCOMPARE(WinHelpA(0, nullptr, HELP_CONTENTS, 0), 0);
    QCOMPARE(WinHelpA(0, "/x/SOLVARIO.HLP", 0x0002 /* HELP_QUIT */, 0), 0);
}

QTEST_MAIN(TestWinHelp)
#include "tst_winhelp.moc"
