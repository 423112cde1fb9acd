// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/staffadapter.h"

#include "controls/dispatchids.h"
#include "music/staff/staffcontrol.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/variantconvert.h"

using StaffLayout::Clef;

namespace {

// Turns dispatch calls into calls on the staff, checking each in a fixed order: the identifier,
// the kind of call, the number of arguments, then the argument itself. The first check that fails
// raises its error, and the staff is changed only after the last has passed. The clef travels as
// text in both directions, while the note is converted to a 16-bit integer.
const QString TrebleText = QStringLiteral("TREBLE");
const QString BassText = QStringLiteral("BASS");

// Letter case is ignored but spaces are not: "treble" is found, " TREBLE" raises
// InvalidPropertyValue.
Clef clefNamed(const QString &text)
{
    if (text.compare(TrebleText, Qt::CaseInsensitive) == 0)
        return Clef::Treble;
    if (text.compare(BassText, Qt::CaseInsensitive) == 0)
        return Clef::Bass;
    throw RuntimeError::standard(RuntimeError::InvalidPropertyValue);
}

} // namespace

StaffAdapter::StaffAdapter(StaffControl *staff) : QObject(staff), m_staff(staff) {}

QVariant StaffAdapter::dispatch(qint32 dispid, Call call, const QVariantList &args)
{
    switch (dispid) {
    case DispatchId::Clef:
        return clef(call, args);
    case DispatchId::ShowNote:
        return showNote(call, args);
    default:
        throw RuntimeError::standard(RuntimeError::NotSupported);
    }
}

QVariant StaffAdapter::clef(Call call, const QVariantList &args)
{
    if (call == Call::PropertyGet) {
        if (!args.isEmpty())
            throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
        // The text read back is in capitals however it was written: a clef set as "bass" reads as
        // "BASS".
        return m_staff->clef() == Clef::Treble ? TrebleText : BassText;
    }
    if (call != Call::PropertyPut)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (args.size() != 1)
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
    // Nothing is converted to text here, so a number or an empty variant is a TypeMismatch and
    // never reaches clefNamed().
    if (args.first().typeId() != QMetaType::QString)
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    m_staff->setClef(clefNamed(args.first().toString()));
    return {};
}

QVariant StaffAdapter::showNote(Call call, const QVariantList &args)
{
    if (call != Call::Method)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (args.size() != 1)
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
    // Converted in two steps, first to the wider integer and then down to 16 bits, so that a
    // number too large for a note, such as 40000, raises an error and is not cut to another note.
    m_staff->showNote(VariantConvert::toInteger(VariantConvert::toLong(args.first())));
    return {};
}
