// SPDX-License-Identifier: GPL-3.0-or-later
// The sound worker's soundfont: the one chosen, the standard one where that has gone, and
// another chosen while the piano plays.
#include "music/sound/soundworker.h"

#include <QFileInfo>

bool SoundWorker::loadFallback(SynthBackend &synth, std::string &error)
{
    // A soundfont chosen in Settings that is gone or spoilt: said, and the standard one plays.
    const QString chosen = m_setup.soundfont;
    if (m_setup.fallbackSoundfont.isEmpty() || m_setup.fallbackSoundfont == chosen)
        return false;
    m_refused = chosen;
    m_refusal =
        QFileInfo(chosen).isFile() ? SoundfontTrouble::NotASoundfont : SoundfontTrouble::NoFile;
    m_refusalDetail = QString::fromStdString(error);
    m_setup.soundfont = m_setup.fallbackSoundfont;
    error.clear();
    return QFileInfo(m_setup.soundfont).isFile() &&
           synth.loadSoundfont(m_setup.soundfont.toStdString(), error);
}

void SoundWorker::changeSoundfont(const QString &path)
{
    if (!m_loader)
        return; // shut down
    if (!m_synth) {
        // Nothing plays: loaded here and said as at the start.
        m_setup.soundfont = path;
        m_refused.clear();
        m_refusal = SoundfontTrouble::None;
        load();
        return;
    }
    m_loader->load(path);
}

void SoundWorker::loaded(SoundfontLoader::Result &result)
{
    if (!m_synth) {
        changeSoundfont(result.path); // it went silent meanwhile
        return;
    }
    if (!result.synth) {
        m_refused = result.path;
        m_refusal = result.trouble;
        m_refusalDetail = result.detail;
        emit soundfontChanged(m_setup.soundfont, m_refused, m_refusal, m_refusalDetail);
        return;
    }
    // The old output closes before the new one opens; what sounded stops, as on any
    // instrument changed while it plays. The pedal and the wheels stay where they were.
    const bool wasRunning = m_synth->outputRunning();
    m_synth->allNotesOff();
    m_synth->stopOutput();
    result.synth->setWaker(&SoundWorker::woken, this);
    m_synth = std::move(result.synth);
    m_setup.soundfont = result.path;
    m_refused.clear();
    m_refusal = SoundfontTrouble::None;
    m_synth->controlChange(SustainController, m_sustained ? 127 : 0);
    m_synth->pitchBend(m_bend);
    m_synth->controlChange(ModulationController, m_modulation);
    emit soundfontChanged(m_setup.soundfont, {}, SoundfontTrouble::None, {});
    if (!wasRunning)
        return; // opened by the next key
    QString description, error;
    if (!startOutput(description, error)) {
        outputLost(error);
        return;
    }
    if (!m_idle.anyHeld())
        m_idle.outputOpened(IdlePolicy::Clock::now());
    scheduleStop();
}
