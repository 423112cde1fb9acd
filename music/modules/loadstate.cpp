#include "music/modules/loadstate.h"

bool LoadState::begin()
{
    if (m_state != NotStarted)
        return false;
    m_state = Loading;
    return true;
}

bool LoadState::finish(bool ready, const QString &status)
{
    const bool changes = m_state == Loading || (m_state == Ready && !ready);
    if (!changes)
        return false;
    m_state = ready ? Ready : Unavailable;
    m_status = status;
    return true;
}
