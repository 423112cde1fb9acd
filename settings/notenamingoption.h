// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QStringList>
#include <optional>

/// How notes are named everywhere in the program: a naming system chosen in Settings, or by
/// default the one the system's language uses, and how octaves are numbered. Kept per user
/// (section "Notes", keys "names" and "octaves").
namespace NoteNamingOption {

struct Choice
{
    /// No system: follow the system's language.
    std::optional<NoteNames::System> system;
    NoteNames::Octaves octaves = NoteNames::Octaves::AsTaught;
    bool operator==(const Choice &) const = default;
};

/// Where a system stands in the list Settings and the store give: automatic (no system)
/// first, then the systems in the order of NoteNames::Systems.
int listIndex(std::optional<NoteNames::System> system);
std::optional<NoteNames::System> systemAt(int listIndex);

/// The languages the system asks for, in order, as Qt reads them (LANGUAGE, LC_ALL,
/// LC_MESSAGES, LANG).
QStringList systemLanguages();

/// The naming a choice gives: its system, or the one the languages use.
NoteNames::Naming naming(const Choice &choice, const QStringList &languages = systemLanguages());

/// The stored choice; nothing stored means automatic, octaves as taught.
Choice stored();
/// Keeps the choice for the next start.
void store(const Choice &choice);

} // namespace NoteNamingOption
