// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/form.h"

#include "runtime/forms/formaccessible.h"
#include "runtime/forms/forms.h"
#include "runtime/forms/handleredge.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Carries a window from load to unload and keeps the shared list of loaded windows that Forms
// reads. Loading builds a body widget that holds the menu bar, client area and timers, then runs
// Form_Load. Unloading asks Form_Unload first, then discards the whole body, so that a later load
// starts afresh. Positions and sizes are converted between twips and pixels of the outer frame,
// and a short-lived timer corrects the size once the frame margins are known.
QList<Form *> &loadedForms()
{
    static QList<Form *> forms;
    return forms;
}

// The window manager reports the frame only after the window is mapped; until it does, the
// outer size is corrected as the margins arrive.
constexpr int FrameWatchIntervalMs = 25;
// 40 tries at 25 ms give the frame about one second to appear; after that the watch ends even if
// the margins are still null.
constexpr int FrameWatchTries = 40;

} // namespace

int Forms::count()
{
    return static_cast<int>(loadedForms().size());
}

Form *Forms::item(int index)
{
    if (index < 0 || index >= count())
        throw RuntimeError::standard(RuntimeError::SubscriptOutOfRange);
    return loadedForms().at(index);
}

// Returned by reference so that a friend can replace the handler; unload() also accepts an empty
// one. The default quit is queued, so it takes effect only after the unload that caused it has
// returned to the event loop.
std::function<void()> &Forms::lastUnloaded()
{
    static std::function<void()> handler = [] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    };
    return handler;
}

Form::Form(const QString &name, QWidget *parent) : QWidget(parent, Qt::Window)
{
    installFormAccessibility();
    setObjectName(name);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
}

// A form deleted while still loaded must not leave a dangling pointer in the list. After a normal
// unload() the entry is already gone and this does nothing.
Form::~Form()
{
    loadedForms().removeOne(this);
}

void Form::load()
{
    if (m_loaded)
        return;
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    m_client = new QWidget(m_body);
    m_client->setObjectName(QStringLiteral("client"));
    m_bodyLayout->addWidget(m_client, 1);
    layout()->addWidget(m_body);

    // Set before any handler runs: a nested load() then returns at once, and an unload() called
    // from Form_Load takes effect.
    m_loaded = true;
    loadedForms().append(this);
    createControls();
    // The menu bar lies inside the body, so its height is added to the client's: a 300 pixel
    // client under a 22 pixel menu bar makes the window 322 high.
    if (m_designClient.isValid()) {
        const int menuHeight =
            m_bodyLayout->menuBar() ? m_bodyLayout->menuBar()->sizeHint().height() : 0;
        resize(m_designClient.width(), m_designClient.height() + menuHeight);
    }
    runCommand([this] { Form_Load(); });
    if (!m_loaded) // Form_Load may unload the window again
        return;
    // Started last, so that no tick from these timers reaches a half-loaded window, even while
    // Form_Load or its error box runs an event loop.
    for (QTimer *timer : std::as_const(m_timers))
        timer->start();
}

void Form::showModeless()
{
    load();
    if (m_loaded)
        show();
}

void Form::showModal(QWidget *owner)
{
    load();
    if (!m_loaded)
        return;
    // Owned through the window system only: the object keeps no Qt parent, so it outlives
    // its owner's window. A transient dialog gets no taskbar button.
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // Asking for the id creates the native window; before that windowHandle() would be null.
    winId();
    if (owner != nullptr && owner->window()->windowHandle() != nullptr) {
        QWidget *top = owner->window();
        windowHandle()->setTransientParent(top->windowHandle());
        // Our frame is taken to be the owner's: the same window manager draws both.
        const QMargins frame = top->windowHandle()->frameMargins();
        // With margins of 4 at the sides and bottom and 30 on top, a 400x300 window is 408x334
        // outside. Its corner then lies 204 left of and 167 above the owner's centre, and its
        // client area starts 4 and 30 further in.
        const QSize outer = size().grownBy(frame);
        const QPoint corner =
            top->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
        // Placed by its client area, which is what an unmapped window's position means.
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }
    QEventLoop loop;
    // The loop ends on unloading, not on a close request, so a cancelled Form_Unload keeps the
    // caller waiting.
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
}

