#include "account/AccountBalanceManagers.h"

namespace {

IAccountEnergyManager* g_energy = nullptr;
IAccountPvpTokensManager* g_tokens = nullptr;

}  // namespace

IAccountEnergyManager* AccountEnergyManager::Current() { return g_energy; }

IAccountEnergyManager* AccountEnergyManager::SetCurrent(IAccountEnergyManager* manager) {
    IAccountEnergyManager* previous = g_energy;
    g_energy = manager;
    return previous;
}

IAccountPvpTokensManager* AccountPvpTokensManager::Current() { return g_tokens; }

IAccountPvpTokensManager* AccountPvpTokensManager::SetCurrent(IAccountPvpTokensManager* manager) {
    IAccountPvpTokensManager* previous = g_tokens;
    g_tokens = manager;
    return previous;
}
