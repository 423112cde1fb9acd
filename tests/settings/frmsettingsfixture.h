// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/frmMain.h"
#include "settings/frmSettings.h"
#include "tests/settings/settingsfixture.h"
#include "tests/support/fakecontrols.h"
#include "tests/support/runtimetesting.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

/// The main window on fake controls, with a settings file of the test's own emptied per test,
/// and its Settings dialog opened from the menu as the user opens it.
class FrmSettingsFixture : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { m_settings.isolate(); }
    void init()
    {
        m_settings.clear();
        FormsTesting::setLastUnloadedHandler([] {});
        m_controls = std::make_shared<FakeControls>();
        m_main = std::make_unique<frmMain>(m_controls);
    }
    void cleanup()
    {
        unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_main.reset();
    }

protected:
    /// The dialog the menu opened, or null if it opened none.
    frmSettings *openSettings()
    {
        const int before = Forms::count();
        m_main->mnuSettings->trigger();
        if (Forms::count() != before + 1)
            return nullptr;
        return qobject_cast<frmSettings *>(Forms::item(before));
    }

    SettingsFile m_settings;
    std::shared_ptr<FakeControls> m_controls;
    std::unique_ptr<frmMain> m_main;
};
