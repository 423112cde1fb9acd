// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>

/// Where the practice window first appears, and in what shape: clear of the main window's
/// piano keyboard, so that every key the drill asks stays in reach and in sight, on the screen
/// that holds the main window. Pure.
namespace PracticePlacement {

/// The outer sizes the window can take in one arrangement: the least it needs, and what it
/// would like.
struct Sizes
{
    QSize least;
    QSize preferred;
    /// The least height at a width from least's up, where texts that wrap let a wider window
    /// be lower than `least`. Unset: least's height at every width.
    std::function<int(int width)> leastHeightAt = {};

    /// The size to take in `room`: as wide as it would like and the room allows, then as high;
    /// never below the least at that width. May not fit the room.
    QSize sizeIn(QSize room) const;
};

struct Place
{
    QRect frame;                                  ///< the window's outer frame
    Qt::Orientation arrangement = Qt::Horizontal; ///< side by side, or one part above the other
    bool clear = true; ///< false: no place on the screen left the keys clear
};

/// The place for a window that can be `wide` (side by side) or `tall` (one part above the
/// other), given the main window's frame, the keyboard's area (both in screen coordinates) and
/// the screen's available area. Every place on the screen beside, above or below the main window,
/// and then beside, above or below its keyboard, is tried, each in both arrangements, as large
/// as the window would like and the place allows (`Sizes::sizeIn`); the best is one clear of the
/// whole main window, then one where the window gets its preferred size, then the largest. Where
/// no place leaves the keyboard clear, the window covers as little of it as it can.
Place place(const Sizes &wide, const Sizes &tall, const QRect &owner, const QRect &keyboard,
            const QRect &screen);

/// A window's `frame` grown towards `wanted` where `screen` leaves it room, and never onto
/// `keyboard` where it was clear of it: its top left kept, or moved up or left as little as the
/// screen (or the keys) ask. A window already over the keys may grow over them. It never
/// shrinks.
QRect grown(const QRect &frame, QSize wanted, const QRect &keyboard, const QRect &screen);

} // namespace PracticePlacement
