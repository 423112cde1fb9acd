#include "tests/support/fakecontrols.h"

#include "controls/dispatchids.h"
#include "practice/practicemodule.h"

namespace {

class FakePracticePiano : public PracticePiano
{
public:
    FakePracticePiano(std::shared_ptr<PracticePianoLog> log, std::function<void(int)> notePlayed)
        : m_log(std::move(log))
    {
        m_log->play = std::move(notePlayed);
    }
    ~FakePracticePiano() override
    {
        m_log->play = nullptr;
        m_log->calls << QStringLiteral("gone");
    }
    void pressKey(quint32 key, int note) override
    {
        m_log->calls << QStringLiteral("press %1 %2").arg(key).arg(note);
    }
    void releaseKey(quint32 key) override { m_log->calls << QStringLiteral("release %1").arg(key); }
    void showHint(int note, const QColor &) override
    {
        m_log->calls << QStringLiteral("hint %1").arg(note);
    }
    void hideHint() override { m_log->calls << QStringLiteral("no hint"); }

private:
    std::shared_ptr<PracticePianoLog> m_log;
};

} // namespace

HostedWidget FakeControls::createKeyboard(QWidget *parent) const
{
    auto *keyboard = new FakeControlWidget(QStringLiteral("Keyboard1"), log, parent);
    keyboard->setFocusPolicy(Qt::StrongFocus);
    keyboard->answer(DispatchId::CurrentNote, 60);
    return {keyboard, keyboard};
}

HostedWidget FakeControls::createStaff(QWidget *parent) const
{
    auto *staff = new FakeControlWidget(QStringLiteral("Staff%1").arg(++m_staves), log, parent);
    return {staff, staff};
}

std::unique_ptr<PracticePiano>
FakeControls::createPracticePiano(const HostedWidget &, std::function<void(int)> notePlayed) const
{
    return std::make_unique<FakePracticePiano>(pianoLog, std::move(notePlayed));
}

FakeControl &fake(const HostedWidget &control)
{
    return *static_cast<FakeControlWidget *>(control.widget);
}
