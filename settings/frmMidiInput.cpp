// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmMidiInput.h"

#include "music/midi/midiinput.h"
#include "runtime/translations/translations.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Keeps one modeless dialog whose check boxes mirror the sources a MidiInput reports.
// createControls builds the widgets and connects the input's signals to refresh, which drops the
// boxes of vanished sources, has place create or update the rest in list order, and then decides
// which labels show. A user's tick travels through toggled to MidiInput::join. m_boxes and
// m_devices share the source id as key and must change together. The pointer held here turns null
// by itself once the dialog is deleted.
QPointer<frmMidiInput> &openOne()
{
    static QPointer<frmMidiInput> dialog;
    return dialog;
}

} // namespace

void frmMidiInput::open(MidiInput *midi)
{
    frmMidiInput *dialog = openOne();
    // A closed dialog lingers until its deferred deletion runs, so a non-null pointer alone does
    // not mean there is a window to bring forward.
    if (!dialog || !dialog->isLoaded()) {
        dialog = new frmMidiInput(midi);
        openOne() = dialog;
    }
    dialog->showModeless();
    dialog->raise();
    dialog->activateWindow();
}

frmMidiInput *frmMidiInput::current()
{
    frmMidiInput *dialog = openOne();
    return dialog && dialog->isLoaded() ? dialog : nullptr;
}

frmMidiInput::frmMidiInput(MidiInput *midi) : Form(QStringLiteral("frmMidiInput")), m_midi(midi)
{
    setWindowTitle(tr("MIDI Input"));
    setAccessibleRole(Role::Dialog);
    setDesignClientSize(5400, 3600);
    // Deferred, so that a handler still running when the form unloads, such as the Close button's
    // click, returns before the object goes.
    connect(this, &Form::unloaded, this, &QObject::deleteLater);
}

frmMidiInput::~frmMidiInput() = default;

void frmMidiInput::createControls()
{
    // refresh reuses whatever box it finds here, so no pointer from an earlier load may remain.
    m_boxes.clear();
    m_devices.clear();
    auto *layout = new QVBoxLayout(clientArea());

    lblSources = new QLabel(tr("&Play the piano from these MIDI sources:"), clientArea());
    lblSources->setObjectName(QStringLiteral("lblSources"));
    layout->addWidget(lblSources);

    lstSources = new QScrollArea(clientArea());
    lstSources->setObjectName(QStringLiteral("lstSources"));
    lstSources->setAccessibleName(tr("MIDI sources"));
    lstSources->setWidgetResizable(true);
    lstSources->setFocusPolicy(Qt::NoFocus); // the check boxes take it
    auto *list = new QWidget(lstSources);
    m_rows = new QVBoxLayout(list);
    // The stretch stays the last item, since place inserts each box at its row before it; it keeps
    // a short list at the top.
    m_rows->addStretch(1);
    lstSources->setWidget(list);
    layout->addWidget(lstSources, 1);

    lblPort = new QLabel(clientArea());
    lblPort->setObjectName(QStringLiteral("lblPort"));
    lblPort->setWordWrap(true);
    lblPort->setTextFormat(Qt::PlainText);
    layout->addWidget(lblPort);

    lblWhy = new QLabel(clientArea());
    lblWhy->setObjectName(QStringLiteral("lblWhy"));
    lblWhy->setWordWrap(true);
    lblWhy->setTextFormat(Qt::PlainText);
    lblWhy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblWhy, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdClose = new QPushButton(tr("&Close"), clientArea());
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, [this] { runCommand([this] { unload(); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), cmdClose), &QShortcut::activated, cmdClose,
            &QPushButton::click);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Tied to the controls, so that nothing reaches them once they are gone.
    if (m_midi) {
        connect(m_midi, &MidiInput::sourcesChanged, lstSources, [this] { refresh(); });
        connect(m_midi, &MidiInput::stateChanged, lstSources, [this] { refresh(); });
    }
    // Fills the list without waiting for a signal, and before the focus is chosen, which depends
    // on the boxes made here.
    refresh();
    // The layout gives the topmost box, where the map would give the lowest id. With no boxes item
    // 0 is the stretch, which has no widget, so Close takes the focus.
    QWidget *first =
        m_boxes.empty() ? static_cast<QWidget *>(cmdClose) : m_rows->itemAt(0)->widget();
    first->setFocus();
}

