/*
 * Holds a list of weapon display records as a config asset; both accessors hand out the list
 * itself, not a copy.
 */
#pragma once
// The 3D weapon models that offers and the shop show.

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/maths/Vector.h"

class WeaponForOffersConfig : public korv::engine::ConfigAsset {
public:
    struct WeaponHelper {
        std::string name;
        int id = 0;
        std::string path;
        std::string pathHD;
        // One by default, so an entry without its own scale keeps the model's size.
        korv::engine::Vector3 scale = korv::engine::Vector3::one();
        korv::engine::Vector3 offset;
        korv::engine::Vector3 rotation;
    };

    const std::vector<WeaponHelper>& Weapons() const { return _weapons; }
    std::vector<WeaponHelper>& Weapons() { return _weapons; }

private:
    std::vector<WeaponHelper> _weapons;
};
