// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/practicemodule.h"
#include "practice/practiceplacement.h"
#include "runtime/forms/form.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

/// The practice window: a reading drill on a grand staff, answered on the main window's piano.
/// The window is a Form of the program's, so it unloads in turn with the others; what it shows
/// comes from the module solvario-practice, opened when the window first loads. Without the
/// module it says why instead.
class frmPractice : public Form
{
    Q_OBJECT

public:
    /// Connects the drill to the main window's piano: each note that starts on the piano is
    /// to be told to the function given, with what played it.
    using PianoConnector =
        std::function<std::unique_ptr<PracticePiano>(PracticeNotePlayed notePlayed)>;

    /// The learner's choices are kept in `settings`.
    frmPractice(PianoConnector connectPiano, std::unique_ptr<PracticeSettings> settings,
                QStringList moduleDirs = {});
    ~frmPractice() override;

    /// Loads and shows the window, or brings the open one forward. It stays above `owner` and
    /// is placed, and shaped, clear of `keepClear` (in screen coordinates): the keys to play. It
    /// is placed at its first showing, and again whenever it would cover them.
    void open(QWidget *owner, const QRect &keepClear);

    /// How the drill names notes, now and whenever it is loaded again; English until set.
    void setNaming(const NoteNames::Naming &naming);

    /// The drill while the window is loaded, or null (not loaded, or no module).
    QWidget *drillWidget() const { return m_drillWidget; }
    /// The drill itself while the window is loaded, or null.
    PracticeDrill *drill() const { return m_drillWidget ? m_drill : nullptr; }
    /// The answers that wait to be written, the window open or closed; null until the module
    /// is loaded (and then nothing of Practice can wait).
    PracticeWaiting *waiting() const { return m_waiting; }

protected:
    void createControls() override;
    void Form_Unload(qint16 &cancel) override;
    /// A layout that now asks for more than the window's place gives (seventh chords chosen,
    /// say) has grown the window: placed again should that have taken it off the screen.
    bool event(QEvent *event) override;

private:
    void notePlayed(int note, PracticeInput input);
    void place(QWidget *owner, const QRect &keepClear);
    bool grow(int more);
    /// Where place() would put the window now, and in what shape: its client area.
    std::optional<PracticePlacement::Place> placeFor(QWidget *owner, const QRect &keepClear);
    void take(const PracticePlacement::Place &place);

    PianoConnector m_connectPiano;
    std::unique_ptr<PracticeSettings> m_settings;
    QStringList m_moduleDirs;
    NoteNames::Naming m_naming;
    PracticeDrill *m_drill = nullptr;
    PracticeWaiting *m_waiting = nullptr;
    QPointer<QWidget> m_drillWidget;
    bool m_placed = false;
    bool m_fitAsked = false;
    QPointer<QWidget> m_owner; // the main window, and its keys, as last told
    QRect m_keepClear;
};
