/*
 * Keeps one global, unowned provider pointer and asks it for the account on each Get, so providers
 * must outlive their installation.
 */
#include "account/SessionAccount.h"

namespace {

ISessionAccount* g_provider = nullptr;

}  // namespace

KorvaneServer::GameData::AccountData* SessionAccount::Get() { return g_provider ? g_provider->Account() : nullptr; }

ISessionAccount* SessionAccount::SetProvider(ISessionAccount* provider) {
    ISessionAccount* previous = g_provider;
    g_provider = provider;
    return previous;
}
