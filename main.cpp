#include "Module1.h"
#include "applicationinfo.h"
#include "frmMain.h"
#include "pictures.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
