// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/engraver.h"
#include "music/staff/engravingcolumn.h"
#include "tests/music/staff/engravingcheck.h"

#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Spelling;

namespace {

// The notes a staff keeps room for: within `room` ledger lines, no octave sign.
QList<int> notesWithin(Clef clef, int room, Spelling spelling)
{
    QList<int> notes;
    for (int midi = 21; midi <= 108; ++midi) {
        const StaffLayout::Placement p = StaffLayout::place(midi, clef, spelling);
        if (p.shown() && p.ottava == StaffLayout::Ottava::None &&
            std::abs(p.ledgerLines) <= room)
            notes << midi;
    }
    return notes;
}

// A row the drill could ask: `count` columns of one note, or of chords of two or three with
// seconds among them, each spelled by `spelling`, drawn from the notes the staves keep room
// for by a fixed sequence, so that every run checks the same rows.
Engraving::System row(const QList<Clef> &staves, int key, int room, int count, bool chords,
                      Spelling spelling, quint32 seed)
{
    Engraving::System system;
    system.staves = staves;
    system.keySignature = key;
    system.ledgerRoom = room;
    quint32 state = seed * 2654435761u + 1;
    const auto next = [&state](int bound) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(bound));
    };
    for (int i = 0; i < count; ++i) {
        Engraving::Column column;
        column.at = count > 1 ? 0.05 + 0.9 * i / (count - 1) : 0.35;
        const int staff = next(int(staves.size()));
        const QList<int> notes = notesWithin(staves.at(staff), room, spelling);
        const int first = next(int(notes.size()));
        column.notes << Engraving::Note{notes.at(first), spelling, staff, {}};
        if (chords) {
            // A second, a third or a fourth above it, and sometimes another.
            // Notes at one place (C and C#) are never struck together in a drill.
            const auto position = [&](int midi) {
                return StaffLayout::place(midi, staves.at(staff), spelling).position;
            };
            for (int more = 1 + next(2), at = first; more > 0; --more) {
                at = std::min(int(notes.size()) - 1, at + 1 + next(5));
                const int midi = notes.at(at);
                if (std::none_of(column.notes.cbegin(), column.notes.cend(),
                                 [&](const Engraving::Note &n) {
                                     return position(n.midi) == position(midi);
                                 }))
                    column.notes << Engraving::Note{midi, spelling, staff, {}};
            }
        }
        system.columns << column;
    }
    return system;
}

} // namespace

// The engraver's rules, each on the fewest notes that show it, and its promise: whatever the
// notes and however wide, no two glyphs ever touch.
class TestEngraver : public QObject
{
    Q_OBJECT

private slots:
    void noInkTouches_data();
    void noInkTouches();
    void signsAgainstTheKey_data();
    void signsAgainstTheKey();
    void aChordStacksItsNotes();
    void aChordIsReadUnderOneOctaveSign();
    void aRowTooWideForItsRoomKeepsItsDistances();
    void ledgerLinesAsTheNotesNeed_data();
    void ledgerLinesAsTheNotesNeed();
};

void TestEngraver::noInkTouches_data()
{
    QTest::addColumn<QList<Clef>>("staves");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("chords");
    QTest::addColumn<int>("spelling");
    const QList<std::pair<const char *, QList<Clef>>> staves{
        {"treble", {Clef::Treble}}, {"bass", {Clef::Bass}}, {"grand", {Clef::Treble, Clef::Bass}}};
    for (const auto &[staffName, clefs] : staves) {
        for (int key = -5; key <= 5; ++key) {
            for (int room = 0; room <= StaffLayout::MaxLedgerLines; ++room) {
                for (const int count : {4, 8}) {
                    for (const bool chords : {false, true}) {
                        for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
                            QTest::addRow("%s, key %d, %d ledger lines, %d %s, %s", staffName,
                                          key, room, count, chords ? "chords" : "notes",
                                          spelling == Spelling::Sharp ? "sharps" : "flats")
                                << clefs << key << room << count << chords << int(spelling);
                        }
                    }
                }
            }
        }
    }
}

void TestEngraver::noInkTouches()
{
    QFETCH(QList<Clef>, staves);
    QFETCH(int, key);
    QFETCH(int, room);
    QFETCH(int, count);
    QFETCH(bool, chords);
    QFETCH(int, spelling);
    for (quint32 seed = 0; seed < 6; ++seed) {
        const Engraving::System system =
            row(staves, key, room, count, chords, Spelling(spelling), seed + quint32(key * 7));
        const qreal least = Engraving::leastWidth(system);
        // Every width from the least, where the columns stand where they would.
        for (qreal width = least; width < least * 1.6; width += least / 23) {
            const Engraving::Engraved engraved = Engraving::engrave(system, width);
            QCOMPARE(engraved.columnX.size(), count);
            const QString fault = engravingFault(engraved);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, width %2: %3")
                                                     .arg(seed)
                                                     .arg(width)
                                                     .arg(fault)));
        }
    }
}

