/*
 * Declares a badge that can be fed in two ways: by rating, league and rank, or by a bare PvP
 * rating with a legendary place. The Setup and SetCurrentRating overloads and the two animated
 * calls come in both forms, and they share one set of current values that start at -1. Effects are
 * kept as templates, with a separate list that pairs a template with its instance, and EffectOf
 * translates between the two. The nested records describe groups, colours and gems as data, and
 * the codecs at the end tie their members to field names.
 */
#pragma once
// The PvP shield badge: a player's or an opponent's name, league shield (a
// league picture where the league icons have one, else the coloured group
// visual of the league) and place, with up and down effects when a shown
// league or PvP group changes. The group form (PvP groups and their gem
// counters) serves the PvP groups table. Nothing is shown (-1) until the
// first rating; effects play only on animated changes after that.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldRecord.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "progression/PvpRatingConfig.h"
#include "protocol/messages/events/GameReadyEvent.h"

namespace KorvaneServer::GameData {
class AccountData;
}
namespace korv::engine {
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class PvpRatingAvatar : public korv::engine::Behaviour {
public:
    enum class Group : int32_t { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };
    // One colour for a whole list of widgets, so a group visual that needs several colours holds
    // several of these.
    struct Colorizer {
        korv::engine::Color color = korv::engine::Color::white();
        std::vector<korv::engine::Ref<korv::engine::Graphic>> widgets;
        // Const because only the referenced widgets change. The colour and the list stay as
        // loaded, so the same visual can be applied again later.
        void ColorizeAndEnable() const;
    };
    struct RatingGroupVisual {
        Group groupIndex = Group::S;
        std::vector<Colorizer> widgets;
        void ColorizeAndEnable() const;
    };
    struct Gems {
        static constexpr const char* EFFECT_NAME = "__effect_gem";
        korv::engine::Ref<korv::engine::GameObject> root;
        std::vector<korv::engine::Ref<korv::engine::GameObject>> gems;
        // Counts the gem objects wired into the list, not the gems a player has earned: with three
        // entries it gives 3 whatever the rating. The cast keeps comparisons with the int32_t
        // ratings signed.
        int32_t GetCount() const { return static_cast<int32_t>(gems.size()); }
        void SetVisible(bool visible) const;
        // The effect pointers are borrowed. The method is const, so no progress is remembered here
        // and both the required and the current rating must be passed on each call.
        void Setup(int32_t requiredGroupRating, int32_t currentGroupRating, bool withAnim,
                   const korv::engine::GameObject* gemEffect, const korv::engine::GameObject* removeGemEffect) const;
        void ClearEffects() const;
    };
    using OpponentData = KorvaneServer::Events::GameReadyEvent::OpponentData;

    static void RegisterType();
    ~PvpRatingAvatar() override;

    void Setup(const OpponentData& opponentData);
    void Setup(int32_t rating, int32_t league, int32_t rank, const std::string& accountName);
    void Setup(const KorvaneServer::GameData::AccountData* account);
    // The group form takes the name first, while the league form above takes it last.
    void Setup(const std::string& accountName, int32_t pvpRating, int32_t legendaryPlace);
    // The league form and the group form.
    void SetCurrentRating(int32_t rating, int32_t league, int32_t rank, bool isAnimated);
    // Mind the argument order: bool and int convert into each other silently.
    // SetCurrentRating(1200, 5, true) compiles, but means animated with legendary place 1, because
    // 5 becomes true and true becomes 1.
    void SetCurrentRating(int32_t pvpRating, bool withAnim, int32_t legendaryPlace);
    void SetRatingWithAnimation(std::function<void()> endAnimationCallback, int32_t rating, int32_t league, int32_t rank);
    // Here the callback comes last, whereas the league form takes it first.
    void SetRatingWithAnimation(int32_t pvpRating, int32_t legendaryPlace, std::function<void()> onEndRatingAnim);
    void InitEffects();
    void SetEffectsVisible(bool visible);
    void SetNameVisible(bool visible);
    // Assigns the flag rather than flipping it, so calling it twice with true leaves it true.
    // Nothing on screen changes in this call; the flag has to be read by a later update.
    void ToggleGems(bool show) { _showGems = show; }

    int32_t CurrentPvpRating() const { return _currentPvpRating; }
    int32_t CurrentLeague() const { return _currentLeague; }
    // A borrowed pointer to the highlight's instance, not to the template in _sGroupHighlight.
    // Callers must allow for null.
    korv::engine::GameObject* TopGroupHighlight() const { return _sGroupHighlightInstance.get(); }
    // The effect shown for a template (its instance once the effects are set up).
    korv::engine::GameObject* EffectOf(const korv::engine::TemplateRef<korv::engine::GameObject>& prefab) const;

    korv::engine::Ref<korv::engine::Text> _playerName;
    korv::engine::Ref<korv::engine::GameObject> _playerNameObject;
    korv::engine::Ref<korv::engine::Transform> _shieldRoot;
    std::vector<RatingGroupVisual> _ratingGroups;
    std::vector<korv::engine::Ref<korv::engine::Text>> _subgroupLabels;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _ratingVisualTurnOffList;
    korv::engine::Ref<korv::engine::Text> _sGroupRating;
    korv::engine::TemplateRef<korv::engine::GameObject> _sGroupHighlight;
    korv::engine::Ref<korv::engine::Transform> _sGroupHighlightContainer;
    bool _showGems = false;
    korv::engine::Ref<korv::engine::GameObject> _ratingScoresGemsRoot;
    std::vector<Gems> _ratingScoresGems;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingGemEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingRemoveGemEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingGroupEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingGroupDownEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingSubgroupEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _ratingSubgroupDownEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _legendRatingUpEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _legendRatingDownEffectPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _stripsEffectPrefab;
    float _animDelayBetweenStartAndGems = 1;
    float _animDelayBetweenGemAndGroup = 1;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _oldLeagueIconObjects;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _newLeagueIconObjects;
    korv::engine::Ref<korv::engine::Image> _leagueIcon;
    korv::engine::Ref<PvpRatingConfig> _pvpRatingConfig;

private:
    // Activates the effect (its instance once set up) and plays its sound.
    void ShowEffect(const korv::engine::TemplateRef<korv::engine::GameObject>& prefab, bool withSound = true);
    void ShowTopGroupHighlight(bool shown);
    void HideGroupParts();
    // The parameters are taken by value, and should stay so: a routine can be suspended long after
    // its caller has returned, and a reference to the caller's callback would then dangle.
    korv::engine::Routine LeagueChangeRoutine(std::function<void()> callback, int32_t rating, int32_t league, int32_t rank);
    korv::engine::Routine GroupChangeRoutine(int32_t pvpRating, int32_t legendaryPlace, std::function<void()> callback);

    int32_t _currentPvpRating = -1;
    // Starts at -1 rather than 0 because 0 is already LeagueType::None. A first league of 0
    // therefore still differs from the start value.
    int32_t _currentLeague = -1;
    int32_t _currentLegendaryPlace = -1;
    bool _effectsInited = false;
    korv::engine::Ref<korv::engine::GameObject> _sGroupHighlightInstance;
    // Held by value, so later changes to another list of icons do not show up here.
    std::vector<LeagueIcon> _leagueIcons;
    bool _hasLeagueIcons = false;
    // Template -> its instance, once the effects are set up.
    std::vector<std::pair<const korv::engine::GameObject*, korv::engine::Ref<korv::engine::GameObject>>> _effectInstances;
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {

template <>
struct FieldCodec<KorvaneCommon::UI::PvpRatingAvatar::Colorizer> : RecordCodec<KorvaneCommon::UI::PvpRatingAvatar::Colorizer> {
    using C = KorvaneCommon::UI::PvpRatingAvatar::Colorizer;
    // The list is built on the first call and shared afterwards. The strings are the names in the
    // stored data, so a C++ member can be renamed freely but its string cannot.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("color", &C::color), Member("widgets", &C::widgets)};
        return members;
    }
};
// Stands after the Colorizer codec because its widgets are Colorizers, and C++ wants a
// specialisation declared before anything instantiates it.
template <>
struct FieldCodec<KorvaneCommon::UI::PvpRatingAvatar::RatingGroupVisual>
    : RecordCodec<KorvaneCommon::UI::PvpRatingAvatar::RatingGroupVisual> {
    using C = KorvaneCommon::UI::PvpRatingAvatar::RatingGroupVisual;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("groupIndex", &C::groupIndex), Member("widgets", &C::widgets)};
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::UI::PvpRatingAvatar::Gems> : RecordCodec<KorvaneCommon::UI::PvpRatingAvatar::Gems> {
    using C = KorvaneCommon::UI::PvpRatingAvatar::Gems;
    // Only root and gems are data. EFFECT_NAME is a static constant and takes no part in the
    // record.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("root", &C::root), Member("gems", &C::gems)};
        return members;
    }
};

}  // namespace korv::engine
