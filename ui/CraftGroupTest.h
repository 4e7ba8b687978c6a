/*
 * Holds the references of a test panel as plain public fields, with type registration as its only
 * function.
 */
#pragma once
// A developer panel for trying craft groups: scene references only, no behaviour.

#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CraftGroupTest : public korv::engine::Behaviour {
public:
    // Ties a rarity to its object and its percent label; the rarity is Common unless set.
    struct RarityRoot {
        KorvaneServer::GameData::CardData::Rarity Rarity = KorvaneServer::GameData::CardData::Rarity::Common;
        korv::engine::Ref<korv::engine::GameObject> RootObject;
        korv::engine::Ref<korv::engine::Text> PercentText;
    };
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _craftGroupsDropdown;
    korv::engine::Ref<korv::engine::Text> _infoLabel;
    korv::engine::Ref<korv::engine::GameObject> _cardTemplate;
    // A plain list, so nothing here stops a rarity from appearing twice or being absent.
    std::vector<RarityRoot> _rarityRoots;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHide;
};

}  // namespace KorvaneCommon::UI
