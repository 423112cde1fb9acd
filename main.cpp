#include "Module1.h"
#include "applicationinfo.h"
#include "displaycheck.h"
#include "frmMain.h"
#include "pictures.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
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
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(ApplicationInfo::Major)
                                            .arg(ApplicationInfo::Minor)
                                            .arg(ApplicationInfo::Revision));
    QApplication::setWindowIcon(Pictures::windowIcon());
    // The program ends when its last window unloads, not when Qt sees no visible window.
    QApplication::setQuitOnLastWindowClosed(false);

    Module1::Main();
    const int status = QApplication::exec();
    delete Module1::gMainForm;
    return status;
}
