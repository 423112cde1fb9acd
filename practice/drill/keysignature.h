// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QList>

/// A key signature: the sharps (above zero) or flats (below zero) written after each clef.
/// Up to five of either, so that every note it alters is a black key, the only keys the
/// staves write with a sharp or a flat.
namespace KeySignature {

inline constexpr int Most = 5;

/// The letters it alters (C = 0 … B = 6), in the order they are written.
QList<int> letters(int signature);
/// The sign it gives notes written on `letter`.
Question::Accidental signOf(int letter, int signature);
/// Whether a note, as written, needs no sign of its own in the key: its letter takes its sign
/// from the signature, and it is written with that sign.
bool covers(const Question &question, int signature);
/// The note read in the key: the same letter on the same line or space, with the sign the
/// signature gives it.
Question inKey(const Question &question, int signature);
/// The notes asked in the key, from the notes chosen: each line and space as the signature
/// gives it, and, where `againstTheKey` (the choices include accidentals), each chosen note
/// that reads otherwise with the sign it is written with: F natural in G major (the white key
/// F, written with a natural), G sharp, A flat. The spellings of one place in the key are one.
QList<Question> asked(const QList<Question> &chosen, int signature, bool againstTheKey);
/// Where each sign goes on a staff, in the order written, as positions (half spaces above the
/// bottom line), as printed music places them.
QList<int> positions(StaffLayout::Clef clef, int signature);

} // namespace KeySignature