void TestEngraver::signsAgainstTheKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("midi");
    QTest::addColumn<int>("spelling");
    QTest::addColumn<uint>("sign"); // 0: none
    const int sharp = int(Spelling::Sharp), flat = int(Spelling::Flat);
    QTest::newRow("F natural in G") << 1 << 65 << sharp << uint(Engraving::Natural);
    QTest::newRow("F sharp in G") << 1 << 66 << sharp << 0u;
    QTest::newRow("G flat in G") << 1 << 66 << flat << uint(Engraving::Flat);
    QTest::newRow("B natural in F") << -1 << 71 << sharp << uint(Engraving::Natural);
    QTest::newRow("B flat in F") << -1 << 70 << flat << 0u;
    QTest::newRow("A sharp in F") << -1 << 70 << sharp << uint(Engraving::Sharp);
    QTest::newRow("E natural in E flat") << -3 << 64 << sharp << uint(Engraving::Natural);
    QTest::newRow("C in E flat") << -3 << 60 << sharp << 0u;
    QTest::newRow("C sharp in C") << 0 << 61 << sharp << uint(Engraving::Sharp);
    QTest::newRow("D flat in C") << 0 << 61 << flat << uint(Engraving::Flat);
    QTest::newRow("A natural in B") << 5 << 69 << sharp << uint(Engraving::Natural);
    QTest::newRow("D flat in D flat") << -5 << 61 << flat << 0u;
    QTest::newRow("C sharp in D flat") << -5 << 61 << sharp << uint(Engraving::Sharp);
}

void TestEngraver::signsAgainstTheKey()
{
    QFETCH(int, key);
    QFETCH(int, midi);
    QFETCH(int, spelling);
    QFETCH(uint, sign);
    Engraving::System system;
    system.keySignature = key;
    system.columns << Engraving::Column{{Engraving::Note{midi, Spelling(spelling), 0, {}}}, -1};
    QList<char32_t> signs;
    for (const Engraving::Glyph &glyph : Engraving::engrave(system).glyphs) {
        if (glyph.kind == Engraving::Kind::Accidental)
            signs << glyph.code;
    }
    QCOMPARE(signs, sign ? QList<char32_t>{char32_t(sign)} : QList<char32_t>{});
}

void TestEngraver::aChordStacksItsNotes()
{
    // C#4 D#4 F#4: a second side by side, three sharps in columns none of which touch.
    Engraving::System system;
    system.columns << Engraving::Column{{{61}, {63}, {66}}, -1};
    const Engraving::Engraved engraved = Engraving::engrave(system);
    QList<QRectF> heads, signs;
    for (const Engraving::Glyph &glyph : engraved.glyphs) {
        if (glyph.kind == Engraving::Kind::Notehead)
            heads << glyph.box;
        else if (glyph.kind == Engraving::Kind::Accidental)
            signs << glyph.box;
    }
    QCOMPARE(heads.size(), 3);
    QCOMPARE(signs.size(), 3);
    std::sort(heads.begin(), heads.end(),
              [](const QRectF &a, const QRectF &b) { return a.top() > b.top(); });
    // The lower note of the second on the left, the upper beside it, the F# over the C#.
    QCOMPARE(heads.at(1).left(), heads.at(0).right());
    QCOMPARE(heads.at(2).left(), heads.at(0).left());
    for (const QRectF &sign : signs)
        QVERIFY(sign.right() < heads.at(0).left());
    QVERIFY(engravingFault(engraved).isEmpty());
}

void TestEngraver::aRowTooWideForItsRoomKeepsItsDistances()
{
    // Asked to stand nearer than they may, columns keep their least distance; the system is
    // as wide as it must be.
    Engraving::System system;
    for (int i = 0; i < 8; ++i)
        system.columns << Engraving::Column{{Engraving::Note{61 + i, Spelling::Sharp, 0, {}}},
                                            0.5};
    const Engraving::Engraved engraved = Engraving::engrave(system, 5);
    QCOMPARE(engraved.width, Engraving::leastWidth(system));
    for (qsizetype i = 1; i < engraved.columnX.size(); ++i)
        QVERIFY(engraved.columnX.at(i) - engraved.columnX.at(i - 1) >= Engraving::LeastAdvance);
    QVERIFY(engravingFault(engraved).isEmpty());
}

