// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakecontrols.h"

#include "controls/dispatchids.h"
#include "practice/practicemodule.h"

#include <QKeyEvent>
#include <QStringList>

namespace {

// Supplies a window with fake controls and a fake practice piano that write what they are asked
// into shared logs. The window asks FakeControls for its widgets and then for a piano; a test
// reads the logs, and plays notes back through the callback that the piano leaves in its log.
// fake() leads from a hosted widget to the control behind it.
class FakePracticePiano : public PracticePiano
{
public:
    FakePracticePiano(std::shared_ptr<PracticePianoLog> log, PracticeNotePlayed notePlayed)
        : m_log(std::move(log))
    {
        m_log->play = std::move(notePlayed);
    }
    ~FakePracticePiano() override
    {
        // Takes the callback away, so a test cannot play into a drill that has let go of its
        // piano. Since the log is shared, a new piano must be created after the old one is gone,
        // or this clears the new callback.
        m_log->play = nullptr;
        m_log->calls << QStringLiteral("gone");
    }
    // Takes the keys of the piano's lower row (by their US letters), and Page Up.
    bool playComputerKey(QKeyEvent *event) override
    {
        static const QList<int> taken{Qt::Key_Z, Qt::Key_S, Qt::Key_X,     Qt::Key_D, Qt::Key_C,
                                      Qt::Key_V, Qt::Key_G, Qt::Key_B,     Qt::Key_H, Qt::Key_N,
                                      Qt::Key_J, Qt::Key_M, Qt::Key_PageUp};
        // Other keys are neither logged nor accepted, so the caller can handle them itself.
        if (!taken.contains(event->key()))
            return false;
        m_log->calls << QStringLiteral("key %1 %2")
                            .arg(event->type() == QEvent::KeyPress ? QStringLiteral("press")
                                                                   : QStringLiteral("release"))
                            .arg(event->key());
        event->accept();
        return true;
    }
    void releaseComputerKeys() override { m_log->calls << QStringLiteral("let go"); }
    std::pair<int, int> computerKeyRange() const override { return {48, 76}; }
    void showHint(int note, const QColor &) override
    {
        m_log->calls << QStringLiteral("hint %1").arg(note);
    }
    void hideHint() override { m_log->calls << QStringLiteral("no hint"); }
    void sound(const QList<int> &notes) override
    {
        QStringList keys;
        for (const int note : notes)
            keys << QString::number(note);
        m_log->calls << QStringLiteral("sound ") + keys.join(u' ');
    }
    QString silence() const override { return m_log->silence; }

private:
    std::shared_ptr<PracticePianoLog> m_log;
};

} // namespace

HostedWidget FakeControls::createKeyboard(QWidget *parent) const
{
    // The parent widget deletes it, as usual in Qt.
    auto *keyboard = new FakeControlWidget(QStringLiteral("Keyboard1"), log, parent);
    keyboard->setFocusPolicy(Qt::StrongFocus);
    keyboard->answer(DispatchId::CurrentNote, 60);
    return {keyboard, keyboard, {}}; // no sound, no MIDI
}

HostedWidget FakeControls::createStaff(QWidget *parent) const
{
    // Counts up before use, so the first staff is "Staff1"; the count belongs to this factory and
    // does not restart for a second window.
    auto *staff = new FakeControlWidget(QStringLiteral("Staff%1").arg(++m_staves), log, parent);
    return {staff, staff, {}};
}

std::unique_ptr<PracticePiano>
FakeControls::createPracticePiano(const HostedWidget &, PracticeNotePlayed notePlayed) const
{
    return std::make_unique<FakePracticePiano>(pianoLog, std::move(notePlayed));
}

FakeControl &fake(const HostedWidget &control)
{
    // The cast is unchecked, so pass only controls made by FakeControls.
    return *static_cast<FakeControlWidget *>(control.widget);
}
