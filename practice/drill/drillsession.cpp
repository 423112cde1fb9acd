// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/drillsession.h"

#include "music/pitch/pitch.h"
#include "practice/drill/chords.h"
#include "practice/drill/intervals.h"
#include "practice/drill/noteorder.h"
#include "practice/drill/path.h"

#include <algorithm>

DrillSession::DrillSession(AnswerLog &log, const PracticeChoices &choices, quint32 seed,
                           int nextNoteMs, QObject *parent)
    : QObject(parent), m_log(log), m_choices(choices), m_reached(choices.level),
      m_pool(choices.questions()), m_seed(seed), m_leitner(seed), m_shuffle(seed ^ 0x5f3759dfu),
      m_round(choices.roundLength)
{
    fillBoxes();
    m_next.setSingleShot(true);
    m_next.setInterval(nextNoteMs);
    connect(&m_next, &QTimer::timeout, this, &DrillSession::askNext);
}

DrillSession::Taken DrillSession::setChoices(const PracticeChoices &choices)
{
    // Compared with the choices that will hold next, so repeating a waiting change counts as no
    // change.
    if (choices == (m_pending ? *m_pending : m_choices))
        return Taken::Unchanged;
    if (m_keysPlayed > 0 && !m_round.finished()) {
        // Back to the choices in play: nothing waits any more.
        const bool back = choices == m_choices;
        m_pending = back ? std::nullopt : std::optional(choices);
        emit choicesChanged();
        return back ? Taken::Unchanged : Taken::NextRound;
    }
    m_pending.reset();
    apply(choices);
    // An unfinished round, with no key played yet, starts again under the new choices; a finished
    // one isn't restarted here.
    if (!m_round.finished())
        newRound();
    return Taken::Now;
}

void DrillSession::setReached(int level)
{
    m_reached = std::clamp(level, 1, Path::Levels);
}

// The first key played, or name given, for each note so far in the mode puts it in its box.
void DrillSession::fillBoxes()
{
    const Answer::Mode mode = m_choices.answerMode();
    m_leitner = Leitner(m_seed);
    for (const Answer &answer : m_log.answers()) {
        if (answer.attempt == 1 && answer.mode == mode)
            m_leitner.record(answer.item(), answer.right, answer.ms);
    }
}

void DrillSession::apply(const PracticeChoices &choices)
{
    // Compared before m_choices is overwritten. The boxes hold answers of one mode only, so
    // another mode refills them.
    const bool otherMode = choices.mode != m_choices.mode;
    m_choices = choices;
    if (otherMode)
        fillBoxes();
    m_pool = choices.questions();
    if (choices.notes == PracticeChoices::Notes::Path)
        m_reached = std::max(m_reached, choices.level);
    emit choicesChanged();
}

Pace DrillSession::pace() const
{
    // From the round's first note asked; nothing before it is.
    const qint64 ms = m_roundMs ? *m_roundMs : m_firstAsked ? m_clock->steady() - *m_firstAsked : 0;
    return {m_round.done(), m_round.right(), ms};
}

void DrillSession::newRound()
{
    // exchange empties m_pending before apply() emits choicesChanged, so listeners find nothing
    // waiting.
    if (m_pending)
        apply(*std::exchange(m_pending, std::nullopt));
    start({});
}

void DrillSession::again()
{
    // Plans the notes of the last round in another order; waiting choices are not applied here.
    start(apartOrder(m_round.asked(), m_previousKey, m_shuffle));
}

void DrillSession::start(QList<Question> notes)
{
    m_next.stop();
    m_planned = std::move(notes);
    m_line.clear();
    m_round = Round(m_planned.isEmpty() ? m_choices.roundLength : int(m_planned.size()));
    m_keysPlayed = 0;
    // Each round its own name, even two begun within a millisecond.
    m_roundStart = std::max(m_clock->now(), m_roundStart + 1);
    m_firstAsked.reset();
    m_noteAsked.reset();
    m_roundMs.reset();
    askNext();
}

