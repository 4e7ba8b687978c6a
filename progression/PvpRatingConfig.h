/*
 * Defines plain records keyed by league, rank or section, one generic search over lists of them,
 * the asset class that gathers the lists, and the codecs that describe the records by field name.
 * Each keyed record offers its key through an accessor, which is handed to FindPvpEntry, so a
 * single template serves every kind of list. Gradient records share a base, and one helper lists
 * the base's fields for both of their codecs. A member added to a record therefore needs a line in
 * its codec too, and one added to the asset needs a line in RegisterType.
 */
#pragma once
// The PvP rating's shared vocabulary: the five leagues, the rating dialog's
// sections, the keyed lists designers fill (league and rank pictures, league
// and rank gradients, league and section text keys) and the configuration
// asset "PvpRatingConfig" that the rating dialog, the shield badges, the
// rules panel and the battle end screens read their pictures, colours,
// timings and text keys from. Every lookup takes the first entry of the key;
// none means no picture, no gradient or no text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "engine/maths/Gradient.h"
#include "engine/render/AssetFields.h"
#include "engine/ui/UIGradient.h"

namespace korv::engine {
class GameObject;
class UIGradient;
}  // namespace korv::engine

namespace KorvaneCommon {

namespace UI {
// Declared by name only, since the template references below just need the type names. Code that
// uses the views has to include their own header.
class LeagueSeasonRewardItemView;
class RatingTableItemView;
}  // namespace UI

// The numbers are a contract with the server: leagues arrive as plain integers and are cast to or
// compared with these values, so 4 is Gold and 5 is Platinum. Renumbering would put players in the
// wrong league.
enum class LeagueType : int32_t { None = 0, Iron = 1, Bronze = 2, Silver = 3, Gold = 4, Platinum = 5 };

// None is the value of a section record whose section was not filled in, so such a record is not
// found for a real section.
enum class PvpRatingSectionType : int32_t { None = 0, Tiers = 1, TopPlayers = 2 };

struct LeagueIcon {
    // An entry left without a league stays at None and cannot answer for Iron to Platinum.
    LeagueType _league = LeagueType::None;
    // The picture's resource path.
    std::string _sprite;
    LeagueType League() const { return _league; }
    const std::string& Sprite() const { return _sprite; }
};

// Holds a localisation key rather than display text, so the entry stays the same when the language
// changes.
struct LeagueTextKey {
    LeagueType _league = LeagueType::None;
    std::string _textKey;
    LeagueType League() const { return _league; }
    const std::string& TextKey() const { return _textKey; }
};

struct RankSpriteData {
    // Ranks have no separate "unset" value: an entry without a rank counts as rank 0 and would be
    // found by a lookup of 0.
    int32_t _rank = 0;
    std::string _sprite;
    int32_t Rank() const { return _rank; }
    const std::string& Sprite() const { return _sprite; }
};

// How a gradient entry tints: its direction kind, blend mode, offset and colours.
struct PvpGradientSettings {
    enum class Type : int32_t { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3 };
    enum class BlendMode : int32_t { Override = 0, Add = 1, Multiply = 2 };
    Type _gradientType = Type::Horizontal;
    BlendMode _gradientBlendMode = BlendMode::Override;
    float _gradientOffset = 0;
    // The colours, which ApplyPvpGradient passes to the component after it has set the direction.
    korv::engine::Gradient _gradientEffect;
    Type GradientType() const { return _gradientType; }
    BlendMode GradientBlendMode() const { return _gradientBlendMode; }
    float GradientOffset() const { return _gradientOffset; }
    const korv::engine::Gradient& GradientEffect() const { return _gradientEffect; }
};

// Inherits the settings, so a pointer to this entry can be given to ApplyPvpGradient without a
// conversion.
struct LeagueGradientData : PvpGradientSettings {
    LeagueType _league = LeagueType::None;
    LeagueType League() const { return _league; }
};

struct RankGradientData : PvpGradientSettings {
    int32_t _rank = 0;
    int32_t Rank() const { return _rank; }
};

// A text key filed under a section of any enum type. The empty braces on the key zero it, which
// for PvpRatingSectionType means None.
template <class T>
struct SectionTextKey {
    T _sectionType{};
    std::string _textKey;
    T SectionType() const { return _sectionType; }
    const std::string& TextKey() const { return _textKey; }
};

// A type of its own rather than an alias, so it can carry its own codec and be named in lists.
struct PvpRatingSectionButtonTextKey : SectionTextKey<PvpRatingSectionType> {};

// The section buttons need a search by section, hence a list; the other members are single strings
// read directly.
struct PvpRatingTextKeys {
    std::vector<PvpRatingSectionButtonTextKey> _sectionButtonKeys;
    std::string _estimatedSeasonPeriodHintKey;
    std::string _playerRankLableTextKey;
    std::string _ratingLableTextKey;
    std::string _seasonWinsLableTextKey;
    std::string _seasonLosesLableTextKey;
    std::string _ratingWinsLosesLableTextKey;
    std::string _goldTableHeaderKey;
    std::string _platinumTableHeaderKey;
    std::string _leagueSeasonRankingRewardLableKey;
    std::string _collectLeagueSeasonRewardButtonKey;
    std::string _seasonIsEndingText;
    std::string _leagueIsEmptyText;
    std::string _endMatchRatingTextKey;
    std::string _endMatchDeltaRatingTextKey;
    std::string _endMissionNoRewardTextKey;

