/*
 * Registers the rating configuration's fields by name and answers lookups in its lists by league,
 * rank or section. Leagues arrive as plain integers and are cast to LeagueType before the search.
 * The lookups return pointers into the asset's own lists, so a result must not be kept beyond the
 * asset or across a change of the list. A gradient found here can go straight to ApplyPvpGradient,
 * null included.
 */
#include "progression/PvpRatingConfig.h"

#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGradient.h"
#include "progression/PvpRatingViews.h"

namespace KorvaneCommon {

namespace engine = korv::engine;

// The flag is set before the registration starts, so repeated calls do nothing.
void PvpRatingConfig::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A member without a line here is not filled by name and keeps its in-class default, such as 0
    // for a duration or white for a colour.
    engine::ResourceStore::RegisterConfigAsset<PvpRatingConfig>("PvpRatingConfig")
        .Field("_ratingTableItemPrefab", &PvpRatingConfig::_ratingTableItemPrefab)
        .Field("_leagueSeasonRewardItemPrefab", &PvpRatingConfig::_leagueSeasonRewardItemPrefab)
        .Field("_rewardContainerPrefab", &PvpRatingConfig::_rewardContainerPrefab)
        .Field("_rewardsSeparatorPrefab", &PvpRatingConfig::_rewardsSeparatorPrefab)
        .Field("_leagueIcons", &PvpRatingConfig::_leagueIcons)
        .Field("_rankIcons", &PvpRatingConfig::_rankIcons)
        .Field("_rankGradients", &PvpRatingConfig::_rankGradients)
        .Field("_leagueGradients", &PvpRatingConfig::_leagueGradients)
        .Field("_leagueShortLablesKeys", &PvpRatingConfig::_leagueShortLablesKeys)
        .Field("_fadeAnimationDuration", &PvpRatingConfig::_fadeAnimationDuration)
        .Field("_textKeys", &PvpRatingConfig::_textKeys)
        .Field("_playerNameColor", &PvpRatingConfig::_playerNameColor)
        .Field("_standardNameColor", &PvpRatingConfig::_standardNameColor)
        .Field("_arenaRulesHeaderTextKey", &PvpRatingConfig::_arenaRulesHeaderTextKey)
        .Field("_arenaRulesSubheaderTextKey", &PvpRatingConfig::_arenaRulesSubheaderTextKey)
        .Field("_arenaRulesDescriptionTextKey", &PvpRatingConfig::_arenaRulesDescriptionTextKey)
        .Field("_arenaRulesRewardsLableKey", &PvpRatingConfig::_arenaRulesRewardsLableKey)
        .Field("_arenaRulesLeaguesLableKey", &PvpRatingConfig::_arenaRulesLeaguesLableKey)
        .Field("_arenaRulesRewardsCashLableKey", &PvpRatingConfig::_arenaRulesRewardsCashLableKey)
        .Field("_endMatchPositiveDeltaRatingColor", &PvpRatingConfig::_endMatchPositiveDeltaRatingColor)
        .Field("_endMatchNegativeDeltaRatingColor", &PvpRatingConfig::_endMatchNegativeDeltaRatingColor)
        .Field("_ratingChangeAnimationDelay", &PvpRatingConfig::_ratingChangeAnimationDelay)
        .Field("_ratingChangeAnimationDuration", &PvpRatingConfig::_ratingChangeAnimationDuration);
}

void ApplyPvpGradient(engine::UIGradient* gradient, const PvpGradientSettings* entry) {
    if (!gradient) return;
    // Runs before the null test on purpose: a component reused for a league without an entry must
    // lose the gradient it showed before.
    gradient->SetEnabled(entry != nullptr);
    if (!entry) return;
    // Only Vertical is tested, so a kind added to the enum later would tint horizontally until it
    // gets its own case.
    gradient->direction = entry->_gradientType == PvpGradientSettings::Type::Vertical
                              ? engine::UIGradient::Direction::Vertical
                              : engine::UIGradient::Direction::Horizontal;
    gradient->SetEffectGradient(entry->_gradientEffect);
}

// An entry with an empty key still counts as found and yields a pointer to an empty string, unlike
// the sprite lookups below.
const std::string* PvpRatingTextKeys::SectionButtonKey(PvpRatingSectionType section) const {
    const auto* entry = FindPvpEntry(_sectionButtonKeys, &PvpRatingSectionButtonTextKey::SectionType, section);
    return entry ? &entry->_textKey : nullptr;
}

// The empty check applies to the first match only. With two Gold entries, the first without a
// path, the result is null even if the second has one.
const std::string* PvpRatingConfig::LeagueSprite(int32_t league) const {
    const LeagueIcon* entry = FindPvpEntry(_leagueIcons, &LeagueIcon::League, static_cast<LeagueType>(league));
    return entry && !entry->_sprite.empty() ? &entry->_sprite : nullptr;
}

const std::string* PvpRatingConfig::RankSprite(int32_t rank) const {
    const RankSpriteData* entry = FindPvpEntry(_rankIcons, &RankSpriteData::Rank, rank);
    return entry && !entry->_sprite.empty() ? &entry->_sprite : nullptr;
}

// Gives the whole entry, which is also a PvpGradientSettings.
const LeagueGradientData* PvpRatingConfig::LeagueGradient(int32_t league) const {
    return FindPvpEntry(_leagueGradients, &LeagueGradientData::League, static_cast<LeagueType>(league));
}

const RankGradientData* PvpRatingConfig::RankGradient(int32_t rank) const {
    return FindPvpEntry(_rankGradients, &RankGradientData::Rank, rank);
}

// League 4 finds the Gold entry. A number outside the enum, say 9, is still a valid cast and
// simply matches no named league.
const std::string* PvpRatingConfig::LeagueShortLableKey(int32_t league) const {
    const LeagueTextKey* entry =
        FindPvpEntry(_leagueShortLablesKeys, &LeagueTextKey::League, static_cast<LeagueType>(league));
    return entry ? &entry->_textKey : nullptr;
}

}  // namespace KorvaneCommon
