#include "Module1.h"
#include "applicationinfo.h"
#include "frmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

namespace {

QString version()
{
    return QStringLiteral("%1.%2.%3")
        .arg(ApplicationInfo::Major)
        .arg(ApplicationInfo::Minor)
        .arg(ApplicationInfo::Revision);
}

// --help and --version answer on the terminal and end, before anything needs a display.
void answerOptions(int &argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(ApplicationInfo::title());
    QCoreApplication::setApplicationVersion(version());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Play the piano keyboard with your mouse: Solvario names each note you "
                       "play and writes it on the treble and bass staves."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(core);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        answerOptions(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationInfo::title());
    QApplication::setApplicationVersion(version());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/solvario.ico")));
    // The program ends when its last window unloads, not when Qt sees no visible window.
    QApplication::setQuitOnLastWindowClosed(false);

    Module1::Main();
    const int status = QApplication::exec();
    delete Module1::gMainForm;
    return status;
}