QCheckBox *frmMidiInput::checkBoxOf(const MidiSourceId &id) const
{
    // A lookup by find adds no null entry, which would make m_boxes count as non-empty.
    const auto found = m_boxes.find(id);
    return found == m_boxes.end() ? nullptr : found->second;
}

void frmMidiInput::refresh()
{
    const MidiSourceStates sources = m_midi ? m_midi->sources() : MidiSourceStates{};
    // Boxes of sources that went; the others stay, so that the focus stays where it was.
    for (auto it = m_boxes.begin(); it != m_boxes.end();) {
        const bool listed =
            std::any_of(sources.begin(), sources.end(),
                        [&](const MidiSourceState &s) { return s.id == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        // Deleting the box also takes it out of the layout and ends its connection. The device
        // entry goes next, while the iterator still holds the key.
        delete it->second;
        m_devices.erase(it->first);
        it = m_boxes.erase(it);
    }
    // Ascending order matters: rows above the current one are already final. With A and C shown
    // and B arriving between them, B goes in at 1 and pushes C to 2, so C need not move.
    for (int row = 0; row < sources.size(); ++row)
        place(sources[row], row);

    // The list, and the label whose access key leads into it, while there is something in it;
    // otherwise only why there is not.
    const bool listed = !m_boxes.empty();
    lblSources->setBuddy(listed ? m_rows->itemAt(0)->widget() : nullptr);
    lblSources->setVisible(listed);
    lstSources->setVisible(listed);
    const QString port = m_midi ? m_midi->inputPort() : QString();
    lblPort->setText(tr("A source checked here comes in by a port of its own; one connected "
                        "elsewhere, in a patchbay, comes in by %1.")
                         .arg(port));
    // A non-empty port can only have come from a non-null m_midi, so the order of the two tests
    // guards the call to state().
    lblPort->setVisible(!port.isEmpty() && m_midi->state() == LoadState::Ready);
    const QString why = whyEmpty();
    lblWhy->setText(why);
    lblWhy->setVisible(!why.isEmpty());
}

void frmMidiInput::place(const MidiSourceState &source, int row)
{
    // A new id gets a null entry, which the reference then fills; map references stay valid as
    // other entries come and go.
    QCheckBox *&box = m_boxes[source.id];
    if (!box) {
        box = new QCheckBox(lstSources->widget());
        box->setObjectName(QStringLiteral("chkSource"));
        // Copied because the source belongs to a list local to refresh, gone by the time the box
        // is toggled.
        const MidiSourceId id = source.id;
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { toggled(id, on); });
    }
    // A new box has index -1 and so is inserted as well; one already in its row is left alone.
    if (m_rows->indexOf(box) != row) {
        m_rows->removeWidget(box);
        m_rows->insertWidget(row, box);
    }
    // Kept for toggled, which gets only the id from the box but must hand the device flag to join.
    m_devices[source.id] = source.device;
    const QString name = source.id.name();
    box->setText(name);
    box->setAccessibleName(name);
    QString description = source.device ? tr("A MIDI keyboard: joined unless you uncheck it.")
                                        : tr("Another program's MIDI output, or another source.");
    if (source.joined && !source.trouble.isEmpty())
        description =
            Translations::sentences({description, tr("Not connected now (%1); tried again as it "
                                                     "comes.")
                                                      .arg(source.trouble)});
    if (!source.port.isEmpty())
        description =
            Translations::sentences({description, tr("Comes in by %1.").arg(source.port)});
    box->setAccessibleDescription(description);
    box->setToolTip(description);
    const QSignalBlocker quiet(box); // what is shown is not a choice made
    box->setChecked(source.joined);
}

void frmMidiInput::toggled(const MidiSourceId &id, bool joined)
{
    if (m_midi)
        m_midi->join(id, m_devices[id], joined);
}

// Reads m_boxes, so refresh calls it after updating them. An empty result hides the label; while
// sources are still being looked for, the text shows even beside listed boxes.
QString frmMidiInput::whyEmpty() const
{
    if (!m_midi)
        return tr("This piano has no MIDI input.");
    switch (m_midi->state()) {
    case LoadState::NotStarted:
    case LoadState::Loading:
        return tr("Looking for MIDI sources…");
    case LoadState::Unavailable:
        return m_midi->status();
    case LoadState::Ready:
        break;
    }
    if (!m_boxes.empty())
        return {};
    return tr("No MIDI source is there. Plug in a MIDI keyboard, or start a program that sends "
              "MIDI: it is listed here as it comes.");
}
