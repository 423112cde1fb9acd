#include "controls/keyboardextras.h"

#include "help/applicationinfo.h"

#include "music/keyboard/keyboardcontrol.h"
#include "music/midi/midiinput.h"
#include "music/modules/moduleloader.h"
#include "music/sound/pianosound.h"

#include <QEvent>
#include <QTimer>

namespace {

// Starts the sound and MIDI after the keyboard's first frame, and silences the sound when
// the keyboard hides.
class KeyboardExtras : public QObject
{
public:
    explicit KeyboardExtras(KeyboardControl *keyboard)
        : QObject(keyboard), m_sound(new PianoSound(SoundSetup::standard(), this)),
          m_midi(new MidiInput(defaultModuleDirs(), ApplicationInfo::title(), this))
    {
        connect(keyboard, &KeyboardControl::noteOn, m_sound, &PianoSound::noteOn);
        connect(keyboard, &KeyboardControl::noteOff, m_sound, &PianoSound::noteOff);
        connect(m_midi, &MidiInput::notePressed, keyboard, [keyboard](int channel, int note) {
            keyboard->pressNote(midiHolder(channel, note), note);
        });
        connect(m_midi, &MidiInput::noteReleased, keyboard, [keyboard](int channel, int note) {
            keyboard->releaseNote(midiHolder(channel, note));
        });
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
    static KeyHolder midiHolder(int channel, int note)
    {
        return {KeyHolder::Midi, quint32(channel * Pitch::NoteCount + note)};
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
