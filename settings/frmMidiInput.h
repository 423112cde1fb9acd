// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midichoice.h"
#include "runtime/forms/form.h"

#include <QPointer>
#include <map>

class MidiInput;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

/// The MIDI Input dialog: every MIDI source the system offers, by name, with a check box each.
/// Checking one joins it to the piano at once, unchecking leaves it; the list follows sources
/// as they come and go, and names the port of ours each comes in by, and the one to connect a
/// source to elsewhere (a patchbay). Without a MIDI system it says why instead. One at a time, modeless,
/// released when it closes; the main window's unload closes it like any other window.
class frmMidiInput : public Form
{
    Q_OBJECT

public:
    /// Opens the dialog for `midi` (null: a piano without MIDI input), or brings the one open
    /// forward.
    static void open(MidiInput *midi);
    /// The dialog open now, if any.
    static frmMidiInput *current();

    explicit frmMidiInput(MidiInput *midi);
    ~frmMidiInput() override;

    // The controls exist while the window is loaded.
    QLabel *lblSources = nullptr;
    QScrollArea *lstSources = nullptr;
    QLabel *lblPort = nullptr;
    QLabel *lblWhy = nullptr;
    QPushButton *cmdClose = nullptr;

    /// The check box of a source listed now, or null.
    QCheckBox *checkBoxOf(const MidiSourceId &id) const;

protected:
    void createControls() override;

private:
    void refresh();
    void place(const MidiSourceState &source, int row);
    void toggled(const MidiSourceId &id, bool joined);
    QString whyEmpty() const;

    QPointer<MidiInput> m_midi;
    QVBoxLayout *m_rows = nullptr;
    std::map<MidiSourceId, QCheckBox *> m_boxes;
    std::map<MidiSourceId, bool> m_devices;
};
