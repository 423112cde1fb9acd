// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

/// How the drill asks a note: every mode is one row of Table, which the choices, the stored
/// settings, the drill, the history and Progress all read. Plain constants, so that the
/// program's settings read them without linking the practice module.
namespace PracticeModes {

/// How a note is asked: find its key on the piano, give its name, or find the key of a note
/// heard. In the order of Table.
enum class Mode { FindTheKey, NameTheNote, HearTheNote };

struct Row
{
    Mode mode;
    /// What the settings keep for it, and what the history writes in each answer's mode: once
    /// released, never changed, or the choice and every answer kept in that mode would be lost
    /// on the learner's next run.
    const char *setting;
    const char *logged;
    const char *label;    ///< in the choices' box (ChoicesPanel's words)
    const char *progress; ///< what Progress says it counts (ProgressPage's words)
    /// Answered by a key played; else by a name given, whose sign the history keeps.
    bool byKey;
    /// The note is heard, not seen: asked one at a time, and only while the piano sounds.
    bool heard;
};

// A table is easier read as one.
// clang-format off
inline constexpr std::array<Row, 3> Table{{
    {Mode::FindTheKey,  "find_the_key",  "find the key",
     QT_TRANSLATE_NOOP("ChoicesPanel", "Find the key"),
     QT_TRANSLATE_NOOP("ProgressPage", "Answers finding the key."),                true,  false},
    {Mode::NameTheNote, "name_the_note", "name the note",
     QT_TRANSLATE_NOOP("ChoicesPanel", "Name the note"),
     QT_TRANSLATE_NOOP("ProgressPage", "Answers naming the note."),                false, false},
    {Mode::HearTheNote, "hear_the_note", "hear the note",
     QT_TRANSLATE_NOOP("ChoicesPanel", "Hear the note"),
     QT_TRANSLATE_NOOP("ProgressPage", "Answers finding the key of a note heard."), true,  true},
}};
// clang-format on

/// The row of a mode.
constexpr const Row &row(Mode mode)
{
    return Table[size_t(mode)];
}

/// The settings' texts of the modes, in the table's order: the stored choice's list.
inline constexpr std::array<const char *, Table.size()> SettingTexts = [] {
    std::array<const char *, Table.size()> texts{};
    for (size_t i = 0; i < Table.size(); ++i)
        texts[i] = Table[i].setting;
    return texts;
}();

// Each row stands at its mode's place, and no two store the same text.
static_assert([] {
    for (size_t i = 0; i < Table.size(); ++i) {
        if (size_t(Table[i].mode) != i)
            return false;
        for (size_t j = 0; j < i; ++j) {
            if (std::string_view(Table[i].setting) == Table[j].setting ||
                std::string_view(Table[i].logged) == Table[j].logged)
                return false;
        }
    }
    return true;
}());

} // namespace PracticeModes
