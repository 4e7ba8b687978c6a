/*
 * Keeps one program-wide pointer per kind of manager. SetCurrent swaps it and returns the old one,
 * so a caller can put that back later; nothing here deletes a manager.
 */
#include "account/AccountBalanceManagers.h"

#include <utility>

namespace {

IAccountEnergyManager* g_energy = nullptr;
IAccountPvpTokensManager* g_tokens = nullptr;

}  // namespace

IAccountEnergyManager* AccountEnergyManager::Current() { return g_energy; }

IAccountEnergyManager* AccountEnergyManager::SetCurrent(IAccountEnergyManager* manager) {
    return std::exchange(g_energy, manager);
}

IAccountPvpTokensManager* AccountPvpTokensManager::Current() { return g_tokens; }

IAccountPvpTokensManager* AccountPvpTokensManager::SetCurrent(IAccountPvpTokensManager* manager) {
    return std::exchange(g_tokens, manager);
}
