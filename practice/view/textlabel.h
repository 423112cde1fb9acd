// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

/// A label of the drill's own words: plain text that wraps, described for a screen reader.
QLabel *textLabel(const QString &description, QWidget *parent);
