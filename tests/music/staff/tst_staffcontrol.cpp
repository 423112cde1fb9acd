// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"
#include "music/staff/staffgeometry.h"
#include "tests/music/staff/staffpicture.h"
#include "tests/support/paintcounter.h"

#include <QPalette>
#include <QTest>
#include <memory>

using StaffLayout::Clef;
using StaffLayout::Spelling;

// Checks a staff widget from the outside: what a new one reports, which calls make it paint again,
// how it describes a note or a chord, and the frame it draws with the focus. The widget keeps the
// note from showNote apart from the chord from showHeld, and a chord of two or more covers the
// note until it is let go. Each test builds its own staff, so they share no state and can run in
// any order.
class TestStaffControl : public QObject
{
    Q_OBJECT

private slots:
    void startsAsAnEmptyTrebleStaff();
    void onlyAChangeAsksForARepaint_data();
    void onlyAChangeAsksForARepaint();
    void descriptionFollowsTheSpelling();
    void aChordHeldIsShownAndDescribed();
    void focusedStaffShowsAFrame();
};

void TestStaffControl::startsAsAnEmptyTrebleStaff()
{
    // Built directly rather than through makeStaff, so that the values read below are the
    // constructor's own defaults.
    StaffControl staff;
    QCOMPARE(staff.clef(), Clef::Treble);
    QCOMPARE(staff.spelling(), Spelling::Sharp);
    QVERIFY(!staff.note().has_value());
    QCOMPARE(staff.accessibleName(), QStringLiteral("Treble staff"));
    QCOMPARE(staff.accessibleDescription(), QStringLiteral("No note"));
    // A size of its own, not its host's: one that gives a comfortable staff space.
    QCOMPARE(StaffGeometry(staff.sizeHint(), 1).space(), 12.0);
    // Only a floor for the minimum size, where the preferred size is held to an exact staff space.
    QVERIFY(StaffGeometry(staff.minimumSizeHint(), 1).space() >= 4.0);
}

void TestStaffControl::onlyAChangeAsksForARepaint_data()
{
    // Each step is a note number, a clef, a spelling or the notes held.
    QTest::addColumn<QVariantList>("steps");
    // Paints after the first showing has settled: a step that changes nothing, as in "same clef",
    // has to give 0.
    QTest::addColumn<int>("repaints");

    QTest::newRow("first note") << QVariantList{67} << 1;
    QTest::newRow("same note twice") << QVariantList{67, 67} << 1;
    QTest::newRow("same note ten times")
        << QVariantList{60, 60, 60, 60, 60, 60, 60, 60, 60, 60} << 1;
    // No note to 67, 67 to 60 and 60 to 67 make three; the repeated 60 adds none.
    QTest::newRow("back and forth") << QVariantList{67, 60, 60, 67} << 3;
    // A note that cannot be written still counts as a change the first time.
    QTest::newRow("same out-of-range note twice") << QVariantList{200, 200} << 1;
    QTest::newRow("same clef") << QVariantList{QVariant::fromValue(Clef::Treble)} << 0;
    QTest::newRow("new clef, same note")
        << QVariantList{67, QVariant::fromValue(Clef::Bass), 67, QVariant::fromValue(Clef::Bass)}
        << 2;
    QTest::newRow("same spelling") << QVariantList{61, QVariant::fromValue(Spelling::Sharp)} << 1;
    QTest::newRow("flats, then flats again")
        << QVariantList{61, QVariant::fromValue(Spelling::Flat), 61,
                        QVariant::fromValue(Spelling::Flat)}
        << 2;
    // Wrapped with its list type intact, because the test picks the setter by the exact type
    // stored in the variant.
    const QVariant chord = QVariant::fromValue(QList<int>{60, 64, 67});
    const QVariant one = QVariant::fromValue(QList<int>{72});
    const QVariant none = QVariant::fromValue(QList<int>{});
    QTest::newRow("a chord held") << QVariantList{67, chord} << 2;
    QTest::newRow("the same chord again") << QVariantList{67, chord, chord} << 2;
    // The first note and the chord paint once each; 72 and 74 are remembered but covered, so they
    // must not paint.
    QTest::newRow("notes shown behind a chord") << QVariantList{67, chord, 72, 74, 74} << 2;
    // The held 72 is ignored and 67 stays on the staff, so only the first step paints.
    QTest::newRow("one note held is no chord") << QVariantList{67, one} << 1;
    QTest::newRow("no note held, as before") << QVariantList{67, none, none} << 1;
    // The third repaint comes when the chord ends and uncovers 72, which was set silently behind
    // it.
    QTest::newRow("a chord let go to one note") << QVariantList{67, chord, 72, one} << 3;
    // Letting go already brings 67 back, so showing 67 again adds nothing to the three.
    QTest::newRow("a chord let go, then its note") << QVariantList{67, chord, none, 67} << 3;
}

