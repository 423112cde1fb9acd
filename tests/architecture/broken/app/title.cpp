// SPDX-License-Identifier: GPL-3.0-or-later
// The title written again.
const char *title = "Solvario";
// "Solvario" in a comment is only a comment.
