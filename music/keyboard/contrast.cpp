// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB transfer curve for one channel from 0 to 1, because luminance can only be summed
// from linear light. Near black the curve is a straight line, elsewhere a power.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// At t = 0 this is `a`, at t = 1 it is `b`. The result is opaque, as alpha is not carried over.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double Contrast::ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a), second = luminance(b);
    // The 0.05 keeps the divisor above zero on black: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Contrast::legibleInk(const QColor &background, const QColor &dark, const QColor &light,
                            double softening, double minimum)
{
    QColor ink = ratio(dark, background) >= ratio(light, background) ? dark : light;
    if (ratio(ink, background) < minimum) {
        // One of black and white reaches 4.58 on any colour.
        const QColor black(Qt::black), white(Qt::white);
        return ratio(black, background) >= ratio(white, background) ? black : white;
    }
    // Soften in small steps while the text still reads.
    constexpr int Steps = 10;
    // Runs from the most softened to the least, so the first that passes is the softest allowed.
    // With `softening` 0.5 it tries 0.5, 0.45 and so on down to 0.05.
    for (int step = Steps; step > 0; --step) {
        const QColor softened = mix(ink, background, softening * step / Steps);
        if (ratio(softened, background) >= minimum)
            return softened;
    }
    return ink;
}
