#include "music/staff/staffcontrol.h"

#include "music/staff/staffgeometry.h"
#include "runtime/forms/dispatchids.h"
#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/variantconvert.h"

#include <QPainter>
#include <QtMath>

using StaffLayout::Clef;

namespace {

const QString TrebleText = QStringLiteral("TREBLE");
const QString BassText = QStringLiteral("BASS");
// Staff spaces in pixels: a comfortable one to read, and the least that still reads.
constexpr int PreferredSpace = 12;
constexpr int MinimumSpace = 4;

QSize sizeForSpace(int space)
{
    return {StaffGeometry::WidthSpaces * space, qCeil(2 * StaffGeometry::ReachSpaces * space)};
}

} // namespace

StaffControl::StaffControl(QWidget *parent) : QWidget(parent)
{
    // The painter covers every pixel with the palette's window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    StaffGlyphs::fontFamily(); // registers the music font before the first paint
    updateAccessibleText();
}

void StaffControl::setClef(Clef clef)
{
    if (clef == m_clef)
        return;
    m_clef = clef;
    changed();
}

QString StaffControl::clefText() const
{
    return m_clef == Clef::Treble ? TrebleText : BassText;
}

void StaffControl::setClef(const QString &text)
{
    if (text.compare(TrebleText, Qt::CaseInsensitive) == 0)
        setClef(Clef::Treble);
    else if (text.compare(BassText, Qt::CaseInsensitive) == 0)
        setClef(Clef::Bass);
    else
        throw RuntimeError::standard(RuntimeError::InvalidPropertyValue);
}

void StaffControl::showNote(qint16 note)
{
    // The main window shows the current note ten times a second; an unchanged note must
    // cost nothing.
    if (m_note == note)
        return;
    m_note = note;
    changed();
}

QVariant StaffControl::dispatch(qint32 dispid, Call call, const QVariantList &args)
{
    switch (dispid) {
    case DispatchId::Clef:
        return dispatchClef(call, args);
    case DispatchId::ShowNote:
        return dispatchShowNote(call, args);
    default:
        throw RuntimeError::standard(RuntimeError::NotSupported);
    }
}

QVariant StaffControl::dispatchClef(Call call, const QVariantList &args)
{
    if (call == Call::PropertyGet) {
        if (!args.isEmpty())
            throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
        return clefText();
    }
    if (call != Call::PropertyPut)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (args.size() != 1)
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
    if (args.first().typeId() != QMetaType::QString)
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    setClef(args.first().toString());
    return {};
}

QVariant StaffControl::dispatchShowNote(Call call, const QVariantList &args)
{
    if (call != Call::Method)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (args.size() != 1)
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
    showNote(VariantConvert::toInteger(VariantConvert::toLong(args.first())));
    return {};
}

QSize StaffControl::sizeHint() const
{
    return sizeForSpace(PreferredSpace);
}

QSize StaffControl::minimumSizeHint() const
{
    return sizeForSpace(MinimumSpace);
}

void StaffControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StaffGeometry geometry(size(), painter.device()->devicePixelRatioF());
    m_painter.paint(painter, geometry, palette(), m_clef,
                    m_note ? std::optional<int>(*m_note) : std::nullopt);
}

void StaffControl::changed()
{
    updateAccessibleText();
    update();
}

void StaffControl::updateAccessibleText()
{
    // Each set raises an accessibility event, so only a text that changed is set.
    const QString name =
        m_clef == Clef::Treble ? QStringLiteral("Treble staff") : QStringLiteral("Bass staff");
    const QString description =
        m_note ? StaffLayout::describe(*m_note, m_clef) : QStringLiteral("No note");
    if (name != accessibleName())
        setAccessibleName(name);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}
