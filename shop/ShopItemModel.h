/*
 * Separates code that reads store items from the record that holds them: readers use the
 * interface, while whoever builds an item fills the public fields of ShopItemData directly. The
 * accessors hand those fields back without checks or conversion. SetId is the interface's one
 * setter, so changing anything else needs the concrete type. Category, subcategory, buy rewards
 * and picture are borrowed raw pointers, while offers, suggestion state and lootbox details are
 * held by shared ownership.
 */
#pragma once
// One item of the category store as every consumer sees it (IShopItemModel,
// its members in this order), the plain record that implements it
// (ShopItemData: a new one has every field zero, false or none), the lootbox
// category an item may show, and a category kept in a configuration asset
// instead of the category table (CategoryTestData, its values the designers').

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/AdditionalMarker.h"
#include "data/economy/ICategoryModel.h"
#include "data/economy/PriceType.h"
#include "shop/OfferData.h"

namespace korv::engine {
class RenderTexture;
}

namespace KorvaneServer::GameData {
// A forward declaration is enough for the shared_ptr members below, because a shared_ptr stores
// its deleter when it is created and not where it is destroyed.
class SuggestionState;
}

namespace KorvaneCommon::Shop {

namespace GameData = KorvaneServer::GameData;

class LootboxCategoryShopData {
public:
    int32_t Id = 0;  // the lootbox category
    std::string TechName;
    // A plain number set by whoever builds this record; it doesn't follow later changes to the
    // account.
    int32_t Owned = 0;  // the account's lootboxes of that category
};

class IShopItemModel {
public:
    // Lets an item be deleted through a pointer to the interface without leaking the strings and
    // shared pointers of the derived record.
    virtual ~IShopItemModel() = default;
    virtual int32_t Id() const = 0;  // the shop-resources row; -1 for an item that is none
    virtual void SetId(int32_t id) = 0;
    virtual bool IsImportant() const = 0;
    // Null when the item has no category. The item doesn't own what it points to, so the category
    // must outlive the use of this pointer.
    virtual const GameData::ICategoryModel* Category() const = 0;
    virtual const GameData::ShopSubCategoriesData* SubCategory() const = 0;
    virtual int32_t ProductID() const = 0;
    // PriceType, SuggestionState and AdditionalMarker name both a type and a member here; the
    // GameData:: in front keeps the two apart.
    virtual GameData::PriceType PriceType() const = 0;
    // The returned shared_ptr keeps the offers alive even after the item is gone, and changes made
    // through it are seen by its other holders.
    virtual std::shared_ptr<OfferVariantsData> OfferVariants() const = 0;
    virtual std::shared_ptr<GameData::SuggestionState> SuggestionState() const = 0;
    virtual int32_t Order() const = 0;
    virtual int32_t RewardId() const = 0;
    // Texts are returned by value, so the caller's copy stays as it was when the item changes
    // later, at the cost of a copy on each call.
    virtual std::string PriceValue() const = 0;
    virtual int32_t Discount() const = 0;
    virtual std::string ProductNameCode() const = 0;
    virtual std::string DisplayedValue() const = 0;
    virtual std::string ImageName() const = 0;
    virtual bool Enabled() const = 0;
    virtual GameData::AdditionalMarker AdditionalMarker() const = 0;
    virtual int32_t ChapterToUnlock() const = 0;
    virtual korv::engine::RenderTexture* Sprite3D() const = 0;
    virtual int64_t StartTime() const = 0;
    virtual const GameData::RewardsForBuysData* RewardsForBuy() const = 0;
    // Null when the item shows no lootbox category. Unlike OfferVariants, this pointer shares no
    // ownership, so it must not be kept after the item is destroyed or its details are replaced.
    virtual const LootboxCategoryShopData* LootboxCategoryInfo() const = 0;
};

// Every member a read-write field of the same name (prefixed "_" beside its accessor).
class ShopItemData : public IShopItemModel {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }
    bool IsImportant() const override { return _isImportant; }
    const GameData::ICategoryModel* Category() const override { return _category; }
    const GameData::ShopSubCategoriesData* SubCategory() const override { return _subCategory; }
    int32_t ProductID() const override { return _productID; }
    GameData::PriceType PriceType() const override { return _priceType; }
    int32_t Order() const override { return _order; }
    int32_t RewardId() const override { return _rewardId; }
    std::string PriceValue() const override { return _priceValue; }
    int32_t Discount() const override { return _discount; }
    std::string ProductNameCode() const override { return _productNameCode; }
    std::string DisplayedValue() const override { return _displayedValue; }
    std::string ImageName() const override { return _imageName; }
    bool Enabled() const override { return _enabled; }
    GameData::AdditionalMarker AdditionalMarker() const override { return _additionalMarker; }
    std::shared_ptr<OfferVariantsData> OfferVariants() const override { return _offerVariants; }
    std::shared_ptr<GameData::SuggestionState> SuggestionState() const override { return _suggestionState; }
    int32_t ChapterToUnlock() const override { return _chapterToUnlock; }
    korv::engine::RenderTexture* Sprite3D() const override { return _sprite3D; }
    int64_t StartTime() const override { return _startTime; }
    const GameData::RewardsForBuysData* RewardsForBuy() const override { return _rewardsForBuy; }
    const LootboxCategoryShopData* LootboxCategoryInfo() const override { return _lootboxCategoryInfo.get(); }

