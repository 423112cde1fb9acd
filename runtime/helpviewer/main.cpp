// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/applicationinfo.h"
#include "appinfo/languages.h"
#include "runtime/displaycheck/displaycheck.h"
#include "runtime/helpviewer/helpviewerwindow.h"
#include "runtime/helpviewer/viewerserver.h"
#include "runtime/translations/scriptfont.h"
#include "runtime/translations/translations.h"
#include "runtime/winhelp/helprequest.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QString Name = QStringLiteral("solvario-help");
const QString DisplayName = QStringLiteral("Solvario Help");
const QString IndexOption = QStringLiteral("index");

// The viewer's words and Qt's own (its help widgets' too), in the system's language.
void speakTheUsersLanguage()
{
    Translations::install(Languages::ofSystem(), QStringLiteral("solvario"),
                          ApplicationInfo::translationsDir(),
                          {QStringLiteral("qtbase"), QStringLiteral("qt_help")});
}

// Used for the early answer to help and version and again for the real parser, so both know the
// same options. The texts are translated as they are added: a translation installed afterwards
// would not reach them.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("solvario-help", "Shows a Solvario help collection."));
    // The last argument, the value's name, is what makes the option take a value; without it the
    // option would be a mere switch.
    parser.addOption(
        QCommandLineOption(IndexOption,
                           QCoreApplication::translate(
                               "solvario-help", "Open the keyword index, filtered by <keyword>."),
                           QCoreApplication::translate("solvario-help", "keyword")));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("solvario-help", "The help collection."));
}

void describeInTheUsersLanguage(QCommandLineParser &parser)
{
    speakTheUsersLanguage();
    describe(parser);
}

} // namespace

// The help viewer: one window per help file. A second start for the same file hands its
// request to the running viewer and ends.
int main(int argc, char *argv[])
{
    // Comes ahead of the display check and of QApplication, which cannot start without a display.
    DisplayCheck::answerHelpAndVersion(argc, argv, Name, ApplicationInfo::versionText(),
                                       describeInTheUsersLanguage);
    // Called twice: first only to see whether there is a message, then, with the translations
    // installed, for its text. `argv + 1` leaves out the program's name.
    const auto noDisplay = [argc, argv] {
        return DisplayCheck::missingDisplay(DisplayName, QStringList(argv + 1, argv + argc),
                                            [](const char *name) { return qgetenv(name); });
    };
    if (!noDisplay().isEmpty()) {
        // Said in the user's language, which needs an application of its own.
        QCoreApplication core(argc, argv);
        speakTheUsersLanguage();
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay()));
        return EXIT_FAILURE;
    }
    // The guard spans just the QApplication constructor, in which Qt ends the process if it can
    // load no platform plugin.
    auto platformGuard = std::make_unique<DisplayCheck::PlatformGuard>(DisplayName);
    QApplication app(argc, argv);
    platformGuard.reset();
    speakTheUsersLanguage();
    ScriptFont::install(Languages::ofSystem());
    QApplication::setApplicationName(Name);
    QApplication::setApplicationVersion(ApplicationInfo::versionText());
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("HelpViewerWindow", "Solvario Help"));
    QApplication::setOrganizationName(ApplicationInfo::title());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/solvario.ico")));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    describe(parser);
    // Ends the program itself on a help or version request and on an unknown option. showHelp()
    // below does not return either, so exactly one file name is there when the request is filled.
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    HelpRequest request;
    request.file = parser.positionalArguments().first();
    // The option's presence chooses the page, not its value: an empty keyword opens the index
    // unfiltered.
    if (parser.isSet(IndexOption)) {
        request.page = HelpRequest::Page::Index;
        request.keyword = parser.value(IndexOption);
    }

    // Asks for a running viewer before becoming one. If two starts both find none, one gets the
    // name; the other's listen() returns false and its second try reaches the first. Should that
    // fail too, this process goes on with a window of its own.
    if (request.sendToRunningViewer())
        return 0;
    ViewerServer server(request.file);
    if (!server.listen() && request.sendToRunningViewer())
        return 0; // another viewer of the file started at the same time

    HelpViewerWindow window;
    // Connecting after listen() loses no request: connections are taken in from the event loop,
    // which starts only with exec().
    QObject::connect(&server, &ViewerServer::requested, &window, &HelpViewerWindow::handle);
    window.show();
    // The collection opens once the window is on screen.
    QTimer::singleShot(0, &window, [&window, request] { window.handle(request); });
    return QApplication::exec();
}
