/*
 * Binds the reward picture assets to their types and answers lookups in them. Each RegisterType
 * names an asset's fields once, and each Shared registers its type before loading its asset.
 * Lookups scan the entries in order; a miss gives the asset's default where it has one and null
 * otherwise. Results are references or pointers into the loaded asset, so they are valid only as
 * long as its entries are.
 */
#include "progression/RewardConfigs.h"

#include "engine/FieldCodecList.h"

namespace KorvaneCommon {

namespace engine = korv::engine;

namespace {
// Registers a configuration asset type once and loads the shared asset of the name.
template <class T>
const T* LoadShared(const char* resource) {
    // Registration precedes the load so that the type's fields are known when the asset is read.
    // Calling it on every load costs little, as each RegisterType returns early after its first
    // run.
    T::RegisterType();
    return engine::Resources::Load<T>(resource);
}
}  // namespace

void RewardIcons::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The strings bind the asset's fields to the members; a new member has to be added to this
    // chain as well.
    engine::ResourceStore::RegisterConfigAsset<RewardIcons>("RewardIcons")
        .Field("_rewardIcons", &RewardIcons::_rewardIcons)
        .Field("_rarityIcons", &RewardIcons::_rarityIcons)
        .Field("_armorIcons", &RewardIcons::_armorIcons);
}

const std::string* RewardIcons::GetRaritySprite(int32_t index) const {
    const IndexedSprite* entry = FindKeyed(_rarityIcons, index);
    // There is no default here. The null lets the random-card cell keep the icon it already chose
    // by reward type.
    return entry ? &entry->Sprite : nullptr;
}

void RewardRarityIcons::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ResourceStore::RegisterConfigAsset<RewardRarityIcons>("RewardRarityIcons")
        .Field("_defaultSprite", &RewardRarityIcons::_defaultSprite)
        .Field("_raritySprites", &RewardRarityIcons::_raritySprites);
}

const RewardRarityIcons* RewardRarityIcons::Shared() { return LoadShared<RewardRarityIcons>("RewardRarityIcons"); }

const std::string& RewardRarityIcons::GetRaritySprite(KorvaneServer::GameData::CardData::Rarity rarity) const {
    for (const RaritySprite& entry : _raritySprites)
        if (entry.Rarity == rarity) return entry.Sprite;
    return _defaultSprite;
}

void ChallengeIcons::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ResourceStore::RegisterConfigAsset<ChallengeIcons>("ChallengeIcons")
        .Field("_defaultSprite", &ChallengeIcons::_defaultSprite)
        .Field("_challengeSprites", &ChallengeIcons::_challengeSprites);
}

const ChallengeIcons* ChallengeIcons::Shared() { return LoadShared<ChallengeIcons>("ChallengeIcons"); }

const std::string& ChallengeIcons::GetChallengeSprite(int32_t challengeId) const {
    const IndexedSprite* entry = FindKeyed(_challengeSprites, challengeId);
    return entry ? entry->Sprite : _defaultSprite;
}

void RunesIconsConfig::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ResourceStore::RegisterConfigAsset<RunesIconsConfig>("RunesIconsConfig").Field("_runes", &RunesIconsConfig::_runes);
}

// The resource is named "RuneIconsConfig" while the type is registered as "RunesIconsConfig"; the
// two names serve different lookups and are not interchangeable.
const RunesIconsConfig* RunesIconsConfig::Shared() { return LoadShared<RunesIconsConfig>("RuneIconsConfig"); }

const std::string* RunesIconsConfig::GetRuneSprite(const std::string& key, int32_t count) const {
    const RuneHelper* rune = FindKeyed(_runes, key);
    if (!rune) return nullptr;
    // With FewRunesCount at 5, a count of 1 gives the single picture, 2 to 5 the few and 6 the
    // many. Zero and negative counts also give the few picture. Testing for 1 first keeps the
    // single picture even if an entry sets FewRunesCount to 0.
    if (count == 1) return &rune->OneRuneIcon;
    return count > rune->FewRunesCount ? &rune->ManyRunesIcon : &rune->FewRunesIcon;
}

const engine::Gradient* RunesIconsConfig::GetRuneGradient(const std::string& key) const {
    const RuneHelper* rune = FindKeyed(_runes, key);
    // A gradient without colour keys counts as absent, which is also how a RuneHelper starts out,
    // so callers need only a null test.
    return rune && !rune->RuneGradient.colorKeys().empty() ? &rune->RuneGradient : nullptr;
}

void LootboxModelsConfig::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ResourceStore::RegisterConfigAsset<LootboxModelsConfig>("LootboxModelsConfig")
        .Field("_defaultSprite", &LootboxModelsConfig::_defaultSprite)
        .Field("_defaultOpenObject", &LootboxModelsConfig::_defaultOpenObject)
        .Field("_defaultGradient", &LootboxModelsConfig::_defaultGradient)
        .Field("_models", &LootboxModelsConfig::_models);
}

// Here too the resource name, "LootboxModels", differs from the type name.
const LootboxModelsConfig* LootboxModelsConfig::Shared() { return LoadShared<LootboxModelsConfig>("LootboxModels"); }

const LootboxModelsConfig::ModelHelper* LootboxModelsConfig::Find(const std::string& key) const {
    return FindKeyed(_models, key);
}

const std::string& LootboxModelsConfig::GetSprite(const std::string& key) const {
    const ModelHelper* model = Find(key);
    // The default stands in for a missing entry only. An entry that exists returns its own member
    // as it is, even if that was left unfilled; the two lookups below work the same way.
    return model ? model->Sprite : _defaultSprite;
}

const std::string& LootboxModelsConfig::GetOpenModel(const std::string& key) const {
    const ModelHelper* model = Find(key);
    return model ? model->OpenObject : _defaultOpenObject;
}

const engine::Gradient& LootboxModelsConfig::GetGradientForReward(const std::string& key) const {
    const ModelHelper* model = Find(key);
    return model ? model->GradientForReward : _defaultGradient;
}

}  // namespace KorvaneCommon
