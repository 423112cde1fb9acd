// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Makes every Form a window to assistive technology: a frame, or a dialog, named by its
/// caption. Without it a plain top-level widget is announced as a nameless filler. Safe to call
/// more than once.
void installFormAccessibility();
