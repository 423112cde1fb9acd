#pragma once

#include "music/staff/stafflayout.h"

#include <QString>

class StaffControl;

/// How the main window's staves write black keys: one choice for every staff, made from any
/// staff's context menu ("Write black keys as sharps / as flats") and remembered per user
/// (section "Staff", key "black_keys"). Sharps until the user chooses otherwise.
namespace StaffSpelling {

/// The stored text read: "flats" means flats; anything else, nothing included, sharps.
StaffLayout::Spelling fromText(const QString &text);
QString toText(StaffLayout::Spelling spelling);

/// Gives the staff the context menu and the spelling chosen so far; a later choice on any
/// staff reaches it too.
void attach(StaffControl *staff);

/// Forgets the choice read from the store, so that the next staff reads it again (for tests).
void forget();

} // namespace StaffSpelling
