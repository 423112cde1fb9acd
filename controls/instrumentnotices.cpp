#include "controls/instrumentnotices.h"

#include "music/midi/midiinput.h"
#include "music/sound/pianosound.h"

namespace {

template <typename Loading> InstrumentNotices::Part partOf(const Loading *part)
{
    if (!part)
        return {};
    return {part->state(), part->missing(), part->status()};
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
        default:
            said << Notice{tr("No sound: no audio server. Start PulseAudio or PipeWire."),
                           sound.status};
            break;
        }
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
    if (sound)
        QObject::connect(sound, &PianoSound::stateChanged, bar, update);
    if (midi)
        QObject::connect(midi, &MidiInput::stateChanged, bar, update);
    update();
}
