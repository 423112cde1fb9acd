// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tests may reach inside the runtime stand-ins, as the friends those classes name: the
// state each keeps for the whole process, put back between test cases.

#include "runtime/forms/forms.h"
#include "runtime/forms/handleredge.h"
#include "runtime/settingsstore/settingsstore.h"

#include <functional>

struct FormsTesting
{
    /// Replaces what happens when the last window unloads (the program would quit).
    static void setLastUnloadedHandler(std::function<void()> handler)
    {
        Forms::lastUnloaded() = std::move(handler);
    }
};

struct HandlerEdgeTesting
{
    /// Forgets which tick errors were logged, so that the next one is logged again.
    static void resetTickLog() { HandlerEdge::loggedTickErrors().clear(); }
};

struct SettingsStoreTesting
{
    /// Forgets the failed saves of the run: the next one is logged again, and nothing waits to
    /// be written.
    static void resetFailureLog()
    {
        SettingsStore::failureLogged() = false;
        SettingsSaving &saving = SettingsSaving::instance();
        saving.m_waiting.clear();
        saving.found(SettingsSaving::Trouble::None, {}, {});
    }
};
