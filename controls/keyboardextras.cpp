#include "controls/keyboardextras.h"

#include "appinfo/applicationinfo.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/midi/midiinput.h"
#include "music/modules/moduleloader.h"
#include "music/sound/pianosound.h"

#include <QEvent>
#include <QTimer>

namespace {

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_started) {
            m_started = true;
            QTimer::singleShot(0, this, [this] {
                m_sound->start();
                m_midi->start();
            });
        } else if (event->type() == QEvent::Hide) {
            m_sound->allNotesOff();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void connectSound(KeyboardControl *keyboard)
    {
        connect(keyboard, &KeyboardControl::notePlayed, m_sound, &PianoSound::play);
        connect(keyboard, &KeyboardControl::sustainChanged, m_sound, &PianoSound::setSustain);
        // A pedal put down while the synthesizer loaded holds from the moment it is ready.
        connect(m_sound, &PianoSound::stateChanged, keyboard, [this, keyboard] {
            if (m_sound->state() == LoadState::Ready && keyboard->sustained())
                m_sound->setSustain(true);
        });
    }

    void connectMidi(KeyboardControl *keyboard)
    {
        connect(m_midi, &MidiInput::notePlayed, keyboard,
                [keyboard](quint32 source, int channel, Note note) {
                    const KeyHolder key{KeyHolder::Midi,
                                        quint32(channel * Pitch::NoteCount + note.number), source};
                    if (note.kind == Note::On)
                        keyboard->pressNote(key, note.number, note.velocity);
                    else
                        keyboard->releaseNote(key);
                });
        connect(m_midi, &MidiInput::sustainChanged, keyboard,
                [keyboard](quint32 source, int channel, bool down) {
                    keyboard->holdPedal({KeyHolder::Midi, quint32(channel), source}, down);
                });
        connect(m_midi, &MidiInput::notesOff, keyboard, &KeyboardControl::releaseNotesOf);
        connect(m_midi, &MidiInput::sourceGone, keyboard, &KeyboardControl::releaseSource);
        connect(m_midi, &MidiInput::soundOff, m_sound, &PianoSound::allSoundOff);
        connect(m_midi, &MidiInput::pitchBendChanged, m_sound, &PianoSound::pitchBend);
        connect(m_midi, &MidiInput::modulationChanged, m_sound, &PianoSound::modulation);
    }

    PianoSound *m_sound;
    MidiInput *m_midi;
    bool m_started = false;
};

} // namespace

void attachSoundAndMidi(KeyboardControl *keyboard)
{
    new KeyboardExtras(keyboard);
}
