#include "controls/controlfactory.h"

#include "controls/keyboardextras.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"

namespace {

class StandardControls : public ControlFactory
{
public:
    HostedWidget createKeyboard(QWidget *parent) const override
    {
        auto *keyboard = new KeyboardControl(parent);
        attachSoundAndMidi(keyboard);
        return {keyboard, keyboard};
    }
    HostedWidget createStaff(QWidget *parent) const override
    {
        auto *staff = new StaffControl(parent);
        return {staff, staff};
    }
};

} // namespace

std::shared_ptr<const ControlFactory> standardControls()
{
    static const auto controls = std::make_shared<const StandardControls>();
    return controls;
}
