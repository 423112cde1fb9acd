// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/keyboardextras.h"

#include "appinfo/applicationinfo.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/midi/midiinput.h"
#include "music/modules/moduleloader.h"
#include "music/sound/pianosound.h"

#include <QEvent>
#include <QTimer>

namespace {

// Joins a keyboard to a synthesizer and a MIDI input through one helper object, a child of the
// keyboard, that works by signal connections and an event filter. A MIDI note becomes a key holder
// on the keyboard, and the keyboard's notePlayed signal then carries it to the sound. The
// connections are made in the constructor, before either instrument starts, so what they report
// while starting is heard.
SoundSetup soundSetup()
{
    SoundSetup setup = SoundSetup::standard();
    setup.name = ApplicationInfo::title();
    setup.iconName = ApplicationInfo::iconName();
    return setup;
}

// Starts the sound and MIDI after the keyboard's first frame, and silences the sound when
// the keyboard hides. Every note reaches the sound through the keyboard, whoever played it,
// so that the keys drawn held are the notes sounding; the wheels and All Sound Off go to the
// sound directly.
class KeyboardExtras : public QObject
{
public:
    explicit KeyboardExtras(KeyboardControl *keyboard)
        : QObject(keyboard), m_sound(new PianoSound(soundSetup(), this)),
          m_midi(new MidiInput(ApplicationInfo::title(),
                               MidiWorker::moduleBackend(defaultModuleDirs()), this))
    {
        connectSound(keyboard);
        connectMidi(keyboard);
        keyboard->installEventFilter(this);
    }

    PianoSound *sound() const { return m_sound; }
    MidiInput *midi() const { return m_midi; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Paint events keep coming, and the flag lets only the first one start the instruments.
        if (event->type() == QEvent::Paint && !m_started) {
            m_started = true;
            // An event filter runs before the keyboard handles the event, so starting here
            // directly would come ahead of the first frame. The zero timer fires once control is
            // back in the event loop, and not at all if this object has gone by then.
            QTimer::singleShot(0, this, [this] {
                m_sound->start();
                m_midi->start();
            });
        } else if (event->type() == QEvent::Hide) {
            // Only the sound is told: this filter releases no key on the keyboard.
            m_sound->send(&SoundWorker::allNotesOff);
        }
        // The base filter returns false, so the keyboard still gets the event.
        return QObject::eventFilter(watched, event);
    }

private:
    void connectSound(KeyboardControl *keyboard)
    {
        PianoSound *sound = m_sound;
        connect(keyboard, &KeyboardControl::notePlayed, sound,
                [sound](Note note) { sound->send(&SoundWorker::play, note); });
        connect(keyboard, &KeyboardControl::sustainChanged, sound,
                [sound](bool down) { sound->send(&SoundWorker::sustain, down); });
        // A pedal put down while the synthesizer loaded (or was away) holds from the moment
        // it is ready.
        connect(sound, &PianoSound::stateChanged, keyboard, [sound, keyboard] {
            if (sound->state() == LoadState::Ready && keyboard->sustained())
                sound->send(&SoundWorker::sustain, true);
        });
    }

    void connectMidi(KeyboardControl *keyboard)
    {
        const MidiMessages *messages = &m_midi->messages();
        PianoSound *sound = m_sound;
        connect(messages, &MidiMessages::notePlayed, keyboard,
                [keyboard](quint32 source, int channel, Note note) {
                    // Channel and note are packed into one number, so the same note on two
                    // channels has two holders, and one channel's release leaves the other's hold.
                    // With a NoteCount of 128, note 60 is 60 on channel 0 and 188 on channel 1.
                    // The numbers stay distinct as long as note numbers are below NoteCount;
                    // `source` keeps devices apart. The release has to build the very same key,
                    // since it names the holder and not the note.
                    const KeyHolder key{KeyHolder::Midi,
                                        quint32(channel * Pitch::NoteCount + note.number), source};
                    if (note.kind == Note::On)
                        keyboard->pressNote(key, note.number, note.velocity);
                    else
                        keyboard->releaseNote(key);
                });
        connect(messages, &MidiMessages::sustainChanged, keyboard,
                [keyboard](quint32 source, int channel, bool down) {
                    // The pedal is held under the bare channel number and its source, so lifting
                    // it on one channel does not name the holder of another.
                    keyboard->holdPedal({KeyHolder::Midi, quint32(channel), source}, down);
                });
        connect(messages, &MidiMessages::notesOff, keyboard, &KeyboardControl::releaseNotesOf);
        connect(messages, &MidiMessages::sourceGone, keyboard, &KeyboardControl::releaseSource);
        connect(messages, &MidiMessages::soundOff, sound,
                [sound] { sound->send(&SoundWorker::allSoundOff); });
        connect(messages, &MidiMessages::pitchBendChanged, sound,
                [sound](int value) { sound->send(&SoundWorker::pitchBend, value); });
        connect(messages, &MidiMessages::modulationChanged, sound,
                [sound](int value) { sound->send(&SoundWorker::modulation, value); });
    }

    PianoSound *m_sound;
    MidiInput *m_midi;
    bool m_started = false;
};

} // namespace

Instruments attachSoundAndMidi(KeyboardControl *keyboard)
{
    // The pointer is not kept because the keyboard owns the object, and the object owns both
    // instruments. The returned pointers are therefore good only while the keyboard lives.
    const auto *extras = new KeyboardExtras(keyboard);
    return {extras->sound(), extras->midi()};
}
