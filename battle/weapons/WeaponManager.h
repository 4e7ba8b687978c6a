#pragma once
// The scene's table of weapon templates: a card's weapon data id (or, for a
// card without weapon data, the default entry -2147483648) names the
// resource path of its template. Every lookup loads the template by its path.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/SceneSingleton.h"

namespace KorvaneServer::GameData {
class CardData;
}

class Weapon;

class WeaponManager : public SceneSingleton<WeaponManager> {
public:
    static constexpr const char* SINGLETON_NAME = "WeaponManager";
    // The id of the weapon of cards without weapon data (the smallest int).
    static constexpr int32_t DEFAULT_WEAPON_ID = INT32_MIN;

    struct WeaponHelper {
        std::string name;
        int32_t id = 0;
        // Resource path of the template.
        std::string path;
    };

    std::vector<WeaponHelper> weapons;

    static void RegisterType();

    // None for no card; by the card's weapon data id, else the default entry.
    Weapon* GetWeapon(const KorvaneServer::GameData::CardData* card) const;
    // The template of the first entry with that id (name); none without one
    // or when its path holds no weapon template.
    Weapon* GetWeaponById(int32_t id) const;
    Weapon* GetWeaponByName(const std::string& name) const;

private:
    static Weapon* Load(const WeaponHelper& entry);
};
