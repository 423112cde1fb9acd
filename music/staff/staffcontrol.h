#pragma once

#include "music/staff/stafflayout.h"
#include "music/staff/staffpainter.h"
#include "runtime/forms/hostedcontrol.h"

#include <QWidget>
#include <optional>

/// The staff control: five lines, a treble or bass clef and the note last shown, with ledger
/// lines, a sharp for black keys and an octave mark for notes far from the staff. A note the
/// staff cannot write is shown as out of range.
///
/// A window reaches it through HostedControl::dispatch: the DispatchId::Clef property ("TREBLE"
/// or "BASS", any letter case) and the DispatchId::ShowNote method (one argument, the note as a
/// 16-bit integer).
class StaffControl : public QWidget, public HostedControl
{
    Q_OBJECT

public:
    explicit StaffControl(QWidget *parent = nullptr);

    StaffLayout::Clef clef() const { return m_clef; }
    void setClef(StaffLayout::Clef clef);
    /// "TREBLE" or "BASS".
    QString clefText() const;
    /// Sets the clef by its name, in any letter case. Raises RuntimeError InvalidPropertyValue
    /// for any other text.
    void setClef(const QString &text);

    /// Shows a note; any number is accepted, the ones the staff cannot write are shown as out
    /// of range. Showing the note already shown does nothing.
    void showNote(qint16 note);
    /// The note last shown, if any.
    std::optional<qint16> note() const { return m_note; }

    QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariant dispatchClef(Call call, const QVariantList &args);
    QVariant dispatchShowNote(Call call, const QVariantList &args);
    void changed();
    void updateAccessibleText();

    StaffLayout::Clef m_clef = StaffLayout::Clef::Treble;
    std::optional<qint16> m_note;
    StaffPainter m_painter;
};
