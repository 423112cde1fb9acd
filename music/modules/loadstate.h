#pragma once

#include <QString>

/// What is known about a part that loads in the background (the sound, the MIDI input): not
/// started, loading, ready, or unavailable for good, with what was last said about it. Each
/// change is to be told once; repeats and late news after "unavailable" are not changes.
class LoadState
{
public:
    enum State { NotStarted, Loading, Ready, Unavailable };

    State state() const { return m_state; }
    QString status() const { return m_status; }
    bool isReady() const { return m_state == Ready; }

    /// True the first time only: loading should begin now.
    bool begin();
    /// The outcome of loading, or later news that a ready part went away. True when this
    /// changes what is known, so that it is logged and signalled.
    bool finish(bool ready, const QString &status);

private:
    State m_state = NotStarted;
    QString m_status;
};
