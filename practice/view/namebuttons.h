// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/question.h"

#include <QHash>
#include <QWidget>

class QKeyEvent;
class QPushButton;

/// A name as a learner of the naming system writes it: "F#", "Fis", "Fa#", "E#", "Eis".
QString writtenName(const NoteName &name, NoteNames::System system);

/// The buttons a note is named with: one for each letter, named in the naming system in use,
/// and a sharp and a flat to give before the letter, where the notes asked have them. The
/// computer keys name notes too: each name's letter (its first, or the next one free: Sol S,
/// Si I), the digits 1 to 7 from C, # or + for the sharp and - for the flat; in German, B is
/// B flat and H is B.
class NameButtons : public QWidget
{
    Q_OBJECT

public:
    explicit NameButtons(QWidget *parent = nullptr);

    void setNaming(const NoteNames::Naming &naming);
    /// Whether the sharp and the flat are offered.
    void setAccidentals(bool offered);
    /// The computer key that names each letter, C first.
    const QList<QChar> &keys() const { return m_keys; }
    /// Whether a key event is one of the keys that name notes or choose a sign.
    bool takes(const QKeyEvent *event) const;
    /// A key pressed: true if it is one of them (the event is then accepted); it names a note
    /// or chooses a sign, unless it repeats.
    bool type(QKeyEvent *event);
    void setVisible(bool visible) override;

signals:
    /// A note was named; `typed` when by the computer keys.
    void named(const NoteName &name, bool typed);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitWhenShown();
    void fitButtons();
    // A key that chooses a sign, or names a note.
    struct Typed
    {
        QPushButton *sign;
        NoteName name;
    };
    std::optional<Typed> typed(const QKeyEvent *event) const;
    void name(int letter, bool typed, std::optional<Question::Accidental> sign = {});
    void choose(QPushButton *sign);

    NoteNames::System m_system = NoteNames::System::English;
    QList<QPushButton *> m_letters;
    QList<QChar> m_keys;
    QHash<QChar, NoteName> m_ownNames; // keys that type a name of its own: German B
    QPushButton *m_sharp;
    QPushButton *m_flat;
    bool m_wanted = false; // shown, or to be shown with the window
    bool m_fitted = false;
};
