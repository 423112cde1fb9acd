#include "app/Module1.h"
#include "app/displaycheck.h"
#include "app/frmMain.h"
#include "help/applicationinfo.h"
#include "resources/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// --help and --version answer on the terminal and end, before anything needs a display. Any
// other argument is left to Qt (-platform, -style, ...), as every Qt program does.
void answerOptions(int &argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(ApplicationInfo::title());
    QCoreApplication::setApplicationVersion(ApplicationInfo::versionText());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Play the piano keyboard with your mouse: Solvario names each note you "
                       "play and writes it on the treble and bass staves."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        answerOptions(argc, argv);

    const QString noDisplay = DisplayCheck::missingDisplay(
        QStringList(argv + 1, argv + argc), [](const char *name) { return qgetenv(name); });
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return EXIT_FAILURE;
    }
    auto platformGuard = std::make_unique<DisplayCheck::PlatformGuard>();
    QApplication app(argc, argv);
    platformGuard.reset();
    QApplication::setApplicationName(ApplicationInfo::title());
    QApplication::setApplicationVersion(ApplicationInfo::versionText());
    QApplication::setWindowIcon(Pictures::windowIcon());
    // The program ends when its last window unloads, not when Qt sees no visible window.
    QApplication::setQuitOnLastWindowClosed(false);

    Module1::Main();
    const int status = QApplication::exec();
    delete Module1::gMainForm;
    return status;
}
