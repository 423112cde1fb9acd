// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/frmAbout.h"
#include "runtime/forms/formline.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

/// The box is modal: each test acts on it from inside its showing, through a timer.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function, and again for every data row,
    // so each row gets a fresh owner and an unloaded box.
    void init();
    void cleanup();

    void showsTitleVersionDescriptionAndLicence();
    void controlsAtTheirLaidOutPlaces_data();
    void controlsAtTheirLaidOutPlaces();
    void closedBy_data();
    void closedBy();
    void loadRunsAtEachShowing();
    void centredOnItsOwnerAndOwnedByIt();

private:
    /// Shows the box modally over the owner and runs `inside` once it is on screen; returns
    /// whether the box closed by itself afterwards.
    bool showAndRun(const std::function<void(frmAbout &)> &inside);

    // The window the box is shown over; it exists from init to cleanup, and the box itself is not
    // held here because it is the shared default instance.
    std::unique_ptr<QWidget> m_owner;
};

void TestFrmAbout::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("Solvario"));
    m_owner->setGeometry(200, 150, 700, 450);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
}

// The box is unloaded while its owner still exists. The default instance outlives the test, so a
// box left loaded would carry its state into the next one.
void TestFrmAbout::cleanup()
{
    frmAbout::defaultInstance().unload();
    m_owner.reset();
}

// The work is queued before showModal blocks, then runs from the event loop that the modal showing
// spins. The result is true only if `inside` ran and left the box unloaded.
bool TestFrmAbout::showAndRun(const std::function<void(frmAbout &)> &inside)
{
    frmAbout &about = frmAbout::defaultInstance();
    bool ran = false;
    // This must come before showModal, which returns only once the box has closed. The captured
    // locals stay alive for the same reason: this frame waits in showModal while the lambda runs.
    QTimer::singleShot(0, this, [&] {
        if (!QTest::qWaitForWindowExposed(&about))
            return;
        ran = true;
        inside(about);
        // Whatever the test did, the box must be gone now; close it so the test can go on.
        if (about.isLoaded()) {
            // A failed QCOMPARE or QVERIFY in `inside` leaves only that lambda, so its closing
            // click is skipped. The box is then still loaded here, the result turns false, and
            // unloading ends the modal loop.
            ran = false;
            about.unload();
        }
    });
    about.showModal(m_owner.get());
    return ran;
}

// The checks have to run inside the showing, since focus and modality can only be seen while the
// box is up. The click at the end is what lets showModal return.
void TestFrmAbout::showsTitleVersionDescriptionAndLicence()
{
    showAndRun([](frmAbout &about) {
        QCOMPARE(about.windowTitle(), QStringLiteral("About Solvario"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Solvario"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(about.lblDescription->text(),
                 QStringLiteral("Play the piano keyboard with your mouse."));
        QCOMPARE(about.lblLicence->text(), QStringLiteral("Licence: GNU GPL, version 3 or later"));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QVERIFY(about.cmdOK->isDefault());
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
        QCOMPARE(about.lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(about.lblDescription->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(about.picIcon->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(about.Line1[0]->colour(), QColor(255, 255, 255));
        QCOMPARE(about.Line1[0]->lineWidth(), 2);
        QCOMPARE(about.Line1[1]->colour(), QColor(128, 128, 128));
        QCOMPARE(about.Line1[1]->lineWidth(), 1);
        // The size is compared as a real number, because pointSize() would give a whole number and
        // lose the quarter point.
        QCOMPARE(about.lblTitle->font().pointSizeF(), 8.25);
        QVERIFY(about.windowModality() == Qt::ApplicationModal);
        QVERIFY(about.windowFlags().testFlag(Qt::Dialog));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&about);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("About Solvario"));
        about.cmdOK->click();
    });
}

// Each name is the object name that findChild looks up, so the two elements of Line1 appear here
// as Line1_0 and Line1_1.
void TestFrmAbout::controlsAtTheirLaidOutPlaces_data()
{
    // Twips at 15 to the pixel.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("icon with its border") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("title") << "lblTitle" << QRect(70, 16, 273, 32);
    QTest::newRow("version") << "lblVersion" << QRect(70, 52, 273, 15);
    QTest::newRow("description") << "lblDescription" << QRect(70, 75, 273, 22);
    QTest::newRow("licence") << "lblLicence" << QRect(16, 124, 260, 15);
    QTest::newRow("white line") << "Line1_0" << QRect(16, 104, 362, 2);
    QTest::newRow("gray line") << "Line1_1" << QRect(15, 104, 363, 1);
    QTest::newRow("OK") << "cmdOK" << QRect(283, 120, 98, 23);
}

// The box is shown anew for each row, so the size and stacking checks are repeated with every
// control.
void TestFrmAbout::controlsAtTheirLaidOutPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    showAndRun([&](frmAbout &about) {
        QCOMPARE(about.clientArea()->size(), QSize(391, 155));
        QCOMPARE(about.size(), QSize(391, 155));
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        auto *control = about.clientArea()->findChild<QWidget *>(name);
        // A name that matches no child gives null, and this check leaves the lambda before the
        // pointer is used.
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels);
        // Stacking, topmost first: picIcon, cmdOK, lblDescription, lblTitle, the gray line,
        // the white line, lblVersion.
        const QObjectList order = about.clientArea()->children();
        // Later children are painted over earlier ones. The white line fills rows 104 and 105 and
        // the gray one row 104 only, so with gray on top one row of each shows; the other way
        // round the white would hide nearly all of the gray.
        QVERIFY(order.indexOf(about.Line1[1]) > order.indexOf(about.Line1[0]));
        QVERIFY(order.indexOf(about.picIcon) > order.indexOf(about.cmdOK));
        QVERIFY(order.indexOf(about.Line1[0]) > order.indexOf(about.lblVersion));
        about.unload();
    });
}

