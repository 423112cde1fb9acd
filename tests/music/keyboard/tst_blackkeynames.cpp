// SPDX-License-Identifier: GPL-3.0-or-later
// The black keys' names, where every key is named: in every naming, at 1x and 2x, on the main
// window's keyboard and on a wide one, each name's ink lies on its own key, below the computer
// keys' band, with letters at least as tall as print that reads, and in ink that stands out
// from the key in a light and a dark theme, held down or not. And the arrangement the painter
// takes for a given room: both spellings where they fit, one where they do not, none where no
// name would be legible.
#include "music/keyboard/blackkeynames.h"
#include "music/keyboard/contrast.h"
#include "music/keyboard/keyboardpainter.h"
#include "music/keyboard/pianolayout.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>

class TestBlackKeyNames : public QObject
{
    Q_OBJECT

private slots:
    void nameFitsItsKeyAndReads_data();
    void nameFitsItsKeyAndReads();
    void arrangementFitsTheRoom_data();
    void arrangementFitsTheRoom();
};

namespace {

using NoteNames::System;
using Spellings = BlackKeyNames::Spellings;
using Direction = BlackKeyNames::Direction;

const QSize MainWindow(841, 85);
// The least contrast of the strongest pixel of a name with its key. Thin strokes at 1x never
// reach their ink's full colour, and a held key's highlight limits what any ink can reach, so
// this is the guidelines' figure for large print rather than for small.
constexpr double InkContrast = 3;
// A maximised window on a 1920-pixel screen.
const QSize Wide(1900, 85);

QString systemName(System system)
{
    return QString::fromLatin1(NoteNames::row(system).setting);
}

// The longest run of consecutive true values.
int longestRun(const QList<bool> &marks)
{
    int longest = 0, run = 0;
    for (bool mark : marks) {
        run = mark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// What a name put on a black key: where its ink lies, in device pixels, and how tall its
// letters stand across the line they are written on, counting only pixels that changed by at
// least half of the most any did (the letters' bodies, not their anti-aliased edges).
struct Ink
{
    QRect box;
    int letters = 0;
    double contrast = 1;
};

Ink inkOn(const QImage &plain, const QImage &named, const QRect &area, bool along)
{
    Ink ink;
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = plain.pixel(x, y), b = named.pixel(x, y);
            if (a == b)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            most = std::max(most, qAbs(qGray(a) - qGray(b)));
            ink.contrast = std::max(ink.contrast, Contrast::ratio(QColor(a), QColor(b)));
        }
    }
    if (ink.box.isEmpty())
        return ink;
    QList<bool> rows(ink.box.height()), columns(ink.box.width());
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
        for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
            if (2 * qAbs(qGray(plain.pixel(x, y)) - qGray(named.pixel(x, y))) >= most) {
                rows[y - ink.box.top()] = true;
                columns[x - ink.box.left()] = true;
            }
        }
    }
    // Along the key the letters stand across it; upright, down it.
    ink.letters = along ? longestRun(columns) : longestRun(rows);
    return ink;
}

} // namespace

void TestBlackKeyNames::nameFitsItsKeyAndReads_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<System>("system");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("held"); // a black key held down, or 0
    QTest::addColumn<QString>("family");
    const QString liberation = QStringLiteral("Liberation Sans");
    for (const System system : NoteNames::Systems) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QByteArray name =
                systemName(system).toLatin1() + ", " + QByteArray::number(dpr) + "x";
            QTest::newRow(name + ", main window")
                << MainWindow << dpr << system << false << 0 << liberation;
            QTest::newRow(name + ", wide") << Wide << dpr << system << false << 0 << liberation;
        }
    }
    QTest::newRow("english, 1x, dark theme, C#4 held")
        << MainWindow << 1.0 << System::English << true << 61 << liberation;
    QTest::newRow("russian, 2x, light theme, G#3 held")
        << MainWindow << 2.0 << System::Russian << false << 56 << liberation;
    QTest::newRow("japanese, 1x, dark theme, wide, A#4 held")
        << Wide << 1.0 << System::Japanese << true << 70 << liberation;
    // Where the window's font is missing: a wider face, the same rules.
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::newRow("english, 1x, DejaVu Sans")
        << MainWindow << 1.0 << System::English << false << 0 << dejaVu;
    QTest::newRow("french, 1x, DejaVu Sans")
        << MainWindow << 1.0 << System::French << false << 0 << dejaVu;
    QTest::newRow("russian, 1x, DejaVu Sans")
        << MainWindow << 1.0 << System::Russian << false << 0 << dejaVu;
}