void DrillSession::askNext()
{
    if (m_round.finished()) {
        roundOver();
        return;
    }
    if (m_pool.isEmpty() && m_planned.isEmpty())
        return;
    if (++m_lineAt >= m_line.size()) {
        // A new row: as many notes as written at once, and as the round has left.
        const int left = m_round.length() - int(m_round.asked().size());
        m_line.clear();
        // A note heard comes alone.
        const int atOnce = m_choices.hears() ? 1 : std::max(1, m_choices.notesAtOnce);
        for (int i = 0; i < std::min(atOnce, left); ++i)
            m_line << draw();
        m_lineAt = 0;
    }
    const Question next = m_line.at(m_lineAt);
    m_round.ask(next);
    m_gathered.clear();
    // The round's clock starts with its first note; each note's time with its own asking.
    m_noteAsked = m_clock->steady();
    if (!m_firstAsked)
        m_firstAsked = m_noteAsked;
    emit asked(next);
}

// The next note of the round: as planned, or drawn by the boxes, never one key twice running.
Question DrillSession::draw()
{
    // Notes asked plus those already drawn for this row give the place in the plan.
    const qsizetype index = m_round.asked().size() + m_line.size();
    const Question next =
        index < m_planned.size() ? m_planned.at(index) : m_leitner.draw(m_pool, m_previousKey);
    m_previousKey = next.midi;
    return next;
}

void DrillSession::notePlayed(int note, Answer::Input input)
{
    const std::optional<Question> waiting = m_round.waiting();
    if (!waiting || !m_choices.answersByKey() || note < Pitch::PianoLowest ||
        note > Pitch::PianoHighest)
        return;
    if (!waiting->others.isEmpty()) {
        gather(*waiting, note, input);
        return;
    }
    judge(note, Question::Accidental::Natural, note == waiting->midi, input);
}

// A key towards a question of several notes: the mouse's build the answer to hand in; others
// are judged at once.
void DrillSession::gather(const Question &waiting, int note, Answer::Input input)
{
    const QList<WrittenNote> notes = waiting.notes();
    const bool melodic = std::any_of(notes.cbegin(), notes.cend(), [&](const WrittenNote &n) {
        return n.place != waiting.place;
    });
    if (input == Answer::Input::Mouse) {
        m_gathered << note;
        emit gatheredChanged();
        return;
    }
    // A key held again while the others come is no new key.
    if (!melodic && m_gathered.contains(note))
        return;
    const bool asked = melodic
                           ? notes.at(m_gathered.size()).midi == note
                           : std::any_of(notes.cbegin(), notes.cend(),
                                         [note](const WrittenNote &n) { return n.midi == note; });
    m_gathered << note;
    if (!asked)
        judgeGathered(false, input);
    else if (m_gathered.size() == notes.size())
        judgeGathered(true, input);
    else
        emit gatheredChanged();
}

void DrillSession::handIn(Answer::Input input)
{
    const std::optional<Question> waiting = m_round.waiting();
    if (!waiting || waiting->others.isEmpty() || !m_choices.answersByKey() || m_gathered.isEmpty())
        return;
    // The keys asked, each once, and in order where they are played in turn.
    const QList<WrittenNote> notes = waiting->notes();
    QList<int> asked;
    bool melodic = false;
    for (const WrittenNote &note : notes) {
        asked << note.midi;
        melodic = melodic || note.place != waiting->place;
    }
    QList<int> given = m_gathered;
    if (!melodic) {
        std::sort(asked.begin(), asked.end());
        std::sort(given.begin(), given.end());
        given.erase(std::unique(given.begin(), given.end()), given.end());
    }
    judgeGathered(given == asked, input);
}

void DrillSession::judgeGathered(bool right, Answer::Input input)
{
    const QList<int> keys = std::exchange(m_gathered, {});
    emit gatheredChanged();
    judge(keys.first(), Question::Accidental::Natural, right, input, keys.mid(1));
}

void DrillSession::intervalNamed(int semitones, Answer::Input input)
{
    const std::optional<Question> waiting = m_round.waiting();
    const std::optional<Intervals::Kind> kind =
        waiting ? Intervals::kindOf(*waiting) : std::nullopt;
    if (!kind || m_choices.answersByKey())
        return;
    // Kept as the key the name gives above or below the first note.
    judge(waiting->midi + (kind->down ? -semitones : semitones), Question::Accidental::Natural,
          semitones == kind->semitones, input);
}

