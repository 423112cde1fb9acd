#include "help/applicationinfo.h"
#include "runtime/helpviewer/helpviewerwindow.h"
#include "runtime/helpviewer/viewerserver.h"
#include "runtime/winhelp/helprequest.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

// The help viewer: one window per help file. A second start for the same file hands its
// request to the running viewer and ends.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("solvario-help"));
    QApplication::setApplicationDisplayName(QStringLiteral("Solvario Help"));
    QApplication::setOrganizationName(ApplicationInfo::title());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/solvario.ico")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a Solvario help collection."));
    parser.addHelpOption();
    const QCommandLineOption index(QStringLiteral("index"),
                                   QStringLiteral("Open the keyword index, filtered by <keyword>."),
                                   QStringLiteral("keyword"));
    parser.addOption(index);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The help collection."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    HelpRequest request;
    request.file = parser.positionalArguments().first();
    if (parser.isSet(index)) {
        request.page = HelpRequest::Page::Index;
        request.keyword = parser.value(index);
    }

    if (request.sendToRunningViewer())
        return 0;
    ViewerServer server(request.file);
    if (!server.listen() && request.sendToRunningViewer())
        return 0; // another viewer of the file started at the same time

    HelpViewerWindow window;
    QObject::connect(&server, &ViewerServer::requested, &window, &HelpViewerWindow::handle);
    window.show();
    // The collection opens once the window is on screen.
    QTimer::singleShot(0, &window, [&window, request] { window.handle(request); });
    return QApplication::exec();
}
