// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/engraver.h"
#include "music/staff/engravingcolumn.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <set>

using StaffLayout::Clef;

namespace {

// One row of the table LilyPond's output gave (tests/music/staff/lilypond/make_positions.py).
struct Row
{
    // Decides how a row is used: "keysig", "head", "sign" or "advance". Rows of another kind are
    // passed over.
    QString kind;
    int column = 0;
    int step = 0; // diatonic steps from C4
    // Semitones added to the white key: 1 for a sharp, -1 for a flat, 0 for a natural.
    int alteration = 0;
    // Half spaces above the bottom line, so 0 is the bottom line and 8 the top one.
    int position = 0;
    // For a head, 0 or 1 for its side of the column; for a sign, its place counted outwards from
    // the notes, 0 being nearest.
    int rank = 0;
    // Read only from "advance" rows, as the distance between neighbouring notes.
    qreal x = 0;
};

struct Case
{
    Clef clef = Clef::Treble;
    int key = 0;
    QList<Row> rows;
};

// Reads tab-separated rows of ten fields and gathers them by the case name in the first. A file
// that cannot be opened gives an empty map, which initTestCase turns into a failure.
QMap<QString, Case> readTable()
{
    QMap<QString, Case> cases;
    QFile file(QStringLiteral(SOLVARIO_LILYPOND_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        // The first row of a name creates its case. Clef and key are repeated on every row, so the
        // last row read decides them.
        Case &c = cases[f.at(0)];
        c.clef = f.at(1) == QLatin1String("bass") ? Clef::Bass : Clef::Treble;
        c.key = f.at(2).toInt();
        // The file has the column before the kind, the struct the other way round, hence fields 4
        // and 3 in that order.
        c.rows << Row{f.at(4),          f.at(3).toInt(), f.at(5).toInt(), f.at(6).toInt(),
                      f.at(7).toInt(), f.at(8).toInt(), f.at(9).toDouble()};
    }
    return cases;
}

int midiOf(int step, int alteration)
{
    // Moves the origin from C4 to C0, four octaves of seven white keys: step 0 becomes 28, and
    // step -1, the B below, 27.
    const int fromC0 = step + 4 * 7;
    return Pitch::whiteKey(fromC0) + alteration;
}

// Ranks of distinct places, nearest the notes first, as the table's script counts them.
QList<int> ranks(const QList<qreal> &lefts)
{
    // Sorted from the largest left edge down, so the sign nearest the notes ranks 0. Edges are
    // rounded to tenths so that signs in one column share a rank: -1.32, -2.6 and -1.28 become
    // -13, -26 and -13, ranked 0, 1, 0.
    std::set<qint64, std::greater<>> places;
    for (const qreal x : lefts)
        places.insert(qRound64(x * 10));
    QList<int> result;
    for (const qreal x : lefts)
        result << int(std::distance(places.begin(), places.find(qRound64(x * 10))));
    return result;
}

// Holds either side of the comparison, what the engraver drew or what the table lists, so that the
// two can be compared directly.
struct Drawn
{
    QList<std::pair<int, int>> heads;          // position, side
    QList<std::tuple<int, int, int>> signs;    // position, alteration, rank
    QList<qreal> gaps;                         // from a sign's right edge to the notes
};

} // namespace

// The engraver's places against LilyPond's for the same notes: every notehead on LilyPond's
// line or space and side of a second, every sign of the key signature in its order and place,
// every accidental LilyPond prints and no other, on its note, in its column from the notes.
class TestEngraverPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placesAsLilyPondPrintsThem_data();
    void placesAsLilyPondPrintsThem();
    void equalNotesStandAsLilyPondSpacesThem();

private:
    // Filled by initTestCase, which Qt Test runs before the data functions, so these can already
    // list the cases.
    QMap<QString, Case> m_cases;
};

void TestEngraverPositions::initTestCase()
{
    m_cases = readTable();
    // Stops the run on a missing or cut-down table, which would otherwise leave few or no cases to
    // check.
    QVERIFY2(m_cases.size() >= 20, SOLVARIO_LILYPOND_TABLE);
}

