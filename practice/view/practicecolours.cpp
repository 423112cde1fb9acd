// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicecolours.h"

#include "music/keyboard/contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

bool PracticeColours::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor PracticeColours::right(const QPalette &palette)
{
    return isDark(palette) ? QColor(0x5c, 0xd0, 0x78) : QColor(0x1b, 0x7f, 0x36);
}

QColor PracticeColours::wrong(const QPalette &palette)
{
    return isDark(palette) ? QColor(0xff, 0x7b, 0x72) : QColor(0xc2, 0x1f, 0x1f);
}

QColor PracticeColours::hint()
{
    return QColor(0x3f, 0xb0, 0x5a);
}

QColor PracticeColours::scale(double t, const QPalette &palette)
{
    t = std::clamp(t, 0.0, 1.0);
    // Hue from red (0) to green (120), as light as it can be on a dark window and as deep as
    // it must be on a light one to stand out from it: yellows and greens need more than reds.
    const QColor window = palette.color(QPalette::Window);
    const bool dark = isDark(palette);
    double lightness = 0.5;
    QColor colour = QColor::fromHslF(t / 3.0, 0.8, lightness);
    while (Contrast::ratio(colour, window) < 3.5 && lightness > 0.05 && lightness < 0.95) {
        lightness += dark ? 0.02 : -0.02;
        colour = QColor::fromHslF(t / 3.0, 0.8, lightness);
    }
    return colour;
}

QColor PracticeColours::none(const QPalette &palette)
{
    return mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.65);
}
