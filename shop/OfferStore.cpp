/*
 * Turns offer table rows and personal offers into shared store items, and looks up offer pictures
 * in two configuration assets. BuildOfferVariants makes the items first, then sorts the variant
 * rows and attaches them by offer id, and at the end derives the flags that depend on how many
 * variants an item got. WrapPersonalOffer fills the same records directly from a SuggestionState.
 * The picture lookups return pointers into the assets' data, not copies, so a caller must not keep
 * one past a change to that data.
 */
#include "shop/OfferStore.h"

#include <algorithm>

#include "data/economy/OfferVariantItemsDB.h"
#include "data/economy/OfferVariantsDB.h"
#include "data/economy/ShopCategoriesDB.h"
#include "data/economy/ShopSubCategoriesDB.h"
#include "data/tables/RewardsForBuysDB.h"
#include "engine/FieldCodecList.h"

using namespace KorvaneServer::GameData;

std::vector<std::shared_ptr<OfferVariantsData>> OfferStore::BuildOfferVariants(
    const std::vector<int32_t>& completedChallenges) {
    std::vector<std::shared_ptr<OfferVariantsData>> items;
    for (const OfferVariantData* row : OfferVariantsDB::Instance().GetAllActiveByChallenge(completedChallenges)) {
        auto item = std::make_shared<OfferVariantsData>();
        item->Id = row->id;
        item->HeaderLocKey = row->headerLocalizationKey;
        item->ModelName = row->modelName;
        item->ImageName = row->image;
        item->Order = row->order;
        item->ShowModelInShop = row->isShowModelInShop;
        item->Limit = row->limit;
        item->AdditionalMarker = row->additionalMarker;
        // Subcategory and category are set together or not at all: a subcategory whose category is
        // missing leaves both null.
        if (const ShopSubCategoriesData* sub = ShopSubCategoriesDB::TryGet(row->subcategoryId)) {
            if (const ShopCategoriesData* category = ShopCategoriesDB::TryGet(sub->categoryId)) {
                item->SubCategory = sub;
                item->Category = category;
            }
        }
        items.push_back(std::move(item));
    }
    std::vector<const OfferVariantItemData*> variants =
        OfferVariantItemsDB::Instance().GetAllActiveByChallenge(completedChallenges);
    // Sorted before attaching, because OfferVariants is filled by push_back and keeps this order;
    // the order also decides which non-zero chapter or mate is written last.
    std::stable_sort(variants.begin(), variants.end(),
                     [](const OfferVariantItemData* a, const OfferVariantItemData* b) { return a->order < b->order; });
    for (const OfferVariantItemData* row : variants) {
        auto owner = std::find_if(items.begin(), items.end(), [row](const auto& item) { return item->Id == row->offerId; });
        if (owner == items.end()) continue;
        auto offer = std::make_shared<OfferData>();
        offer->Id = row->id;
        offer->OfferName = row->offerName;
        offer->RewardId = row->rewardId;
        offer->Price = std::to_string(row->price);
        offer->Discount = row->discount;
        offer->PriceType = row->priceType;
        offer->ProductID = row->inappId;
        offer->ImageName = row->image;
        offer->ChapterToUnlock = row->chapterToUnlock;
        offer->BuyWithoutOpen = row->buyWithoutOpen;
        offer->MainFeature = row->mainFeature;
        // For price types other than INAPP the pointer stays null, although ProductID above still
        // takes the row's inappId.
        offer->RewardForBuy = row->priceType == PriceType::INAPP ? RewardsForBuysDB::GetByInappId(row->inappId) : nullptr;
        (*owner)->OfferVariants.push_back(std::move(offer));
        // Zero never overwrites: variants with chapters 3, 0 and 5, in that order, leave the item
        // at 5.
        if (row->chapterToUnlock != 0) (*owner)->ChapterToUnlock = row->chapterToUnlock;
        if (row->mateToUnlock != 0) (*owner)->MateToUnlock = row->mateToUnlock;
    }
    for (const auto& item : items) {
        // Needs the finished variant lists. An item that no variant row matched stays in the
        // result with both flags false; the size test also keeps front() from being called on an
        // empty list.
        item->IsSpecialOffer = item->OfferVariants.size() == 1;
        item->BuyWithoutOpen = item->IsSpecialOffer && item->OfferVariants.front()->BuyWithoutOpen;
    }
    return items;
}

// Sets IsSpecialOffer directly, as the counting pass of BuildOfferVariants does not run here.
// BuyWithoutOpen, the header key and the category keep their defaults, and one image name serves
// as both the item's model and the variant's picture.
std::shared_ptr<OfferVariantsData> OfferStore::WrapPersonalOffer(const SuggestionState& offer, const std::string& priceText) {
    auto item = std::make_shared<OfferVariantsData>();
    item->Id = -1;
    item->IsSpecialOffer = true;
    item->Limit = 0;
    item->ModelName = offer.image;
    item->TechName = offer.strId;
    auto variant = std::make_shared<OfferData>();
    variant->Id = -1;
    variant->RewardId = offer.rewardId;
    variant->Discount = offer.discount;
    variant->ProductID = offer.product;
    variant->PriceType = PriceType::INAPP;
    variant->Price = priceText;
    variant->ImageName = offer.image;
    variant->RewardForBuy = RewardsForBuysDB::GetByInappId(offer.product);
    variant->OfferType = offer.suggestionType;
    item->OfferVariants.push_back(std::move(variant));
    return item;
}

void OffersSprites::RegisterType() {
    korv::engine::ResourceStore::RegisterConfigAsset<OffersSprites>("OffersSprites").Field("_sprites", &OffersSprites::_sprites);
}

const std::string* OffersSprites::GetSpriteByKey(const std::string& key) const {
    const StringIndexedSprite* entry = FindKeyed(_sprites, key);
    return entry ? &entry->Sprite : nullptr;
}

void OfferFacturedCardsIconsLocalData::RegisterType() {
    korv::engine::ResourceStore::RegisterConfigAsset<OfferFacturedCardsIconsLocalData>("OfferFacturedCardsIconsLocalData")
        .Field("Icons", &OfferFacturedCardsIconsLocalData::Icons);
}

const std::string* OfferFacturedCardsIconsLocalData::IconAt(int32_t index) const {
    // With three icons, 0 to 2 give a picture, while -1 and 3 give null.
    return index >= 0 && static_cast<size_t>(index) < Icons.size() ? &Icons[static_cast<size_t>(index)] : nullptr;
}
