#pragma once
// How the category store fills the offer records: one item per offer row open
// to the player, with its open variants in order, and the wrapper of a
// personal offer; and the offer views' two configuration assets, images by key
// ("OffersSprites") and the card pictures of offer features
// ("OfferFacturedCardsIconsLocalData"), each image a resource path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/SuggestionState.h"
#include "engine/Resources.h"
#include "hud/KeyedSprites.h"
#include "shop/OfferData.h"

class OfferStore {
public:
    // One item per offer_variants row active for the challenges (header, model,
    // image, order, model-in-shop flag, limit and marker from the row; its
    // subcategory and that one's category, none when missing); the active
    // offer_variant_items rows, by their order (equal orders in table order),
    // appended to their item (rows of an absent item skipped), their non-zero
    // chapter and mate written to it (the last one wins); then IsSpecialOffer
    // for exactly one variant and BuyWithoutOpen from that one.
    static std::vector<std::shared_ptr<OfferVariantsData>> BuildOfferVariants(const std::vector<int32_t>& completedChallenges);
    // A personal offer as a store item: one INAPP variant at the store's price text.
    static std::shared_ptr<OfferVariantsData> WrapPersonalOffer(const KorvaneServer::GameData::SuggestionState& offer,
                                                                const std::string& priceText);
};

// Images by key; the first entry of a key wins (the exact text).
class OffersSprites : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    std::vector<StringIndexedSprite> _sprites;
    // The image of the key's first entry; null without one.
    const std::string* GetSpriteByKey(const std::string& key) const;
};

// Card pictures indexed by a card's store card-icon index; an index outside the array has none.
class OfferFacturedCardsIconsLocalData : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    std::vector<std::string> Icons;
    const std::string* IconAt(int32_t index) const;
};
