#include "controls/controlfactory.h"

#include "controls/keyboardadapter.h"
#include "controls/keyboardextras.h"
#include "controls/staffadapter.h"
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
        return {keyboard, new KeyboardAdapter(keyboard)};
    }
    HostedWidget createStaff(QWidget *parent) const override
    {
        auto *staff = new StaffControl(parent);
        return {staff, new StaffAdapter(staff)};
    }
};

} // namespace

std::shared_ptr<const ControlFactory> standardControls()
{
    static const auto controls = std::make_shared<const StandardControls>();
    return controls;
}