bool Form::unload()
{
    // A window that isn't loaded counts as unloaded. A call made from within Form_Unload returns
    // false instead of running the event a second time.
    if (!m_loaded || m_unloading)
        return !m_loaded;
    m_unloading = true;
    qint16 cancel = 0;
    // If the handler raises a RuntimeError, it is shown and `cancel` keeps what was set so far, so
    // an error before any assignment doesn't stop the unload.
    runCommand([&] { Form_Unload(cancel); });
    m_unloading = false;
    if (cancel != 0)
        return false;

    destroyControls();
    m_loaded = false;
    loadedForms().removeOne(this);
    emit unloaded();
    // Tested after the signal, so a window loaded by a directly connected slot keeps the program
    // running.
    if (loadedForms().isEmpty() && Forms::lastUnloaded())
        Forms::lastUnloaded()();
    return true;
}

void Form::destroyControls()
{
    // The timers belong to the body, which is deleted later; unless stopped here they could still
    // tick in between.
    for (QTimer *timer : std::as_const(m_timers))
        timer->stop();
    m_timers.clear();
    hide();
    // Deferred: the unload may have been started by one of these controls (a menu item).
    layout()->removeWidget(m_body);
    m_body->hide();
    m_body->deleteLater();
    m_body = nullptr;
    m_bodyLayout = nullptr;
    m_client = nullptr;
}

// Needs the body layout, so it can be called from createControls() onwards, until the window
// unloads.
QMenuBar *Form::menuBar()
{
    if (auto *bar = qobject_cast<QMenuBar *>(m_bodyLayout->menuBar()))
        return bar;
    auto *bar = new QMenuBar(m_body);
    m_bodyLayout->setMenuBar(bar);
    return bar;
}

void Form::setDesignClientSize(int widthTwips, int heightTwips)
{
    m_designClient = QSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}

// The timer is returned stopped. load() starts those in the list after Form_Load; one added later
// must be started by the caller.
QTimer *Form::addTimer(const QString &name, int intervalMs, std::function<void()> onTick)
{
    auto *timer = new QTimer(m_body);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this,
            [name, onTick = std::move(onTick)] { HandlerEdge::runTick(name, onTick); });
    m_timers.append(timer);
    return timer;
}

void Form::runCommand(const std::function<void()> &handler)
{
    HandlerEdge::runCommand(this, handler);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A refused unload leaves the event ignored, which keeps the window open.
    event->setAccepted(unload());
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_outerSize.isValid())
        watchFrameMargins();
}

double Form::Left() const
{
    return Twips::fromPixels(frameGeometry().x());
}

double Form::Top() const
{
    return Twips::fromPixels(frameGeometry().y());
}

double Form::Width() const
{
    return Twips::fromPixels(frameGeometry().width());
}

double Form::Height() const
{
    return Twips::fromPixels(frameGeometry().height());
}

void Form::setLeft(double twips)
{
    // move() places the frame, not the client area. The other coordinate stays in pixels and so
    // isn't rounded through twips.
    move(Twips::toPixels(twips), frameGeometry().y());
}

void Form::setTop(double twips)
{
    move(frameGeometry().x(), Twips::toPixels(twips));
}

void Form::setWidth(double twips)
{
    // The first request takes the other dimension from the current frame. A following setHeight()
    // then builds on the requested width rather than on a frame that may not have caught up.
    if (!m_outerSize.isValid())
        m_outerSize = frameGeometry().size();
    m_outerSize.setWidth(Twips::toPixels(twips));
    applyOuterSize();
}

void Form::setHeight(double twips)
{
    if (!m_outerSize.isValid())
        m_outerSize = frameGeometry().size();
    m_outerSize.setHeight(Twips::toPixels(twips));
    applyOuterSize();
}

QMargins Form::frameMargins() const
{
    const QWindow *window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Form::applyOuterSize()
{
    const QMargins margins = frameMargins();
    m_appliedMargins = margins;
    // An outer width of 400 with side margins of 4 each leaves 392 for the window itself. The
    // floor of 1 covers requests smaller than the frame.
    resize(std::max(1, m_outerSize.width() - margins.left() - margins.right()),
           std::max(1, m_outerSize.height() - margins.top() - margins.bottom()));
}

void Form::watchFrameMargins()
{
    auto *watch = new QTimer(this);
    watch->setInterval(FrameWatchIntervalMs);
    connect(watch, &QTimer::timeout, this, [this, watch, tries = 0]() mutable {
        const QMargins margins = frameMargins();
        if (margins != m_appliedMargins)
            applyOuterSize();
        if (!margins.isNull() || ++tries >= FrameWatchTries) {
            // The request is dropped once settled, so the next setWidth() or setHeight() starts
            // from the real frame, including what the user has resized since.
            m_outerSize = QSize();
            watch->stop();
            watch->deleteLater();
        }
    });
    watch->start();
}
