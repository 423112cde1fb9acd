// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <cmath>

/// Twips: 1/1440 inch, 15 to a logical (96 dpi) pixel.
namespace Twips {
constexpr double PerPixel = 15.0;

constexpr double fromPixels(double pixels)
{
    return pixels * PerPixel;
}
inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}
inline QRect toPixels(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
} // namespace Twips
