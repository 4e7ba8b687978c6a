#pragma once
// Registers the lootbox screens' component types: the row and its cells, the
// opening and rewards panels, the info panel and the screen, which the lobby
// scene makes through the lobby controllers' factory.

struct LootboxTypes {
    static void Register();
};