    // Starts at 0, not at the -1 that marks an item without a shop-resources row, so the builder
    // of such an item has to set -1.
    int32_t _id = 0;
    bool _isImportant = false;
    const GameData::ICategoryModel* _category = nullptr;
    const GameData::ShopSubCategoriesData* _subCategory = nullptr;
    int32_t _productID = 0;
    // A record whose price type was never filled in reads as INAPP, not as having no type.
    GameData::PriceType _priceType = GameData::PriceType::INAPP;
    int32_t _order = 0;
    int32_t _rewardId = 0;
    std::string _priceValue;
    int32_t _discount = 0;
    std::string _productNameCode;
    std::string _displayedValue;
    std::string _imageName;
    // A new record is disabled until its builder switches it on.
    bool _enabled = false;
    GameData::AdditionalMarker _additionalMarker = GameData::AdditionalMarker::NONE;
    // Copying a record copies only the pointer: both records then share the same offers, as they
    // do the suggestion state and the lootbox details.
    std::shared_ptr<OfferVariantsData> _offerVariants;
    std::shared_ptr<GameData::SuggestionState> _suggestionState;
    int32_t _chapterToUnlock = 0;
    // Not released by this record; whoever created the texture stays responsible for it.
    korv::engine::RenderTexture* _sprite3D = nullptr;
    int64_t _startTime = 0;
    const GameData::RewardsForBuysData* _rewardsForBuy = nullptr;
    // Changeable through this field but handed out as const by LootboxCategoryInfo, so readers of
    // the interface can't alter it.
    std::shared_ptr<LootboxCategoryShopData> _lootboxCategoryInfo;
};

// A category set by the designers in a configuration asset; active whatever the challenges.
class CategoryTestData : public GameData::ICategoryModel {
public:
    int32_t Id() const override { return _id; }
    std::string CategoryName() const override { return _categoryName; }
    int32_t Order() const override { return _order; }
    bool Enabled() const override { return _isEnabled; }
    int32_t ChallengeRequirement() const override { return _challengeRequirement; }
    int32_t ChallengeEndRequirement() const override { return _challengeEndRequirement; }
    GameData::LayoutTypes Layout() const override { return _layout; }
    std::string CategoryLocalizationCode() const override { return _categoryLocalizationCode; }
    // The spelling has to match the ICategoryModel method it overrides; changed here alone, it
    // would no longer compile.
    std::string CategoryDescriptionLocalziationCode() const override { return _categoryDescriptionLocalizationCode; }
    // The list of challenges is ignored, and so are the two requirement fields: they are reported
    // to callers but decide nothing in this class. Enabled is separate and can still be false for
    // an active category.
    bool IsActiveByChallenge(const std::vector<int32_t>&) const override { return true; }

    int32_t _id = 0;
    std::string _categoryName;
    int32_t _order = 0;
    bool _isEnabled = false;
    // Both requirements start at -1, unlike the other numbers here, so 0 appears only where it was
    // set on purpose.
    int32_t _challengeRequirement = -1;
    int32_t _challengeEndRequirement = -1;
    GameData::LayoutTypes _layout = GameData::LayoutTypes::BIG_PANEL;
    std::string _categoryLocalizationCode;
    std::string _categoryDescriptionLocalizationCode;
};

}  // namespace KorvaneCommon::Shop