void TestFrmAbout::closedBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Return") << "Return";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

// Each row closes the box in a different way, and all must end alike: box unloaded, hidden, and
// showAndRun returning true without having to step in.
void TestFrmAbout::closedBy()
{
    QFETCH(QString, how);
    const bool closed = showAndRun([&](frmAbout &about) {
        if (how == QStringLiteral("OK"))
            QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        else if (how == QStringLiteral("Enter"))
            QTest::keyClick(&about, Qt::Key_Enter);
        else if (how == QStringLiteral("Return"))
            QTest::keyClick(about.lblTitle, Qt::Key_Return);
        else if (how == QStringLiteral("Esc"))
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            about.close();
    });
    QVERIFY(closed);
    QVERIFY(!frmAbout::defaultInstance().isLoaded());
    QVERIFY(!frmAbout::defaultInstance().isVisible());
}

// The same object is shown twice. The first pass overwrites two labels, so the second pass finds
// the right texts only if loading wrote them again.
void TestFrmAbout::loadRunsAtEachShowing()
{
    frmAbout &about = frmAbout::defaultInstance();
    for (int showing = 0; showing < 2; ++showing) {
        // Holds on the first pass because cleanup unloaded the box, and on the second because the
        // click on OK did. Asking for the default instance must not load it either.
        QVERIFY(!about.isLoaded());
        showAndRun([](frmAbout &shown) {
            QCOMPARE(shown.lblVersion->text(), QStringLiteral("Version 1.0.0"));
            QCOMPARE(shown.lblTitle->text(), QStringLiteral("Solvario"));
            // Change what Load writes: the next showing must write it again.
            shown.lblVersion->setText(QStringLiteral("Version"));
            shown.lblTitle->setText(QStringLiteral("Application Title"));
            shown.cmdOK->click();
        });
    }
    // Closing must not replace the default instance: references taken before a showing stay good
    // after it.
    QCOMPARE(&frmAbout::defaultInstance(), &about);
}

// Ownership here is between the native windows only. The box has no QObject parent, so destroying
// the owner in cleanup does not delete the shared instance.
void TestFrmAbout::centredOnItsOwnerAndOwnedByIt()
{
    showAndRun([this](frmAbout &about) {
        QCOMPARE(about.windowHandle()->transientParent(), m_owner->windowHandle());
        QCOMPARE(about.parent(), nullptr);
        const QPoint ownerCentre = m_owner->frameGeometry().center();
        const QPoint centre = about.frameGeometry().center();
        // Centres are whole pixels and halving an odd size drops a half, so two pixels in total
        // over both axes are let through.
        QVERIFY2((ownerCentre - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2; owner centre %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())));
        about.cmdOK->click();
    });
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