void TestEngraver::ledgerLinesAsTheNotesNeed_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<QList<int>>("chord");
    QTest::addColumn<int>("lines");
    QTest::newRow("middle C on the treble") << int(Clef::Treble) << QList<int>{60} << 1;
    QTest::newRow("C3 on the treble") << int(Clef::Treble) << QList<int>{48} << 4;
    QTest::newRow("A5 on the treble") << int(Clef::Treble) << QList<int>{81} << 1;
    QTest::newRow("G5 on the treble") << int(Clef::Treble) << QList<int>{79} << 0;
    QTest::newRow("middle C on the bass") << int(Clef::Bass) << QList<int>{60} << 1;
    QTest::newRow("E4 on the bass") << int(Clef::Bass) << QList<int>{64} << 2;
    QTest::newRow("a chord shares its lines") << int(Clef::Treble) << QList<int>{57, 60, 64} << 2;
    QTest::newRow("a second on the line below") << int(Clef::Treble) << QList<int>{59, 60} << 1;
}

void TestEngraver::ledgerLinesAsTheNotesNeed()
{
    QFETCH(int, clef);
    QFETCH(QList<int>, chord);
    QFETCH(int, lines);
    Engraving::System system;
    system.staves = {Clef(clef)};
    Engraving::Column column;
    for (const int midi : chord)
        column.notes << Engraving::Note{midi};
    system.columns << column;
    const Engraving::Engraved engraved = Engraving::engrave(system);
    QList<QRectF> ledgers;
    qreal headsLeft = 1e9, headsRight = -1e9;
    for (const Engraving::Rule &rule : engraved.rules) {
        if (rule.kind == Engraving::Rule::Kind::Ledger)
            ledgers << rule.box;
    }
    for (const Engraving::Glyph &glyph : engraved.glyphs) {
        if (glyph.kind == Engraving::Kind::Notehead) {
            headsLeft = std::min(headsLeft, glyph.box.left());
            headsRight = std::max(headsRight, glyph.box.right());
        }
    }
    QCOMPARE(ledgers.size(), lines);
    for (const QRectF &line : ledgers) {
        // On a line of the staff's grid, wider than the noteheads it crosses on either side.
        const qreal fromTop = line.center().y() - engraved.staffTop.first();
        QCOMPARE(qRound(fromTop) * 1.0, fromTop);
        QVERIFY(line.left() < headsLeft && line.right() > headsLeft);
        QVERIFY(line.left() > headsLeft - 0.5);
    }
    // A second's upper note reaches right of the line below it only where it crosses one.
    if (chord == QList<int>{59, 60})
        QVERIFY(ledgers.first().right() > headsRight);
}

// C6 alone needs no sign and C7 an 8va: struck together both are written under the one 8va,
// C6 an octave below where it stands alone, and the grand staff's bass writes its own notes as
// they are.
void TestEngraver::aChordIsReadUnderOneOctaveSign()
{
    Engraving::System system;
    system.staves = {Clef::Treble, Clef::Bass};
    system.octaveSigns = true;
    system.columns << Engraving::Column{
        {{84, Spelling::Sharp, 0, {}}, {96, Spelling::Sharp, 0, {}}, {48, Spelling::Sharp, 1, {}}},
        0.5};
    const Engraving::Engraved engraved = Engraving::engrave(system);
    QList<qreal> heads, signs;
    for (const Engraving::Glyph &glyph : engraved.glyphs) {
        if (glyph.kind == Engraving::Kind::Notehead)
            heads << glyph.box.center().y();
        if (glyph.kind == Engraving::Kind::OctaveSign)
            signs << glyph.box.center().y();
    }
    QCOMPARE(signs.size(), 1);
    QVERIFY(signs.first() < engraved.staffTop.at(0)); // above the treble staff
    std::sort(heads.begin(), heads.end());
    // Top down: C7 and C6 under the 8va (positions 12 and 5), C3 in the bass's second space.
    const QList<qreal> expected{engraved.y(0, 12), engraved.y(0, 5), engraved.y(1, 3)};
    QCOMPARE(heads.size(), expected.size());
    for (qsizetype i = 0; i < heads.size(); ++i)
        QVERIFY2(qAbs(heads.at(i) - expected.at(i)) < 1e-6, qPrintable(QString::number(i)));
}

QTEST_MAIN(TestEngraver)
#include "tst_engraver.moc"
