// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/frmPractice.h"

#include "music/modules/moduleloader.h"
#include "practice/practiceplacement.h"
#include "runtime/forms/twips.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

Q_LOGGING_CATEGORY(lcPracticeWindow, "solvario.practice")

frmPractice::frmPractice(PianoConnector connectPiano, std::unique_ptr<PracticeSettings> settings,
                         QStringList moduleDirs)
    : Form(QStringLiteral("frmPractice")), m_connectPiano(std::move(connectPiano)),
      m_settings(std::move(settings)),
      m_moduleDirs(moduleDirs.isEmpty() ? defaultModuleDirs() : std::move(moduleDirs))
{
    setWindowTitle(tr("Practice"));
    // A window of its own that stays above the main window, so that a click on the main
    // window's keys never hides the note to find: the window system keeps a dialog above the
    // window it belongs to. It can still be minimized and maximized.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setDesignClientSize(8100, 7800);
}

frmPractice::~frmPractice() = default;

void frmPractice::open(QWidget *owner, const QRect &keepClear)
{
    load();
    if (!isLoaded())
        return;
    m_owner = owner;
    m_keepClear = keepClear;
    // Placed at its first showing, and again should it now cover the keys (the main window
    // moved, say).
    if (!m_placed || frameGeometry().intersects(keepClear))
        place(owner, keepClear);
    if (owner && owner->window()->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    // Shown, the drill may want more room than it said before (its first question laid out,
    // what the sound can do known): placed again if it no longer fits where it is.
    QTimer::singleShot(0, this, [this, owner = QPointer<QWidget>(owner), keepClear] {
        if (!owner || !isVisible() || !screen())
            return;
        const QRect frame(frameGeometry().topLeft(), size().expandedTo(minimumSizeHint()));
        if (!screen()->availableGeometry().contains(frame) || frame.intersects(keepClear))
            place(owner, keepClear);
    });
}

// Higher by `more`, where it is, as far as the screen allows and still clear of the keys, so
// that the drill shows what it would otherwise scroll; or, where the screen has not that room
// there, placed anew, should the size and shape it would be given now be larger. A window
// maximized, or on the whole screen, is as large as it gets.
bool frmPractice::grow(int more)
{
    if (!isVisible() || isMaximized() || isFullScreen() || !windowHandle() || !screen())
        return false;
    const QRect frame = frameGeometry();
    const QSize wanted = frame.size() + QSize(0, more);
    const QRect room = screen()->availableGeometry();
    const QMargins margins = windowHandle()->frameMargins();
    const QRect outer = PracticePlacement::grown(frame, wanted, m_keepClear, room);
    const QRect grown = outer.marginsRemoved(margins);
    if (outer.height() < wanted.height() && m_owner) {
        // Only to a place whole on the screen and clear of the keys.
        const std::optional<PracticePlacement::Place> anew = placeFor(m_owner, m_keepClear);
        const auto area = [](const QRect &rect) { return qint64(rect.width()) * rect.height(); };
        if (anew && anew->clear && room.contains(anew->frame.marginsAdded(margins)) &&
            area(anew->frame) > area(grown)) {
            take(*anew);
            return true;
        }
    }
    if (grown == geometry())
        return false;
    setGeometry(grown);
    return true;
}

// Above the main window, so that playing its keys does not hide the note; clear of its keys,
// in the shape and size the place allows.
void frmPractice::place(QWidget *owner, const QRect &keepClear)
{
    m_placed = true;
    if (const std::optional<PracticePlacement::Place> place = placeFor(owner, keepClear))
        take(*place);
}

std::optional<PracticePlacement::Place> frmPractice::placeFor(QWidget *owner,
                                                              const QRect &keepClear)
{
    if (!owner || !owner->window()->windowHandle())
        return std::nullopt;
    QWidget *top = owner->window();
    const QMargins frame = top->windowHandle()->frameMargins();
    const QRect screen = top->screen()->availableGeometry();
    // The sizes the drill can take, each side by side and one part above the other; without
    // the module, the window as it is laid out.
    const auto outer = [&](Qt::Orientation arrangement) {
        if (!m_drill) {
            const QSize client = size().expandedTo(minimumSizeHint());
            return PracticePlacement::Sizes{client.grownBy(frame), client.grownBy(frame)};
        }
        const auto [least, preferred] = m_drill->sizes(arrangement);
        PracticeDrill *drill = m_drill;
        const int across = frame.left() + frame.right(), down = frame.top() + frame.bottom();
        return PracticePlacement::Sizes{
            least.grownBy(frame), preferred.grownBy(frame),
            [drill, arrangement, across, down](int width) {
                return drill->leastHeightAt(arrangement, width - across) + down;
            }};
    };
    PracticePlacement::Place place = PracticePlacement::place(
        outer(Qt::Horizontal), outer(Qt::Vertical), top->frameGeometry(), keepClear, screen);
    // An unmapped window is placed by its client area.
    place.frame = place.frame.marginsRemoved(frame);
    return place;
}

void frmPractice::take(const PracticePlacement::Place &place)
{
    if (m_drill)
        m_drill->arrange(place.arrangement);
    if (!place.clear)
        qCWarning(lcPracticeWindow) << "No place on the screen leaves the piano clear";
    setGeometry(place.frame);
    // The least size the layout gave the window was for the arrangement it had, and may keep it
    // higher than its place: once the layout has worked it out for the new one, the place again.
    if (isVisible()) {
        QTimer::singleShot(0, this, [this, frame = place.frame] {
            if (isVisible() && geometry() != frame)
                setGeometry(frame);
        });
    }
}

bool frmPractice::event(QEvent *event)
{
    const bool done = Form::event(event);
    if (event->type() == QEvent::LayoutRequest && m_placed && !std::exchange(m_fitAsked, true)) {
        QTimer::singleShot(0, this, [this] {
            m_fitAsked = false;
            if (!m_owner || !isVisible() || isMaximized() || isFullScreen() || !screen())
                return;
            if (!screen()->availableGeometry().contains(frameGeometry()))
                place(m_owner, m_keepClear);
        });
    }
    return done;
}

void frmPractice::createControls()
{
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);

    QString error;
    auto *create = reinterpret_cast<CreatePracticeDrill *>(resolveModuleSymbol(
        m_moduleDirs, QStringLiteral("solvario-practice"), CreatePracticeDrillSymbol, error));
    if (!create) {
        qCWarning(lcPracticeWindow).noquote() << "Practice module not loaded:" << error;
        auto *missing = new QLabel(
            tr("Practice is not available: its part of Solvario (solvario-practice) could not "
               "be loaded.\n\n%1")
                .arg(error),
            clientArea());
        missing->setObjectName(QStringLiteral("practiceMissing"));
        missing->setWordWrap(true);
        missing->setMargin(Twips::toPixels(240));
        missing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        missing->setAccessibleName(missing->text());
        layout->addWidget(missing);
        return;
    }

    if (!m_waiting) {
        auto *waitingOf = reinterpret_cast<PracticeWaitingOf *>(resolveModuleSymbol(
            m_moduleDirs, QStringLiteral("solvario-practice"), PracticeWaitingSymbol, error));
        m_waiting = waitingOf ? waitingOf() : nullptr;
    }

    // The piano outlives the drill's widget, which may let go of keys as it goes.
    std::shared_ptr<PracticePiano> piano =
        m_connectPiano([this](int note, PracticeInput input) { notePlayed(note, input); });
    m_drill = create(piano.get(), m_settings.get(), clientArea());
    m_drill->setNaming(m_naming);
    m_drill->setRoomWanted([this](int more) { return grow(more); });
    m_drillWidget = m_drill->widget();
    connect(m_drillWidget, &QObject::destroyed, [piano] {});
    layout->addWidget(m_drillWidget);
    m_drillWidget->setFocus();
}

void frmPractice::Form_Unload(qint16 &cancel)
{
    Q_UNUSED(cancel);
    m_drill = nullptr;
}

void frmPractice::setNaming(const NoteNames::Naming &naming)
{
    m_naming = naming;
    if (m_drill && m_drillWidget)
        m_drill->setNaming(naming);
}

void frmPractice::notePlayed(int note, PracticeInput input)
{
    if (m_drill && m_drillWidget)
        m_drill->notePlayed(note, input);
}