    // Returns a reference into the asset, so it is valid only as long as the asset is.
    const std::string& EndMatchRatingTextKey() const { return _endMatchRatingTextKey; }
    const std::string& EndMatchDeltaRatingTextKey() const { return _endMatchDeltaRatingTextKey; }
    const std::string& EndMissionNoRewardTextKey() const { return _endMissionNoRewardTextKey; }
    // The caption key of the section's button; null without an entry.
    const std::string* SectionButtonKey(PvpRatingSectionType section) const;
};

// Enables the gradient component and sets it from the entry; no entry disables it.
// The component tints along one axis, so the radial and diamond kinds tint horizontally.
void ApplyPvpGradient(korv::engine::UIGradient* gradient, const PvpGradientSettings* entry);

// The first entry whose key (read by the accessor) equals the key; null when none.
template <class Entry, class Key, class K>
const Entry* FindPvpEntry(const std::vector<Entry>& entries, Key key, const K& wanted) {
    // The loop variable must stay a reference, because its address is returned; a copy would be
    // gone on return. For keys Iron, Gold, Gold and a search for Gold, the result points at the
    // second element. std::invoke lets the key be a member function or a data member.
    for (const Entry& entry : entries)
        if (std::invoke(key, entry) == wanted) return &entry;
    // An empty list ends here too, so callers need no check of their own before searching.
    return nullptr;
}

// The asset's members are public because RegisterType and the dialog controller name them
// directly. Readers hold it as const and treat it as shared data: a change made through one holder
// would be seen by the others.
class PvpRatingConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // Templates of the rating dialog's rows and season reward lines, and of a reward cell and its separator.
    korv::engine::TemplateRef<UI::RatingTableItemView> _ratingTableItemPrefab;
    korv::engine::TemplateRef<UI::LeagueSeasonRewardItemView> _leagueSeasonRewardItemPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _rewardContainerPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _rewardsSeparatorPrefab;
    // Order matters only between entries with the same key, where the earlier one wins.
    std::vector<LeagueIcon> _leagueIcons;
    std::vector<RankSpriteData> _rankIcons;
    std::vector<RankGradientData> _rankGradients;
    std::vector<LeagueGradientData> _leagueGradients;
    std::vector<LeagueTextKey> _leagueShortLablesKeys;
    float _fadeAnimationDuration = 0;
    PvpRatingTextKeys _textKeys;
    // The controller passes both name colours to the view on Init. White is used when the data
    // gives none.
    korv::engine::Color _playerNameColor = korv::engine::Color::white();
    korv::engine::Color _standardNameColor = korv::engine::Color::white();
    std::string _arenaRulesHeaderTextKey;
    std::string _arenaRulesSubheaderTextKey;
    std::string _arenaRulesDescriptionTextKey;
    std::string _arenaRulesRewardsLableKey;
    std::string _arenaRulesLeaguesLableKey;
    std::string _arenaRulesRewardsCashLableKey;
    korv::engine::Color _endMatchPositiveDeltaRatingColor = korv::engine::Color::white();
    korv::engine::Color _endMatchNegativeDeltaRatingColor = korv::engine::Color::white();
    float _ratingChangeAnimationDelay = 0;
    float _ratingChangeAnimationDuration = 0;

