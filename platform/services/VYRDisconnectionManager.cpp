/*
 * Hands out one manager for the process, built on first use.
 */
#include "VYRDisconnectionManager.h"

VYRDisconnectionManager* VYRDisconnectionManager::GetManager()
{
    static VYRDisconnectionManager manager;
    return &manager;
}
