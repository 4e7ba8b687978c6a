#pragma once
// The pictures reward cells draw, authored as configuration assets and only
// read by code: icons by reward type, rarity and armour ("RewardIcons" assets
// a cell names), the rarity frames of grouped cards ("RewardRarityIcons"), the
// challenge icons ("ChallengeIcons"), the rune pictures and gradients
// ("RuneIconsConfig") and the lootbox pictures ("LootboxModels"). Every lookup
// takes the first matching entry.

#include <string>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/maths/Gradient.h"
#include "engine/ui/UIGradient.h"
#include "hud/KeyedSprites.h"

namespace KorvaneCommon {

class RewardIcons : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    std::vector<ColoredIndexedSprite> _rewardIcons;
    std::vector<IndexedSprite> _rarityIcons;
    std::vector<ColoredIndexedSprite> _armorIcons;

    // The entry of the reward type's number; null without one.
    const ColoredIndexedSprite* GetRewardIcon(int32_t index) const { return FindKeyed(_rewardIcons, index); }
    // The sprite of the rarity's entry; null without one.
    const std::string* GetRaritySprite(int32_t index) const;
    const ColoredIndexedSprite* GetArmorIcon(int32_t armorType) const { return FindKeyed(_armorIcons, armorType); }
};

class RewardRarityIcons : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    static const RewardRarityIcons* Shared();
    std::string _defaultSprite;
    std::vector<RaritySprite> _raritySprites;
    // The rarity's sprite, else the default.
    const std::string& GetRaritySprite(KorvaneServer::GameData::CardData::Rarity rarity) const;
};

class ChallengeIcons : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    static const ChallengeIcons* Shared();
    std::string _defaultSprite;
    std::vector<IndexedSprite> _challengeSprites;
    // The challenge's sprite, else the default.
    const std::string& GetChallengeSprite(int32_t challengeId) const;
};

struct RuneHelper {
    std::string Key;
    std::string OneRuneIcon;
    std::string FewRunesIcon;
    std::string ManyRunesIcon;
    // No colour keys: the rune has no gradient.
    korv::engine::Gradient RuneGradient{{}, {}};
    int32_t FewRunesCount = 5;
};

class RunesIconsConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    static const RunesIconsConfig* Shared();
    std::vector<RuneHelper> _runes;
    // One rune's, a few runes' (up to FewRunesCount) or many runes' picture; null without an entry.
    const std::string* GetRuneSprite(const std::string& key, int32_t count) const;
    // Null without an entry or when the entry has no gradient.
    const korv::engine::Gradient* GetRuneGradient(const std::string& key) const;
};

class LootboxModelsConfig : public korv::engine::ConfigAsset {
public:
    struct ModelHelper {
        std::string Key;
        std::string Sprite;
        // The resource path of the opening model.
        std::string OpenObject;
        std::string SmallSprite;
        korv::engine::Gradient GradientForReward;
    };
    static void RegisterType();
    static const LootboxModelsConfig* Shared();
    std::string _defaultSprite;
    std::string _defaultOpenObject;
    korv::engine::Gradient _defaultGradient;
    std::vector<ModelHelper> _models;
    // The first entry's member whose Key is the key exactly, else the default.
    const std::string& GetSprite(const std::string& key) const;
    const std::string& GetOpenModel(const std::string& key) const;
    const korv::engine::Gradient& GetGradientForReward(const std::string& key) const;

private:
    const ModelHelper* Find(const std::string& key) const;
};

}  // namespace KorvaneCommon

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::RuneHelper> : RecordCodec<KorvaneCommon::RuneHelper> {
    using C = KorvaneCommon::RuneHelper;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {
            Member("Key", &C::Key),           Member("OneRuneIcon", &C::OneRuneIcon),
            Member("FewRunesIcon", &C::FewRunesIcon), Member("ManyRunesIcon", &C::ManyRunesIcon),
            Member("RuneGradient", &C::RuneGradient), Member("FewRunesCount", &C::FewRunesCount)};
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::LootboxModelsConfig::ModelHelper>
    : RecordCodec<KorvaneCommon::LootboxModelsConfig::ModelHelper> {
    using C = KorvaneCommon::LootboxModelsConfig::ModelHelper;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("Key", &C::Key), Member("Sprite", &C::Sprite),
                                                 Member("OpenObject", &C::OpenObject),
                                                 Member("SmallSprite", &C::SmallSprite),
                                                 Member("GradientForReward", &C::GradientForReward)};
        return members;
    }
};
}  // namespace korv::engine
