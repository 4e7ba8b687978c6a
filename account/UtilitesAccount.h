#pragma once
// The part of the client's everyday helpers (Utilites) that reads or makes the
// account the session starts with.

#include <memory>

#include "account/AccountData.h"

class UtilitesAccount {
public:
    // Offline build: the persistent file "account" when it exists and is not
    // empty, else the shipped "/Export/fake_account_data", else null. Online
    // build: a new account holding the starting cash less the tutorial reward's cash.
    static std::unique_ptr<KorvaneServer::GameData::AccountData> LoadAccount();
};