    const PvpRatingTextKeys& TextKeys() const { return _textKeys; }
    const korv::engine::Color& EndMatchPositiveDeltaRatingColor() const { return _endMatchPositiveDeltaRatingColor; }
    const korv::engine::Color& EndMatchNegativeDeltaRatingColor() const { return _endMatchNegativeDeltaRatingColor; }
    float RatingChangeAnimationDelay() const { return _ratingChangeAnimationDelay; }
    float RatingChangeAnimationDuration() const { return _ratingChangeAnimationDuration; }
    float FadeAnimationDuration() const { return _fadeAnimationDuration; }

    // The league's picture; null without an entry (or an entry without a picture).
    const std::string* LeagueSprite(int32_t league) const;
    // Null without an entry for the rank, and also when the first such entry has no path.
    const std::string* RankSprite(int32_t rank) const;
    // Null may be passed on to ApplyPvpGradient, which then switches the gradient off.
    const LeagueGradientData* LeagueGradient(int32_t league) const;
    const RankGradientData* RankGradient(int32_t rank) const;
    // The league's short label key; null without an entry.
    const std::string* LeagueShortLableKey(int32_t league) const;
};

}  // namespace KorvaneCommon

namespace korv::engine {

// Named by its resource path ("Configs/PvpRatingConfig").
template <>
struct FieldCodec<Ref<KorvaneCommon::PvpRatingConfig>> : ResourceRefCodec<KorvaneCommon::PvpRatingConfig> {};

template <>
struct FieldCodec<KorvaneCommon::LeagueIcon> : RecordCodec<KorvaneCommon::LeagueIcon> {
    using C = KorvaneCommon::LeagueIcon;
    // The leading underscores are part of the field names in the data. The static list is created
    // once, on first use, and returned by reference afterwards.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_league", &C::_league), Member("_sprite", &C::_sprite)};
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::LeagueTextKey> : RecordCodec<KorvaneCommon::LeagueTextKey> {
    using C = KorvaneCommon::LeagueTextKey;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_league", &C::_league), Member("_textKey", &C::_textKey)};
        return members;
    }
};
// Same shape as the league icon, but keyed by a plain number instead of the enum.
template <>
struct FieldCodec<KorvaneCommon::RankSpriteData> : RecordCodec<KorvaneCommon::RankSpriteData> {
    using C = KorvaneCommon::RankSpriteData;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_rank", &C::_rank), Member("_sprite", &C::_sprite)};
        return members;
    }
};
// The gradient fields every keyed gradient entry shares, after its key.
template <class C>
RecordMembers<C> PvpGradientMembers(RecordMember<C> key) {
    using S = KorvaneCommon::PvpGradientSettings;
    // The casts are needed because these members belong to the base: &C::_gradientType has the
    // type of a pointer into PvpGradientSettings, and Member would deduce the base instead of C.
    // Turning a base member pointer into a derived one is a legal conversion, and it makes all the
    // entries fit one list for C.
    return {std::move(key), Member("_gradientType", static_cast<S::Type C::*>(&C::_gradientType)),
            Member("_gradientBlendMode", static_cast<S::BlendMode C::*>(&C::_gradientBlendMode)),
            Member("_gradientOffset", static_cast<float C::*>(&C::_gradientOffset)),
            Member("_gradientEffect", static_cast<Gradient C::*>(&C::_gradientEffect))};
}

