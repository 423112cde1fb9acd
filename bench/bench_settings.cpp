// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings cost the program: the five reads of a start-up (the four placement keys and
// the middle-C option), the main window's placement restored from them, and one save, which
// takes the lock and replaces the file.
#include "runtime/forms/form.h"
#include "runtime/settingsstore/settingsstore.h"
#include "settings/windowplacement.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString App = QStringLiteral("Solvario");

QTemporaryDir &config()
{
    static QTemporaryDir dir;
    static const bool once = [] {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            SaveSetting(App, QStringLiteral("Settings"), QString::fromLatin1(key), "1500");
        SaveSetting(App, QStringLiteral("Startup"), QStringLiteral("middle_c"), "1");
        return true;
    }();
    Q_UNUSED(once);
    return dir;
}

void BM_StartupReads(benchmark::State &state)
{
    config();
    for (auto _ : state) {
        for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            benchmark::DoNotOptimize(
                GetSetting(App, QStringLiteral("Settings"), QString::fromLatin1(key), 0));
        benchmark::DoNotOptimize(
            GetSetting(App, QStringLiteral("Startup"), QStringLiteral("middle_c"), "0"));
    }
}
BENCHMARK(BM_StartupReads);

class PlacedForm : public Form
{
public:
    PlacedForm() : Form(QStringLiteral("frmPlaced")) {}

protected:
    void createControls() override {}
};

// The four values read through the store, checked and set on a window, as at start-up.
void BM_PlacementRestore(benchmark::State &state)
{
    config();
    PlacedForm form;
    for (auto _ : state)
        WindowPlacement::restore(form);
}
BENCHMARK(BM_PlacementRestore);

void BM_Save(benchmark::State &state)
{
    config();
    int value = 0;
    for (auto _ : state)
        SaveSetting(App, QStringLiteral("Settings"), QStringLiteral("MainLeft"),
                    QString::number(++value));
}
BENCHMARK(BM_Save);

} // namespace
