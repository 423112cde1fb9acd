// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help's pictures of the staves with the staff's own painter and its own table of
// octave signs, so that the help shows exactly what the program draws:
//   draw_staves FOLDER [LANGUAGE TRANSLATIONS]
// writes FOLDER/staves.png, FOLDER/octavesigns.png and FOLDER/path.png (the practice path's first
// levels), in English, or in LANGUAGE ("de", …)
// with its words from the .qm files in TRANSLATIONS and its learners' names of the notes.
// Both are drawn at twice the size the help shows them, so that they stay sharp at 2x.
#include "music/pitch/notenames.h"
#include "music/pitch/pitch.h"
#include "music/staff/octavesigns.h"
#include "music/staff/staffgeometry.h"
#include "music/staff/stafflayout.h"
#include "music/staff/staffpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <optional>

using StaffLayout::Clef;

namespace {

class Words
{
    Q_DECLARE_TR_FUNCTIONS(HelpPictures)
};

// How the notes are named in the pictures: as the help's readers learn them.
NoteNames::Naming naming;

constexpr qreal Scale = 2;
// One staff as the help shows it: narrower than the main window's, as tall for its notes.
constexpr QSizeF PanelSize(160, 200);
constexpr qreal RowMargin = 10;
constexpr qreal CaptionHeight = 34;
constexpr qreal TitleHeight = 26;
constexpr qreal Gap = 8;

struct Panel
{
    Clef clef;
    int midi;
    QString caption;
    QString detail;
};

QPalette paper()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

QFont sans(qreal pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

// A white key's name as the staves' captions give it: "C4", "Do3".
QString keyName(int midi)
{
    return NoteNames::writtenWithOctave(midi, NoteNames::Accidental::Natural, naming);
}

QString clefName(Clef clef)
{
    return clef == Clef::Treble ? Words::tr("treble") : Words::tr("bass");
}

// The staves of one row side by side, as tall as the staff's drawing needs.
QImage staffRow(const QList<Panel> &panels, qsizetype columns)
{
    QImage row((QSizeF(columns * PanelSize.width(), PanelSize.height()) * Scale).toSize(),
               QImage::Format_RGB32);
    row.setDevicePixelRatio(Scale);
    row.fill(Qt::white);
    QPainter painter(&row);
    StaffPainter staff;
    const StaffGeometry geometry(PanelSize, Scale);
    for (qsizetype i = 0; i < panels.size(); ++i) {
        painter.save();
        painter.translate(i * PanelSize.width(), 0);
        staff.paint(painter, geometry, paper(), panels[i].clef, panels[i].midi);
        painter.restore();
    }
    painter.end();

    // A staff keeps room for notes far above and below it; a row needs only what it shows.
    int first = row.height(), last = -1;
    for (int y = 0; y < row.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(row.constScanLine(y));
        if (std::any_of(line, line + row.width(), [](QRgb pixel) { return qGray(pixel) < 250; })) {
            first = std::min(first, y);
            last = y;
        }
    }
    const int margin = qRound(RowMargin * Scale);
    first = std::max(0, first - margin);
    last = std::min(row.height() - 1, last + margin);
    QImage cropped = row.copy(0, first, row.width(), std::max(1, last - first + 1));
    cropped.setDevicePixelRatio(Scale);
    return cropped;
}

// Rows of staves, each row under its title, each staff over its caption.
QImage draw(const QList<std::pair<QString, QList<Panel>>> &rows)
{
    qsizetype columns = 0;
    for (const auto &row : rows)
        columns = std::max(columns, row.second.size());
    QList<QImage> staves;
    qreal height = 0;
    for (const auto &row : rows) {
        staves << staffRow(row.second, columns);
        height +=
            TitleHeight + staves.last().deviceIndependentSize().height() + CaptionHeight + Gap;
    }
    const qreal width = columns * PanelSize.width();
    QImage image((QSizeF(width, height) * Scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setPen(Qt::black);
    qreal top = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        painter.setFont(sans(15, true));
        painter.drawText(QRectF(6, top, width - 12, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         rows[r].first);
        top += TitleHeight;
        painter.drawImage(QPointF(0, top), staves[r]);
        top += staves[r].deviceIndependentSize().height();
        for (qsizetype i = 0; i < rows[r].second.size(); ++i) {
            const QRectF caption(i * PanelSize.width(), top, PanelSize.width(), CaptionHeight);
            painter.setFont(sans(13, true));
            painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, rows[r].second[i].caption);
            painter.setFont(sans(12));
            painter.drawText(caption, Qt::AlignHCenter | Qt::AlignBottom, rows[r].second[i].detail);
        }
        top += CaptionHeight + Gap;
    }
    return image;
}

Panel note(Clef clef, int midi)
{
    return {clef, midi, keyName(midi), QStringLiteral("MIDI %1").arg(midi)};
}

QList<std::pair<QString, QList<Panel>>> staves()
{
    return {
        {Words::tr("Treble staff: middle C on one ledger line below"),
         {note(Clef::Treble, 60), note(Clef::Treble, 64), note(Clef::Treble, 67),
          note(Clef::Treble, 72), note(Clef::Treble, 77)}},
        {Words::tr("Bass staff: middle C on one ledger line above"),
         {note(Clef::Bass, 60), note(Clef::Bass, 57), note(Clef::Bass, 53), note(Clef::Bass, 48),
          note(Clef::Bass, 43)}},
    };
}

// The practice path's first two levels, as the drill asks them: the landmarks on each staff,
// then the Cs an octave either side.
QList<std::pair<QString, QList<Panel>>> path()
{
    const auto on = [](Clef clef, int midi) {
        return Panel{clef, midi, keyName(midi), clefName(clef)};
    };
    return {
        {Words::tr("Level 1: middle C, the treble's G and the bass's F"),
         {on(Clef::Treble, 60), on(Clef::Treble, 67), on(Clef::Bass, 60), on(Clef::Bass, 53)}},
        {Words::tr("Level 2: the Cs an octave either side"),
         {on(Clef::Treble, 72), on(Clef::Bass, 48)}},
    };
}

QString sounds(const OctaveSigns::Sign &sign)
{
    switch (sign.octaves * (sign.above ? 1 : -1)) {
    case 1:
        return Words::tr("sounds an octave higher");
    case -1:
        return Words::tr("sounds an octave lower");
    case 2:
        return Words::tr("sounds two octaves higher");
    case -2:
        return Words::tr("sounds two octaves lower");
    case 3:
        return Words::tr("sounds three octaves higher");
    case -3:
        return Words::tr("sounds three octaves lower");
    }
    return {};
}

// The piano key that shows a sign best: on the staff whose side the sign is on if any key
// there needs it, else on the other; a C where one does; the one nearest the staff.
std::optional<Panel> example(const OctaveSigns::Sign &sign)
{
    const Clef natural = sign.above ? Clef::Treble : Clef::Bass;
    const Clef other = sign.above ? Clef::Bass : Clef::Treble;
    for (const Clef clef : {natural, other}) {
        std::optional<int> best;
        for (int midi = 21; midi <= 108; ++midi) {
            if (Pitch::isBlack(midi) || StaffLayout::place(midi, clef).ottava != sign.ottava)
                continue;
            const auto rank = [&](int candidate) {
                // C first, then nearer the staff: lower for a sign above, higher below.
                return std::pair(Pitch::pitchClass(candidate) != 0,
                                 sign.above ? candidate : -candidate);
            };
            if (!best || rank(midi) < rank(*best))
                best = midi;
        }
        if (best) {
            return Panel{clef, *best,
                         Words::tr("%1: %2, %3")
                             .arg(QLatin1String(sign.text), keyName(*best), clefName(clef)),
                         sounds(sign)};
        }
    }
    return std::nullopt;
}

QList<std::pair<QString, QList<Panel>>> octaveSigns(bool &everySign)
{
    QList<Panel> above, below;
    everySign = true;
    for (const OctaveSigns::Sign &sign : OctaveSigns::All) {
        const std::optional<Panel> panel = example(sign);
        if (!panel) {
            std::fprintf(stderr, "No piano key is written with %s\n", sign.text);
            everySign = false;
            continue;
        }
        (sign.above ? above : below) << *panel;
    }
    return {{Words::tr("Above the staff: the note sounds higher than written"), above},
            {Words::tr("Below the staff: the note sounds lower than written"), below}};
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawn without a display, at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: draw_staves FOLDER [LANGUAGE TRANSLATIONS]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTranslator words;
    if (argc == 4) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        if (!words.load(QStringLiteral("solvario_") + language, QString::fromLocal8Bit(argv[3])) ||
            !QCoreApplication::installTranslator(&words)) {
            std::fprintf(stderr, "draw_staves: no translation into %s in %s\n", argv[2], argv[3]);
            return 1;
        }
        naming.system = NoteNames::forLanguages({language});
    }
    bool everySign = false;
    const QList<std::pair<QString, QList<Panel>>> signs = octaveSigns(everySign);
    if (!everySign || !draw(staves()).save(folder.filePath(QStringLiteral("staves.png"))) ||
        !draw(signs).save(folder.filePath(QStringLiteral("octavesigns.png"))) ||
        !draw(path()).save(folder.filePath(QStringLiteral("path.png")))) {
        std::fprintf(stderr, "draw_staves: could not draw the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