void TestBlackKeyNames::nameFitsItsKeyAndReads()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(System, system);
    QFETCH(bool, dark);
    QFETCH(int, held);
    QFETCH(QString, family);
    QPalette palette;
    if (dark) {
        palette.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    }
    KeyboardLook look;
    look.naming = {system, NoteNames::Octaves::AsTaught};
    look.computerKeys = {48, 76};
    if (held)
        look.pressed.set(held);
    const PianoLayout layout(size);
    std::optional<BlackKeyNames> arranged;
    const auto paint = [&](bool everyKeyNamed) {
        QImage image(size * dpr, QImage::Format_ARGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        look.everyKeyNamed = everyKeyNamed;
        // The names' size follows the keys; only the family is the font's to say.
        KeyboardPainter keys(painter, layout, palette, QFont(family));
        keys.paint(look, QRectF(QPointF(), size));
        arranged = keys.blackKeyNames();
        return image;
    };
    const QImage plain = paint(false);
    const QImage named = paint(true);
    QVERIFY(arranged);
    const bool along = arranged->direction() == BlackKeyNames::Direction::Along;

    // Below the band along the top that marks the computer's keys.
    const int band = qCeil(size.height() * 0.045 * dpr);
    QStringList faults;
    for (int note = PianoLayout::FirstNote; note <= PianoLayout::LastNote; ++note) {
        if (!PianoLayout::isBlack(note))
            continue;
        const QRectF rect = layout.keyRect(note);
        const QRect key(qRound(rect.left() * dpr), 0,
                        qRound(rect.right() * dpr) - qRound(rect.left() * dpr),
                        qRound(rect.bottom() * dpr));
        // Wherever a name could spill: over the neighbours' tops and the key's shadow.
        const QRect around = key.adjusted(-4 * dpr, 0, 4 * dpr, 4 * dpr) & named.rect();
        const Ink ink = inkOn(plain, named, around, along);
        // Letters are counted in whole pixels of their bodies: one fewer than their height
        // where their edges fall between pixels.
        const QString fault =
            ink.box.isEmpty()                                ? QStringLiteral("no name")
            : !key.adjusted(0, band, 0, 0).contains(ink.box) ? QStringLiteral("ink beyond the key")
            : ink.letters < BlackKeyNames::MinLetterHeight * dpr - 1
                ? QStringLiteral("letters %1 px tall").arg(ink.letters)
            : ink.contrast < InkContrast ? QStringLiteral("contrast %1").arg(ink.contrast)
                                         : QString();
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: %2").arg(note).arg(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestBlackKeyNames::arrangementFitsTheRoom_data()
{
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<System>("system");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<Spellings>("spellings");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QStringList>("cSharp"); // C#'s lines
    // The main window's black keys: 9.7 px across (nine once snapped at 1x, nine and a half at
    // 2x; the names are the same at both), 42 along.
    const QSizeF main(PianoLayout(MainWindow).blackKeyWidth(), 42);
    QTest::newRow("main window, English")
        << main << 1.0 << System::English << true << Spellings::Both << Direction::Along
        << QStringList{"C#/Db"};
    QTest::newRow("main window, English, 2x")
        << main << 2.0 << System::English << true << Spellings::Both << Direction::Along
        << QStringList{"C#/Db"};
    QTest::newRow("main window, German") << main << 1.0 << System::German << true << Spellings::Both
                                         << Direction::Along << QStringList{"Cis/Des"};
    QTest::newRow("main window, French") << main << 1.0 << System::French << true << Spellings::Both
                                         << Direction::Along << QStringList{"Do#/Réb"};
    QTest::newRow("main window, Japanese")
        << main << 1.0 << System::Japanese << true << Spellings::Both << Direction::Along
        << QStringList{"ド#/レb"};
    // Фа#/Сольb is too long, and До's tail below the line too wide for the key: Реb is not.
    QTest::newRow("main window, Russian")
        << main << 1.0 << System::Russian << true << Spellings::Flats << Direction::Along
        << QStringList{"Реb"};
    QTest::newRow("main window, Russian, 2x")
        << main << 2.0 << System::Russian << true << Spellings::Flats << Direction::Along
        << QStringList{"Реb"};
    QTest::newRow("short keys, English: one spelling")
        << QSizeF(9.7, 20) << 1.0 << System::English << true << Spellings::Sharps
        << Direction::Along << QStringList{"C#"};
    QTest::newRow("wide keys, English: upright, one above the other")
        << QSizeF(21, 42) << 1.0 << System::English << true << Spellings::Both << Direction::Upright
        << QStringList{"C#", "Db"};
    // Соль# is wider than the key, Фа#/Сольb longer: До# has room for its tail.
    QTest::newRow("wide keys, Russian: the sharps along the key")
        << QSizeF(21, 42) << 1.0 << System::Russian << true << Spellings::Sharps << Direction::Along
        << QStringList{"До#"};
    QTest::newRow("keys too narrow for legible print")
        << QSizeF(6, 42) << 1.0 << System::English << false << Spellings::Both << Direction::Along
        << QStringList{};
    QTest::newRow("keys too short for legible print")
        << QSizeF(9.7, 8) << 1.0 << System::English << false << Spellings::Both << Direction::Along
        << QStringList{};
}

void TestBlackKeyNames::arrangementFitsTheRoom()
{
    QFETCH(QSizeF, room);
    QFETCH(qreal, dpr);
    QFETCH(System, system);
    QFETCH(bool, fits);
    QFETCH(Spellings, spellings);
    QFETCH(Direction, direction);
    QFETCH(QStringList, cSharp);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(11);
    const std::optional<BlackKeyNames> names = BlackKeyNames::choose(font, room, system);
    QCOMPARE(names.has_value(), fits);
    if (!names)
        return;
    QCOMPARE(names->spellings(), spellings);
    QCOMPARE(names->direction(), direction);
    QCOMPARE(names->lines(1), cSharp);
    QVERIFY(names->lines(0).isEmpty());

    // Every name's ink within the narrowest key, its edges anywhere on the pixel grid.
    const qreal narrowest = std::floor(room.width() * dpr) / dpr;
    for (const qreal left : {0.0, 1.0 / dpr, 7.0 / dpr}) {
        const QRectF face(left, 0, narrowest, room.height());
        for (int pitchClass : {1, 3, 6, 8, 10}) {
            const QRectF ink = names->inkBox(pitchClass, face, dpr);
            QVERIFY2(face.contains(ink), qPrintable(names->lines(pitchClass).join(u' ')));
        }
    }
}

QTEST_MAIN(TestBlackKeyNames)
#include "tst_blackkeynames.moc"
