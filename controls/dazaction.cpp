/*
 * Passes a stored verb and path to the shell launcher, or returns false without calling it when
 * either is unset. Copying transfers both but leaves the destination's owner alone.
 */
#include "dazaction.h"

TDazAction::TDazAction(TDazURLLabel *owner) : m_owner(owner) {}

bool TDazAction::Execute() const
{
    if (m_actionPath.isEmpty() || m_operation == actNone)
        return false;
    return shellLauncher()(m_operation, m_actionPath);
}

void TDazAction::CopyTo(TDazPersistent *destination) const
{
    auto *action = dynamic_cast<TDazAction *>(destination);
    if (!action) {
        TDazPersistent::CopyTo(destination);
        return;
    }
    action->SetActionPath(m_actionPath);
    action->SetOperation(m_operation);
}
