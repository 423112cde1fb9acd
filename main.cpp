// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module1.h"
#include "app/frmMain.h"
#include "appinfo/applicationinfo.h"
#include "appinfo/languages.h"
#include "resources/pictures.h"
#include "runtime/displaycheck/displaycheck.h"
#include "runtime/forms/formfont.h"
#include "runtime/translations/scriptfont.h"
#include "runtime/translations/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The program's words and Qt's own, in the system's language, for whatever application exists.
void speakTheUsersLanguage()
{
    Translations::install(Languages::ofSystem(), QStringLiteral("solvario"),
                          ApplicationInfo::translationsDir());
}

} // namespace

int main(int argc, char *argv[])
{
    DisplayCheck::answerHelpAndVersion(
        argc, argv, ApplicationInfo::title(), ApplicationInfo::versionText(),
        [](QCommandLineParser &parser) {
            speakTheUsersLanguage();
            parser.setApplicationDescription(QCoreApplication::translate(
                "main", "Play the piano keyboard with your mouse: Solvario names each note you "
                        "play and writes it on the treble and bass staves."));
        });

    const auto noDisplay = [argc, argv] {
        return DisplayCheck::missingDisplay(ApplicationInfo::title(),
                                            QStringList(argv + 1, argv + argc),
                                            [](const char *name) { return qgetenv(name); });
    };
    if (!noDisplay().isEmpty()) {
        // Said in the user's language, which needs an application of its own.
        QCoreApplication core(argc, argv);
        speakTheUsersLanguage();
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay()));
        return EXIT_FAILURE;
    }
    auto platformGuard = std::make_unique<DisplayCheck::PlatformGuard>(ApplicationInfo::title());
    QApplication app(argc, argv);
    platformGuard.reset();
    speakTheUsersLanguage();
    // Japanese and Chinese in a face of their own, which every other language leaves unopened.
    ScriptFont::install(Languages::ofSystem(), formFont().families());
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