void TestEngraverPositions::placesAsLilyPondPrintsThem_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : m_cases.keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestEngraverPositions::placesAsLilyPondPrintsThem()
{
    QFETCH(QString, name);
    const Case &c = m_cases.value(name);
    Engraving::System system;
    system.staves = {c.clef};
    system.keySignature = c.key;
    QList<int> signature;
    for (const Row &row : c.rows) {
        if (row.kind == QLatin1String("keysig")) {
            // Kept only as the expected answer. The engraver gets the key number and must work out
            // the signs itself; "sign" rows are likewise held back until the comparison.
            signature << row.position;
            continue;
        }
        if (row.kind != QLatin1String("head"))
            continue;
        // Grows the list on demand, so head rows may come in any column order.
        if (system.columns.size() <= row.column)
            system.columns.resize(row.column + 1);
        // Only a lowered note is spelled flat; naturals go in with the sharp spelling.
        system.columns[row.column].notes << Engraving::Note{
            midiOf(row.step, row.alteration),
            row.alteration < 0 ? StaffLayout::Spelling::Flat : StaffLayout::Spelling::Sharp, 0,
            {}};
    }
    const Engraving::Engraved engraved = Engraving::engrave(system);

    // The key signature.
    QList<int> keySigns;
    for (const Engraving::Glyph &glyph : engraved.glyphs) {
        if (glyph.kind != Engraving::Kind::KeySign)
            continue;
        QCOMPARE(glyph.code, c.key > 0 ? Engraving::Sharp : Engraving::Flat);
        // A flat's box reaches well above the place it marks, so its place is measured from its
        // foot; other signs are centred on theirs.
        const qreal y = glyph.code == Engraving::Flat
                            ? glyph.box.bottom() - Engraving::Sizes::FlatFoot
                            : glyph.box.center().y();
        // The bottom line lies 4 spaces below the staff's top, and doubling turns spaces into
        // positions: a sign one space above it gives 2.
        keySigns << qRound(2 * (engraved.staffTop.first() + 4 - y));
    }
    // Compared unsorted, so the order of the signs is checked as well as their places.
    QCOMPARE(keySigns, signature);

    for (qsizetype column = 0; column < system.columns.size(); ++column) {
        const qreal x = engraved.columnX.at(column);
        const qreal headWidth = 1.2;
        Drawn drawn, printed;
        QList<qreal> lefts;
        for (const Engraving::Glyph &glyph : engraved.glyphs) {
            if (glyph.column != column)
                continue;
            const qreal bottom = engraved.staffTop.first() + 4;
            if (glyph.kind == Engraving::Kind::Notehead) {
                // A head counts as displaced when its centre is over 0.6, half a head, right of
                // the column: 0.1 gives side 0, 1.2 gives side 1.
                drawn.heads << std::pair{qRound(2 * (bottom - glyph.box.center().y())),
                                         glyph.box.center().x() - x > headWidth / 2 ? 1 : 0};
            } else if (glyph.kind == Engraving::Kind::Accidental) {
                const qreal y = glyph.code == Engraving::Flat
                                    ? glyph.box.bottom() - Engraving::Sizes::FlatFoot
                                    : glyph.box.center().y();
                const int alteration = glyph.code == Engraving::Sharp  ? 1
                                       : glyph.code == Engraving::Flat ? -1
                                                                       : 0;
                // The rank stays 0 for now, because it depends on all the signs of the column.
                // `lefts` grows in step with `signs`, so one index serves both when the ranks are
                // filled in.
                drawn.signs << std::tuple{qRound(2 * (bottom - y)), alteration, 0};
                lefts << glyph.box.left();
            }
        }
        const QList<int> rank = ranks(lefts);
        for (qsizetype i = 0; i < drawn.signs.size(); ++i)
            std::get<2>(drawn.signs[i]) = rank.at(i);
        for (const Row &row : c.rows) {
            if (row.column != column)
                continue;
            if (row.kind == QLatin1String("head"))
                printed.heads << std::pair{row.position, row.rank};
            else if (row.kind == QLatin1String("sign"))
                printed.signs << std::tuple{row.position, row.alteration, row.rank};
        }
        // The engraver's glyph order need not be the table's, so both sides are sorted. Equality
        // then also catches a missing or extra head or sign.
        std::sort(drawn.heads.begin(), drawn.heads.end());
        std::sort(printed.heads.begin(), printed.heads.end());
        std::sort(drawn.signs.begin(), drawn.signs.end());
        std::sort(printed.signs.begin(), printed.signs.end());
        const QByteArray where = QByteArray("column ") + QByteArray::number(column);
        QVERIFY2(drawn.heads == printed.heads, where.constData());
        QVERIFY2(drawn.signs == printed.signs, where.constData());
    }
}

void TestEngraverPositions::equalNotesStandAsLilyPondSpacesThem()
{
    // LilyPond's distance between equal notes in a line left its natural width.
    QList<qreal> advances;
    for (const Row &row : m_cases.value(QStringLiteral("eight equal notes")).rows) {
        if (row.kind == QLatin1String("advance"))
            advances << row.x;
    }
    // Eight notes have seven distances between them. A case missing from the table gives none and
    // fails here, before the list is indexed.
    QCOMPARE(advances.size(), 7);
    std::sort(advances.begin(), advances.end());
    // Index 3 of seven sorted values is the median, so one unusually wide or narrow distance does
    // not sway the comparison.
    QVERIFY2(qAbs(Engraving::LeastAdvance - advances.at(3)) < 0.1,
             qPrintable(QString::number(advances.at(3))));

    Engraving::System system;
    // Eight white keys from C to C, engraved without a requested width, must stand exactly the
    // least advance apart.
    for (const int midi : {60, 62, 64, 65, 67, 69, 71, 72})
        system.columns << Engraving::Column{{Engraving::Note{midi}}, -1};
    const Engraving::Engraved engraved = Engraving::engrave(system);
    for (qsizetype i = 1; i < engraved.columnX.size(); ++i)
        QCOMPARE(engraved.columnX.at(i) - engraved.columnX.at(i - 1), Engraving::LeastAdvance);
}

QTEST_MAIN(TestEngraverPositions)
#include "tst_engraverpositions.moc"
