#pragma once
// The older card view's picture operations: a card's picture ("<image
// name>_<rarity letter>") put into a texture widget through the card picture
// cache, the loading indicator shown until it arrives. They work without a
// card view too; with one, a picture that arrives for a name the view no
// longer waits for is dropped. The rest of the older card view is not built
// yet.

#include <string>

#include "engine/Component.h"

namespace KorvaneServer::GameData {
class CardData;
}
namespace korv::engine {
class GameObject;
class UITexture;
}  // namespace korv::engine

class CardUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // The name of the picture last requested for this card.
    std::string loadingImageName;

    static void SetupCardImage(korv::engine::UITexture* imageContainer, const KorvaneServer::GameData::CardData* card,
                               CardUI* cardUI, korv::engine::GameObject* imageTimer);
    // Drops the shown picture and releases it in the cache.
    static void ClearCardImage(korv::engine::UITexture* imageContainer);
    // Empty for no card.
    static std::string GetCardImageName(const KorvaneServer::GameData::CardData* card);
};
