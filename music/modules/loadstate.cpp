// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/modules/loadstate.h"

bool LoadState::begin()
{
    if (m_state != NotStarted)
        return false;
    m_state = Loading;
    return true;
}

bool LoadState::finish(bool ready, const QString &status, Missing missing)
{
    if (m_state == NotStarted)
        return false;
    const State now = ready ? Ready : Unavailable;
    // A ready part's later news is only its going; its description does not change.
    const bool changes = m_state == Loading || m_state != now || (!ready && status != m_status);
    if (!changes)
        return false;
    m_state = now;
    m_status = status;
    m_missing = ready ? Missing::Nothing : missing;
    return true;
}
