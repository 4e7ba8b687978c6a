#pragma once
// The class icon of a unit on the battle panels: the account's selected armour
// for the main hero, its mate row's icon index for a mate, none for others.

#include <cstdint>
#include <string>

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneClient {

// -1 for a unit that is neither the main hero nor a mate, or without an account or mate row.
int32_t UnitClassIconIndex(const KorvaneServer::ServerUnit& unit);
// The normal (not fractured) icon of that index from "ArmorIcons"; empty when none.
std::string UnitClassIconSprite(const KorvaneServer::ServerUnit& unit);

}  // namespace KorvaneClient
