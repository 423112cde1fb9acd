// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QMenuBar;
class QTimer;
class QVBoxLayout;

/// A top-level window with the runtime's life cycle. Creating one does not load it: its
/// controls are built, and its Form_Load runs, when it is first shown (or loaded), all before
/// it becomes visible. Unloading runs Form_Unload, which may cancel; otherwise the controls
/// are destroyed and the window leaves the list of loaded windows (Forms). The object itself
/// lives on and can be loaded again.
///
/// Left, Top, Width and Height are the outer frame in twips, title bar and menu bar included.
///
/// To assistive technology a form is a window (a frame) or a dialog, named by its caption.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class Role { Window, Dialog };

    ~Form() override;

    Role accessibleRole() const { return m_role; }

    bool isLoaded() const { return m_loaded; }
    void load();
    /// Loads the window if needed and shows it without an owner.
    void showModeless();
    /// Loads the window if needed and shows it modally, owned by `owner` and centred on it,
    /// with no taskbar button of its own. Returns when the window has unloaded.
    void showModal(QWidget *owner);
    /// Runs the unload event; returns false if it cancelled.
    bool unload();

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);

    /// Where the controls are placed, below the menu bar; null while not loaded.
    QWidget *clientArea() const { return m_client; }

signals:
    void unloaded();

protected:
    explicit Form(const QString &name, QWidget *parent = nullptr);

    /// Announces the window as a dialog rather than a main window.
    void setAccessibleRole(Role role) { m_role = role; }

    /// Builds the controls into clientArea() (and the menu bar) at load time.
    virtual void createControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload(qint16 &cancel) { Q_UNUSED(cancel); }

    /// The window's menu bar, above the client area (made at the first call).
    QMenuBar *menuBar();
    /// The client area's size as laid out, in twips; the window takes it when it loads.
    void setDesignClientSize(int widthTwips, int heightTwips);
    /// A timer that starts ticking once the load has finished and stops when the window
    /// unloads. Its handler runs at the tick edge (HandlerEdge::runTick).
    QTimer *addTimer(const QString &name, int intervalMs, std::function<void()> onTick);
    /// Runs a command handler at its edge: an error is shown in a message box.
    void runCommand(const std::function<void()> &handler);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void destroyControls();
    QMargins frameMargins() const;
    void applyOuterSize();
    void watchFrameMargins();

    Role m_role = Role::Window;
    bool m_loaded = false;
    bool m_unloading = false;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_client = nullptr;
    QSize m_designClient;
    QList<QTimer *> m_timers;
    QSize m_outerSize;         // the requested outer size in pixels, if any
    QMargins m_appliedMargins; // the frame margins that the client size last allowed for
};