template <>
struct FieldCodec<KorvaneCommon::LeagueGradientData> : RecordCodec<KorvaneCommon::LeagueGradientData> {
    using C = KorvaneCommon::LeagueGradientData;
    static const RecordMembers<C>& Members() {
        // Gives five fields: the league key first, then the four shared gradient fields.
        static const RecordMembers<C> members = PvpGradientMembers<C>(Member("_league", &C::_league));
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::RankGradientData> : RecordCodec<KorvaneCommon::RankGradientData> {
    using C = KorvaneCommon::RankGradientData;
    static const RecordMembers<C>& Members() {
        // The same four gradient fields behind a rank key. A field added to the helper reaches
        // both gradient records at once.
        static const RecordMembers<C> members = PvpGradientMembers<C>(Member("_rank", &C::_rank));
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::PvpRatingSectionButtonTextKey>
    : RecordCodec<KorvaneCommon::PvpRatingSectionButtonTextKey> {
    using C = KorvaneCommon::PvpRatingSectionButtonTextKey;
    static const RecordMembers<C>& Members() {
        using Base = KorvaneCommon::SectionTextKey<KorvaneCommon::PvpRatingSectionType>;
        // Both members live in the SectionTextKey base, so they need the same member pointer casts
        // as the gradient fields.
        static const RecordMembers<C> members = {
            Member("_sectionType", static_cast<KorvaneCommon::PvpRatingSectionType C::*>(&Base::_sectionType)),
            Member("_textKey", static_cast<std::string C::*>(&Base::_textKey))};
        return members;
    }
};
// Comes after the section entry's codec, since its first field is a list of those entries.
template <>
struct FieldCodec<KorvaneCommon::PvpRatingTextKeys> : RecordCodec<KorvaneCommon::PvpRatingTextKeys> {
    using C = KorvaneCommon::PvpRatingTextKeys;
    static const RecordMembers<C>& Members() {
        // All sixteen members of the struct are listed. The spelling "Lable" is part of the stored
        // names, so correcting it here alone would stop those fields from matching the data.
        static const RecordMembers<C> members = {
            Member("_sectionButtonKeys", &C::_sectionButtonKeys),
            Member("_estimatedSeasonPeriodHintKey", &C::_estimatedSeasonPeriodHintKey),
            Member("_playerRankLableTextKey", &C::_playerRankLableTextKey),
            Member("_ratingLableTextKey", &C::_ratingLableTextKey),
            Member("_seasonWinsLableTextKey", &C::_seasonWinsLableTextKey),
            Member("_seasonLosesLableTextKey", &C::_seasonLosesLableTextKey),
            Member("_ratingWinsLosesLableTextKey", &C::_ratingWinsLosesLableTextKey),
            Member("_goldTableHeaderKey", &C::_goldTableHeaderKey),
            Member("_platinumTableHeaderKey", &C::_platinumTableHeaderKey),
            Member("_leagueSeasonRankingRewardLableKey", &C::_leagueSeasonRankingRewardLableKey),
            Member("_collectLeagueSeasonRewardButtonKey", &C::_collectLeagueSeasonRewardButtonKey),
            Member("_seasonIsEndingText", &C::_seasonIsEndingText),
            Member("_leagueIsEmptyText", &C::_leagueIsEmptyText),
            Member("_endMatchRatingTextKey", &C::_endMatchRatingTextKey),
            Member("_endMatchDeltaRatingTextKey", &C::_endMatchDeltaRatingTextKey),
            Member("_endMissionNoRewardTextKey", &C::_endMissionNoRewardTextKey)};
        return members;
    }
};

}  // namespace korv::engine
