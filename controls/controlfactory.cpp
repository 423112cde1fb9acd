// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/controlfactory.h"

#include "controls/keyboardadapter.h"
#include "controls/keyboardextras.h"
#include "controls/practicepiano.h"
#include "controls/staffadapter.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"

namespace {

// Builds the real keyboard and staff, each paired with an adapter through which its host calls it.
// The widget takes the given parent, and the adapter is made for that widget and lives as long as
// it does, so a HostedWidget holds plain pointers and deletes nothing. Only the keyboard gets
// instruments, and the practice piano later takes its sound from them.
class StandardControls : public ControlFactory
{
public:
    HostedWidget createKeyboard(QWidget *parent) const override
    {
        auto *keyboard = new KeyboardControl(parent);
        const Instruments instruments = attachSoundAndMidi(keyboard);
        return {keyboard, new KeyboardAdapter(keyboard), instruments};
    }
    HostedWidget createStaff(QWidget *parent) const override
    {
        auto *staff = new StaffControl(parent);
        return {staff, new StaffAdapter(staff), {}};
    }
    std::unique_ptr<PracticePiano> createPracticePiano(const HostedWidget &keyboard,
                                                       PracticeNotePlayed notePlayed) const override
    {
        // The static cast checks nothing: `keyboard` has to be one that createKeyboard() of this
        // class returned.
        return std::make_unique<KeyboardPracticePiano>(
            static_cast<KeyboardControl *>(keyboard.widget), keyboard.instruments.sound,
            std::move(notePlayed));
    }
};

} // namespace

std::shared_ptr<const ControlFactory> standardControls()
{
    static const auto controls = std::make_shared<const StandardControls>();
    return controls;
}
