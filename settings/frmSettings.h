// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "runtime/forms/form.h"
#include "settings/notenamingoption.h"

#include <functional>
#include <optional>

class HostedControl;
class MidiInput;
class PianoSound;

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

/// The settings dialog: a check box for the middle-C mark, the naming of notes and their
/// octaves, a button that opens the MIDI Input dialog, a check box that names every key, the
/// soundfont the piano plays (those installed, or any file), and an OK button. A new instance opens
/// at every use, with no owner, and releases itself when it closes. Only OK applies and stores
/// its choices, on the keyboard and the naming it was given; any other way of closing drops
/// them. It opens on the naming in use where it is told it, else on the stored one.
class frmSettings : public Form
{
    Q_OBJECT

public:
    using ApplyNaming = std::function<void(const NoteNamingOption::Choice &)>;
    using ApplyKeyNames = std::function<void(bool everyKey)>;

    /// `keyboard` is the main window's piano, which OK marks or unmarks; `applyNaming` gives
    /// the main window the naming chosen; `midi` is the piano's MIDI input and `sound` its
    /// sound (null where it has none); `applyKeyNames` names every key or only the C keys. All
    /// outlive the dialog.
    explicit frmSettings(HostedControl &keyboard, ApplyNaming applyNaming = {},
                         MidiInput *midi = nullptr, PianoSound *sound = nullptr,
                         ApplyKeyNames applyKeyNames = {});

    // The controls exist while the window is loaded.
    QCheckBox *Check1 = nullptr;
    QLabel *lblNoteNames = nullptr;
    QComboBox *cboNoteNames = nullptr;
    QLabel *lblOctaves = nullptr;
    QComboBox *cboOctaves = nullptr;
    QPushButton *cmdMidiInput = nullptr;
    QCheckBox *chkKeyNames = nullptr;
    QLabel *lblSoundfont = nullptr;
    QComboBox *cboSoundfont = nullptr;
    QPushButton *cmdSoundfont = nullptr;
    /// Says why a file chosen is not taken, or what sets the soundfont; empty otherwise.
    QLabel *lblSoundfontNote = nullptr;
    QPushButton *Command1 = nullptr;

    /// Takes a file as the soundfont chosen, as the file dialog of cmdSoundfont does: listed
    /// and selected where it may be one; said in the dialog, and left out, where it is missing
    /// or is not a soundfont. False then.
    bool chooseSoundfontFile(const QString &path);
    /// The naming in use, to open on; before the dialog shows.
    void setNamingInUse(const NoteNamingOption::Choice &choice) { m_namingInUse = choice; }

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void createNamingRows();
    void createMidiInputRow();
    void createKeyNamesRow();
    void createSoundfontRows();
    void listSoundfonts();
    int soundfontIndex(const QString &path);
    void cmdSoundfont_Click();
    void cboNoteNames_Click();
    void cmdMidiInput_Click();
    void Command1_Click();
    NoteNamingOption::Choice chosen() const;

    HostedControl &m_keyboard;
    ApplyNaming m_applyNaming;
    MidiInput *m_midi;
    PianoSound *m_sound;
    ApplyKeyNames m_applyKeyNames;
    std::optional<NoteNamingOption::Choice> m_namingInUse;
};
