// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/instrumentnotices.h"

#include "music/midi/midiinput.h"
#include "music/sound/pianosound.h"

#include <QFileInfo>

namespace {

// Turns the state of the keyboard's sound and MIDI input into the notices on a bar. partOf()
// copies what an instrument reports into a plain Part, notices() picks the texts from the two
// Parts alone, and attach() runs both steps again at each change signal. The bar is handed a whole
// new list each time, so a notice is left out once its cause is gone.
InstrumentNotices::Part partOf(const MidiInput *midi)
{
    // No instrument gives the default Part, NotStarted and without a refusal, for which notices()
    // says nothing.
    if (!midi)
        return {};
    return {midi->state(), midi->missing(), midi->status(), {}, {}, {}};
}

InstrumentNotices::Part partOf(const PianoSound *sound)
{
    if (!sound)
        return {};
    const PianoSound::Refusal refusal = sound->refusal();
    return {sound->state(), sound->missing(), sound->status(),
            refusal.path,   refusal.trouble,  refusal.detail};
}

} // namespace

QList<Notice> InstrumentNotices::notices(const Part &sound, const Part &midi)
{
    QList<Notice> said;
    if (sound.state == LoadState::Unavailable) {
        switch (sound.missing) {
        case Missing::Soundfont:
            said << Notice{tr("No sound: no usable soundfont. Install timgm6mb-soundfont."),
                           sound.status};
            break;
        case Missing::Module:
            said << Notice{tr("No sound: the sound module is missing. Reinstall Solvario."),
                           sound.status};
            break;
        // An unavailable sound with any other value of `missing`, Nothing included, is put down to
        // the audio server.
        default:
            said << Notice{tr("No sound: no audio server. Start PulseAudio or PipeWire."),
                           sound.status};
            break;
        }
    }
    // Tested apart from the state above, so a sound that is unavailable and has also refused a
    // soundfont gives two notices.
    if (sound.refusal != SoundfontTrouble::None) {
        // Said by its file's name; the folder and the synthesizer's words are in the details.
        const QString name = QFileInfo(sound.refusedSoundfont).fileName();
        // For the path /a/b.sf2 and the detail "bad header" this reads "/a/b.sf2: bad header";
        // without a detail it is the path alone.
        const QString details =
            sound.refusalDetail.isEmpty()
                ? sound.refusedSoundfont
                : sound.refusedSoundfont + QStringLiteral(": ") + sound.refusalDetail;
        if (sound.refusal == SoundfontTrouble::NoFile)
            said << Notice{tr("Soundfont %1 not found; choose another in Settings.").arg(name),
                           details};
        else
            said << Notice{
                tr("%1 is not a usable soundfont; choose another in Settings.").arg(name), details};
    }
    if (midi.state == LoadState::Unavailable) {
        if (midi.missing == Missing::Module)
            said << Notice{tr("No MIDI input: the MIDI module is missing. Reinstall Solvario."),
                           midi.status};
        else
            said << Notice{tr("No MIDI input: no MIDI system. Load snd-seq or start JACK."),
                           midi.status};
    }
    return said;
}

void InstrumentNotices::attach(NoticeBar *bar, const Instruments &instruments)
{
    PianoSound *sound = instruments.sound;
    MidiInput *midi = instruments.midi;
    const auto update = [bar, sound, midi] {
        bar->setNotices(notices(partOf(sound), partOf(midi)));
    };
    if (sound) {
        // The bar is the context of each connection, so no update runs once the bar is gone.
        QObject::connect(sound, &PianoSound::stateChanged, bar, update);
        QObject::connect(sound, &PianoSound::soundfontChanged, bar, update);
    }
    if (midi)
        QObject::connect(midi, &MidiInput::stateChanged, bar, update);
    // The signals tell only of later changes, so the bar is filled once here with what is known
    // now.
    update();
}
