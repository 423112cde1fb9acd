// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/drillsession.h"
#include "tests/support/fakeanswerlog.h"

#include <QObject>
#include <QTest>
#include <memory>

using Accidental = Question::Accidental;
using StaffLayout::Clef;
using Notes = PracticeChoices::Notes;
using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;

Q_DECLARE_METATYPE(PracticeChoices)
Q_DECLARE_METATYPE(Round::Outcome)

/// A drill session on a log that only writes down what it is told, with the notes it asked and
/// the rounds it finished counted; and the choices the tests of its rules start it with.
class DrillSessionFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        m_log.given.clear();
        m_log.calls.clear();
        m_session.reset();
        m_asked.clear();
        m_finished = 0;
    }

protected:
    static PracticeChoices range(Staves staves, int ledgerLines, Accidentals accidentals,
                                 int length)
    {
        PracticeChoices c;
        c.notes = Notes::Range;
        c.staves = staves;
        c.ledgerLines = ledgerLines;
        c.accidentals = accidentals;
        c.roundLength = length;
        return c;
    }
    static PracticeChoices picked(const QList<int> &treble, int length)
    {
        PracticeChoices c;
        c.notes = Notes::Picked;
        c.trebleKeys = treble;
        c.roundLength = length;
        return c;
    }
    static PracticeChoices path(int level, int length = 10)
    {
        PracticeChoices c;
        c.notes = Notes::Path;
        c.level = level;
        c.roundLength = length;
        return c;
    }
    // One key picked on the treble staff, asked by its name.
    static PracticeChoices named(int key, Accidentals accidentals = Accidentals::None,
                                 int signature = 0)
    {
        PracticeChoices c = picked({key}, 10);
        c.accidentals = accidentals;
        c.keySignature = signature;
        c.mode = PracticeChoices::Mode::NameTheNote;
        return c;
    }
    // The treble staff's eleven white keys without ledger lines, ten notes a round.
    static const PracticeChoices TrebleOnly;

    std::unique_ptr<DrillSession> start(const PracticeChoices &choices, quint32 seed = 3)
    {
        auto session = std::make_unique<DrillSession>(m_log, choices, seed, 0);
        connect(session.get(), &DrillSession::asked, this,
                [this](const Question &question) { m_asked << question; });
        connect(session.get(), &DrillSession::finished, this, [this] { ++m_finished; });
        session->newRound();
        return session;
    }
    // Plays the note asked and waits for the next one (or the round's end); returns it.
    Question answerRight(Answer::Input input = Answer::Input::Unknown)
    {
        const qsizetype before = m_asked.size();
        const int finished = m_finished;
        const Question note = waiting();
        m_session->notePlayed(note.midi, input);
        // The next note, or the round's end, comes from the event loop; the callers count them.
        if (!QTest::qWaitFor([&] { return m_asked.size() > before || m_finished > finished; }))
            qWarning("nothing came after %s", qPrintable(note.name()));
        return note;
    }
    void playRound()
    {
        const int finished = m_finished;
        while (m_finished == finished && m_session->round().waiting())
            answerRight();
    }
    Question waiting() const { return m_session->round().waiting().value_or(Question{-1}); }

    FakeAnswerLog m_log;
    std::unique_ptr<DrillSession> m_session;
    QList<Question> m_asked;
    int m_finished = 0;
};

inline const PracticeChoices DrillSessionFixture::TrebleOnly =
    DrillSessionFixture::range(Staves::Treble, 0, Accidentals::None, 10);
