// SPDX-License-Identifier: GPL-3.0-or-later
// A version written again.
constexpr int Major = 2;
const char *version = "2.1.0";
