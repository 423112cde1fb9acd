// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the keyboard widget tests share: a keyboard of a convenient size, points on its keys,
// input that QTest does not send the way a real mouse does, and a log of what was played.

#include "music/keyboard/keyboardcontrol.h"

#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>

// The widget drawn at a device pixel ratio, on magenta, so that a pixel left unpainted shows.
inline QImage render(QWidget &widget, qreal dpr)
{
    QImage image(widget.size() * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// How a mark drawn on the keys changed the picture: how many device pixels, by how much grey
// on average, and where it first changed one outside `area` (in device pixels), as "x,y", if
// it did.
struct MarkChange
{
    int changed = 0;
    int meanGreyChange = 0;
    QString outside;
};

inline MarkChange markChange(const QImage &before, const QImage &after, const QRect &area)
{
    MarkChange mark;
    int grey = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            if (a == b)
                continue;
            if (!area.contains(x, y) && mark.outside.isEmpty())
                mark.outside = QStringLiteral("%1,%2").arg(x).arg(y);
            ++mark.changed;
            grey += qAbs(qGray(a) - qGray(b));
        }
    }
    mark.meanGreyChange = mark.changed ? grey / mark.changed : 0;
    return mark;
}

// 20 px per white key, so every key edge is a whole pixel.
inline const QSize TestSize(1040, 100);

// A point that hits only this key: the middle of a black key, the front of a white key.
inline QPoint pointOn(int note)
{
    const QRectF key = PianoLayout(TestSize).keyRect(note);
    return QPoint(int(key.center().x()), PianoLayout::isBlack(note) ? 30 : 90);
}

// A point near the top of the key, where a white key is narrowed by its black neighbours.
inline QPoint topOf(int note)
{
    return QPoint(pointOn(note).x(), 20);
}

// A move with the left button held. QTest::mouseMove sends no buttons on the offscreen
// platform, so the drag is sent by hand.
inline void dragTo(QWidget &widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

inline void sendKey(QWidget &widget, QEvent::Type type, int key, bool autoRepeat = false,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&widget, &event);
}

// Every note that started or ended, in the order they came, as "+60" and "-60".
class NoteLog : public QObject
{
public:
    explicit NoteLog(KeyboardControl &keyboard)
    {
        connect(&keyboard, &KeyboardControl::notePlayed, this, [this](Note note) {
            events.append((note.kind == Note::On ? QStringLiteral("+%1") : QStringLiteral("-%1"))
                              .arg(note.number));
        });
    }

    // Whether every note that went on went off again, and nothing went off that was not on.
    bool balanced() const
    {
        QHash<QString, int> sounding;
        for (const QString &event : events) {
            int &count = sounding[event.mid(1)];
            count += event.startsWith(u'+') ? 1 : -1;
            if (count < 0)
                return false;
        }
        return std::all_of(sounding.cbegin(), sounding.cend(), [](int n) { return n == 0; });
    }

    QStringList events;
};

// A window with the keyboard at the test size, and a line edit to take the focus away.
struct PlayingWindow
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    KeyboardControl *keyboard = new KeyboardControl(window.get());
    QLineEdit *other = new QLineEdit(window.get());

    // Shows the window with the keyboard focused; false if the platform would not.
    bool open()
    {
        window->resize(TestSize + QSize(0, 40));
        keyboard->setGeometry(QRect(QPoint(0, 0), TestSize));
        other->move(0, TestSize.height() + 10);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        keyboard->setFocus();
        return keyboard->hasFocus();
    }
};