void TestStaffControl::onlyAChangeAsksForARepaint()
{
    QFETCH(QVariantList, steps);
    QFETCH(int, repaints);

    auto staff = makeStaff(Clef::Treble);
    PaintCounter counter;
    QVERIFY(counter.showAndSettle(*staff));
    // Each step has its own turn of the event loop, so that no two repaints merge into one.
    for (const QVariant &step : steps) {
        // Whatever matches none of the three types is read as a note number, so a new kind of step
        // needs its own branch ahead of the last else.
        if (step.metaType() == QMetaType::fromType<Clef>())
            staff->setClef(step.value<Clef>());
        else if (step.metaType() == QMetaType::fromType<Spelling>())
            staff->setSpelling(step.value<Spelling>());
        else if (step.metaType() == QMetaType::fromType<QList<int>>())
            staff->showHeld(step.value<QList<int>>());
        else
            staff->showNote(step.toInt());
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, repaints);
}

void TestStaffControl::descriptionFollowsTheSpelling()
{
    auto staff = makeStaff(Clef::Treble);
    staff->showNote(61);
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("C sharp 4 or D flat 4, MIDI 61, on the first ledger line below the "
                            "staff"));
    // Only the place moves, from C on the ledger line to D in the space above it; both names stay
    // in the text whichever spelling is set.
    staff->setSpelling(Spelling::Flat);
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("C sharp 4 or D flat 4, MIDI 61, just below the staff"));
}

void TestStaffControl::aChordHeldIsShownAndDescribed()
{
    auto staff = makeStaff(Clef::Bass);
    staff->showNote(67);
    // Kept to compare with at the end, when the same note and spelling must give the same text
    // again.
    const QString note = staff->accessibleDescription();
    staff->showHeld({61, 65, 68});
    QCOMPARE(staff->held(), (QList<int>{61, 65, 68}));
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("C sharp 4, F4, G sharp 4"));
    staff->setSpelling(Spelling::Flat);
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("D flat 4, F4, A flat 4"));
    staff->showNote(68); // the readout's note stays behind the chord
    QCOMPARE(staff->note(), 68);
    QCOMPARE(staff->accessibleDescription(), QStringLiteral("D flat 4, F4, A flat 4"));
    // One note is no chord, so held() empties and the text returns to the note set behind the
    // chord, now placed as A flat.
    staff->showHeld({68});
    QVERIFY(staff->held().isEmpty());
    QCOMPARE(staff->accessibleDescription(),
             QStringLiteral("G sharp 4 or A flat 4, MIDI 68, above the third ledger line above "
                            "the staff"));
    staff->setSpelling(Spelling::Sharp);
    staff->showNote(67);
    QCOMPARE(staff->accessibleDescription(), note);
}

void TestStaffControl::focusedStaffShowsAFrame()
{
    auto staff = makeStaff(Clef::Treble);
    staff->setFocusPolicy(Qt::TabFocus);
    staff->show();
    staff->activateWindow();
    // Qt gives a widget the keyboard focus only in the active window, so the focus checks have to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(staff.get()));
    const QPoint edge(staff->width() / 2, 0);
    const QRgb highlight = staff->palette().color(QPalette::Highlight).rgb();
    // Activating the window may already have focused the staff, so the picture without a frame
    // needs the focus taken away first.
    staff->clearFocus();
    QVERIFY(StaffPicture::of(*staff, 1).image().pixel(edge) != highlight);
    staff->setFocus();
    QVERIFY(staff->hasFocus());
    QCOMPARE(StaffPicture::of(*staff, 1).image().pixel(edge), highlight);
    // At 2x, device row 3 lies in the second logical row, so the frame has to be thicker than one
    // logical pixel to reach it.
    QCOMPARE(StaffPicture::of(*staff, 2).image().pixel(edge * 2 + QPoint(0, 3)), highlight);
}

QTEST_MAIN(TestStaffControl)
#include "tst_staffcontrol.moc"