void DrillSession::noteNamed(const NoteName &name, Answer::Input input)
{
    const std::optional<Question> waiting = m_round.waiting();
    if (!waiting || m_choices.answersByKey() || !waiting->others.isEmpty())
        return;
    judge(name.keyNear(*waiting), name.accidental, name == NoteName::of(*waiting), input);
}

void DrillSession::notAnsweringYet()
{
    if (m_keysPlayed > 0 || !m_noteAsked || m_round.finished())
        return;
    m_noteAsked = m_clock->steady();
    m_firstAsked = m_noteAsked;
}

void DrillSession::chordNamed(Harmony::Quality quality, int inversion, Answer::Input input)
{
    const std::optional<Question> waiting = m_round.waiting();
    const std::optional<Chords::Kind> kind = waiting ? Chords::kindOf(*waiting) : std::nullopt;
    const QList<int> above = Harmony::semitonesAboveRoot(quality);
    if (!kind || m_choices.answersByKey() || inversion < 0 || inversion >= above.size())
        return;
    // The chord named, in close position on the lowest note asked.
    QList<int> keys;
    for (int k = 1; k < above.size(); ++k) {
        const int tone = int((inversion + k) % above.size());
        keys << waiting->midi + above.at(tone) + (tone < inversion ? 12 : 0) - above.at(inversion);
    }
    judge(waiting->midi, Question::Accidental::Natural, *kind == Chords::Kind{quality, inversion},
          input, keys);
}

void DrillSession::judge(int played, Question::Accidental sign, bool right, Answer::Input input,
                         const QList<int> &otherKeys)
{
    const Question waiting = *m_round.waiting();
    const qint64 ms = m_clock->steady() - m_noteAsked.value_or(m_clock->steady());
    int attempt = 1;
    const Round::Outcome outcome = m_round.judge(right, ms, &attempt);
    ++m_keysPlayed;

    Answer answer;
    answer.at = m_clock->now();
    answer.asked = waiting;
    answer.played = played;
    answer.sign = sign;
    answer.right = right;
    answer.attempt = attempt;
    answer.ms = ms;
    answer.round = m_roundStart;
    answer.mode = m_choices.answerMode();
    answer.input = input;
    answer.level = m_choices.notes == PracticeChoices::Notes::Path ? m_choices.level : 0;
    answer.keySignature = m_choices.keySignature;
    answer.notesAtOnce = int(m_line.size());
    answer.otherKeys = otherKeys;
    m_log.record(answer);
    if (attempt == 1)
        m_leitner.record(answer.item(), answer.right, ms);

    if (m_round.finished())
        m_roundMs = m_clock->steady() - m_firstAsked.value_or(m_clock->steady());
    // Of several keys, the last is the one that made the answer: a wrong one, said as played.
    emit answered(waiting, otherKeys.isEmpty() ? played : otherKeys.last(), outcome,
                  !m_choices.answersByKey() ? std::optional(sign) : std::nullopt);
    // A note found stays a moment, green, before the next one, or the round's end.
    if (outcome == Round::Outcome::Right || outcome == Round::Outcome::Found)
        m_next.start();
}

// The round's time stops, the path moves on if its level is mastered, and choices made
// meanwhile are the next round's.
void DrillSession::roundOver()
{
    // Kept apart because apply() below changes m_choices. A level below m_reached was passed
    // before and doesn't move the path on again.
    const int level = m_choices.level;
    if (m_choices.notes == PracticeChoices::Notes::Path && level < Path::Levels &&
        level >= m_reached && Path::mastery(level, m_leitner).done()) {
        PracticeChoices next = m_choices;
        next.level = level + 1;
        apply(next);
        // Waiting choices still at the mastered level move up too: mastering 3 turns a waiting 3
        // into 4, or applying them would lead back to 3.
        if (m_pending && m_pending->notes == PracticeChoices::Notes::Path &&
            m_pending->level == level)
            m_pending->level = level + 1;
        emit levelMastered(level);
    }
    // Applied before finished is emitted, so listeners already see the next round's choices.
    if (m_pending)
        apply(*std::exchange(m_pending, std::nullopt));
    emit finished();
}
