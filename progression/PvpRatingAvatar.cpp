/*
 * Draws a player's rating badge in one of two forms: by league and rank, or by rating group with
 * subgroup labels, gems and a place in the top group. The Setup overloads draw at once, while
 * SetRatingWithAnimation draws at once only if no rating was shown before and otherwise starts a
 * routine. Both forms share the last shown rating, where -1 means none yet, and compare it with
 * the new one to choose effects. InitEffects must have run for the prefab effects to appear, as
 * ShowEffect looks up the instances it made.
 */
#include "progression/PvpRatingAvatar.h"

#include <cmath>
#include <utility>

#include "account/AccountData.h"
#include "battle/scene/SpawnObjectManager.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/economy/PvpLeaguesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/UtilitesScene.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PvpGroupData;
using KorvaneServer::GameData::PvpLeaguesDB;

namespace {

// A null effect, or one without the sound component, is passed over quietly.
void PlayAvatarEffectSound(engine::GameObject* effect) {
    if (auto* sound = effect ? effect->GetComponent<PlayAudioOnEvent>() : nullptr) sound->Play();
}

// Null when there is no pool manager; callers then go on without gem effects.
SpawnObjectManager* AvatarPools() { return SpawnObjectManager::IsExists() ? SpawnObjectManager::Instance() : nullptr; }

}  // namespace

void PvpRatingAvatar::RegisterType() {
    using A = PvpRatingAvatar;
    engine::ComponentTypes::Register<A>("PvpRatingAvatar")
        .Field("_playerName", &A::_playerName)
        .Field("_playerNameObject", &A::_playerNameObject)
        .Field("_shieldRoot", &A::_shieldRoot)
        .Field("_ratingGroups", &A::_ratingGroups)
        .Field("_subgroupLabels", &A::_subgroupLabels)
        .Field("_ratingVisualTurnOffList", &A::_ratingVisualTurnOffList)
        .Field("_sGroupRating", &A::_sGroupRating)
        .Field("_sGroupHighlight", &A::_sGroupHighlight)
        .Field("_sGroupHighlightContainer", &A::_sGroupHighlightContainer)
        .Field("_showGems", &A::_showGems)
        .Field("_ratingScoresGemsRoot", &A::_ratingScoresGemsRoot)
        .Field("_ratingScoresGems", &A::_ratingScoresGems)
        .Field("_ratingGemEffectPrefab", &A::_ratingGemEffectPrefab)
        .Field("_ratingRemoveGemEffectPrefab", &A::_ratingRemoveGemEffectPrefab)
        .Field("_ratingGroupEffectPrefab", &A::_ratingGroupEffectPrefab)
        .Field("_ratingGroupDownEffectPrefab", &A::_ratingGroupDownEffectPrefab)
        .Field("_ratingSubgroupEffectPrefab", &A::_ratingSubgroupEffectPrefab)
        .Field("_ratingSubgroupDownEffectPrefab", &A::_ratingSubgroupDownEffectPrefab)
        .Field("_legendRatingUpEffectPrefab", &A::_legendRatingUpEffectPrefab)
        .Field("_legendRatingDownEffectPrefab", &A::_legendRatingDownEffectPrefab)
        .Field("_stripsEffectPrefab", &A::_stripsEffectPrefab)
        .Field("_animDelayBetweenStartAndGems", &A::_animDelayBetweenStartAndGems)
        .Field("_animDelayBetweenGemAndGroup", &A::_animDelayBetweenGemAndGroup)
        .Field("_oldLeagueIconObjects", &A::_oldLeagueIconObjects)
        .Field("_newLeagueIconObjects", &A::_newLeagueIconObjects)
        .Field("_leagueIcon", &A::_leagueIcon)
        .Field("_pvpRatingConfig", &A::_pvpRatingConfig);
}

PvpRatingAvatar::~PvpRatingAvatar() = default;

// ---- the nested records ----

void PvpRatingAvatar::Colorizer::ColorizeAndEnable() const {
    for (const engine::Ref<engine::Graphic>& widget : widgets) {
        if (!widget) continue;
        widget->color = color;
        UIUtils::SetActive(widget->gameObject(), true);
    }
}

void PvpRatingAvatar::RatingGroupVisual::ColorizeAndEnable() const {
    for (const Colorizer& colorizer : widgets) colorizer.ColorizeAndEnable();
}

void PvpRatingAvatar::Gems::SetVisible(bool visible) const {
    // A repeated call with the same state returns early, so effects already playing are left
    // alone.
    if (!root || root->activeSelf() == visible) return;
    ClearEffects();
    root->SetActive(visible);
}

// Lights one gem per rating point above the group's start. With 1000 required and 1003 reached,
// gems 0, 1 and 2 are on; a rating below the start lights none.
void PvpRatingAvatar::Gems::Setup(int32_t requiredGroupRating, int32_t currentGroupRating, bool withAnim,
                                  const engine::GameObject* gemEffect, const engine::GameObject* removeGemEffect) const {
    ClearEffects();
    SpawnObjectManager* pools = AvatarPools();
    for (size_t i = 0; i < gems.size(); ++i) {
        engine::GameObject* gem = gems[i].get();
        if (!gem) continue;
        // Widened to 64 bits so the subtraction cannot overflow.
        const bool shown = static_cast<int64_t>(i) < static_cast<int64_t>(currentGroupRating) - requiredGroupRating;
        // Compares with the gem's state before SetActive below changes it, so only gems that
        // really switch get an effect.
        if (withAnim && gemEffect && removeGemEffect && pools && gem->activeSelf() != shown) {
            if (engine::GameObject* effect = pools->Spawn(shown ? gemEffect : removeGemEffect)) {
                // The name is the mark by which ClearEffects later finds this object and returns
                // it to the pool.
                effect->SetName(EFFECT_NAME);
                // Attached beside the gem, not under it, because a child of a gem that is being
                // switched off would not be visible.
                UtilitesScene::ParentTo(effect, gem->transform()->parent());
                PlayAvatarEffectSound(effect);
            }
        }
        gem->SetActive(shown);
    }
}

void PvpRatingAvatar::Gems::ClearEffects() const {
    SpawnObjectManager* pools = AvatarPools();
    if (!pools) return;
    for (const engine::Ref<engine::GameObject>& gem : gems) {
        engine::Transform* parent = gem ? gem->transform()->parent() : nullptr;
        if (!parent) continue;
        // Runs backwards, so a child leaving the parent on its return to the pool does not shift
        // the indices still to be visited.
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            if (child->name() == EFFECT_NAME) pools->DestroyObject(child);
        }
    }
}

// ---- set-up ----

void PvpRatingAvatar::Setup(const OpponentData& opponentData) {
    Setup(opponentData.pvpRating, opponentData.pvpLeague, opponentData.rank, opponentData.name);
}

void PvpRatingAvatar::Setup(int32_t rating, int32_t league, int32_t rank, const std::string& accountName) {
    // The icons are taken from the config once, at the first Setup of this form that finds one;
    // later calls keep them.
    if (_pvpRatingConfig && !_hasLeagueIcons) {
        _leagueIcons = _pvpRatingConfig->_leagueIcons;
        _hasLeagueIcons = true;
    }
    if (_playerName) _playerName->SetText(accountName);
    SetCurrentRating(rating, league, rank, false);
}

// A null account leaves the badge as it was.
void PvpRatingAvatar::Setup(const AccountData* account) {
    if (account) Setup(account->pvpRating, account->league, account->leagueRank, account->name);
}

void PvpRatingAvatar::Setup(const std::string& accountName, int32_t pvpRating, int32_t legendaryPlace) {
    if (_playerName) _playerName->SetText(accountName);
    // Three arguments select the group form, which does not touch the stored league.
    SetCurrentRating(pvpRating, false, legendaryPlace);
}

void PvpRatingAvatar::SetNameVisible(bool visible) { UIUtils::SetActive(_playerNameObject.get(), visible); }

// ---- effects ----

engine::GameObject* PvpRatingAvatar::EffectOf(const engine::TemplateRef<engine::GameObject>& prefab) const {
    // Instances are found by the prefab they came from. Before InitEffects, or for a prefab that
    // was not set, the result is null and ShowEffect does nothing.
    for (const auto& [original, instance] : _effectInstances)
        if (original == prefab.get()) return instance.get();
    return nullptr;
}

void PvpRatingAvatar::ShowEffect(const engine::TemplateRef<engine::GameObject>& prefab, bool withSound) {
    engine::GameObject* effect = EffectOf(prefab);
    if (!effect) return;
    UIUtils::SetActive(effect, true, true);
    if (withSound) PlayAvatarEffectSound(effect);
}

void PvpRatingAvatar::InitEffects() {
    // With the gem or group prefab missing the flag stays unset, so a later call can try again.
    if (_effectsInited || !_ratingGemEffectPrefab || !_ratingGroupEffectPrefab) return;
    // Gem effects are pooled because several gems can change at once; the effects below have one
    // instance each, which is kept and switched on when needed.
    if (SpawnObjectManager* pools = AvatarPools()) {
        pools->CreateObjectsPool(_ratingGemEffectPrefab.get(), 5);
        if (_ratingRemoveGemEffectPrefab) pools->CreateObjectsPool(_ratingRemoveGemEffectPrefab.get(), 5);
    }
    for (const engine::TemplateRef<engine::GameObject>* prefab :
         {&_ratingGroupEffectPrefab, &_ratingGroupDownEffectPrefab, &_ratingSubgroupEffectPrefab,
          &_ratingSubgroupDownEffectPrefab, &_legendRatingUpEffectPrefab, &_legendRatingDownEffectPrefab}) {
        if (*prefab)
            _effectInstances.emplace_back(prefab->get(),
                                          UtilitesScene::InstatiateAndParentGO(prefab->get(), _shieldRoot.get(), false));
    }
    // The strips go under the avatar's own parent, while the other instances go under the shield
    // root.
    if (_stripsEffectPrefab)
        _effectInstances.emplace_back(_stripsEffectPrefab.get(),
                                      UtilitesScene::InstatiateAndParentGO(_stripsEffectPrefab.get(),
                                                                           transform()->parent(), false));
    _effectsInited = true;
}

void PvpRatingAvatar::SetEffectsVisible(bool visible) {
    if (_effectsInited)
        if (engine::GameObject* strips = EffectOf(_stripsEffectPrefab)) UIUtils::SetActive(strips, visible);
    UIUtils::SetActive(_sGroupHighlightInstance.get(), visible);
}

void PvpRatingAvatar::ShowTopGroupHighlight(bool shown) {
    // Created on the first call that finds a prefab, then kept and only switched on or off.
    if (!_sGroupHighlightInstance && _sGroupHighlight)
        _sGroupHighlightInstance =
            UtilitesScene::InstatiateAndParentGO(_sGroupHighlight.get(), _sGroupHighlightContainer.get(), false);
    UIUtils::SetActive(_sGroupHighlightInstance.get(), shown);
}

// Clears the subgroup labels and the top group number, so that the caller can switch on just the
// one it needs. It therefore has to run before those are shown.
void PvpRatingAvatar::HideGroupParts() {
    for (const engine::Ref<engine::Text>& label : _subgroupLabels)
        if (label) UIUtils::SetActive(label->gameObject(), false);
    if (_sGroupRating) UIUtils::SetActive(_sGroupRating->gameObject(), false);
}

// ---- the league form ----

void PvpRatingAvatar::SetCurrentRating(int32_t rating, int32_t league, int32_t rank, bool isAnimated) {
    const bool animated = isAnimated && _currentPvpRating != -1;
    // Needs both an earlier rating and an earlier league, so a first drawing plays no league
    // effect.
    const bool leagueChanged = animated && _currentLeague != -1 && _currentLeague != league;
    const LeagueIcon* icon =
        _hasLeagueIcons ? FindPvpEntry(_leagueIcons, &LeagueIcon::League, static_cast<LeagueType>(league)) : nullptr;
    // Reads the old rating, so both branches call it just before they overwrite _currentPvpRating.
    // The direction comes from the rating, not from the league number.
    const auto showChange = [&] {
        if (leagueChanged) ShowEffect(_currentPvpRating < rating ? _ratingGroupEffectPrefab : _ratingGroupDownEffectPrefab);
    };
    if (icon && !icon->_sprite.empty()) {
        for (const auto& o : _oldLeagueIconObjects) UIUtils::SetActive(o.get(), false);
        for (const auto& o : _newLeagueIconObjects) UIUtils::SetActive(o.get(), true);
        if (_leagueIcon) _leagueIcon->sprite = icon->_sprite;
        showChange();
        _currentPvpRating = rating;
    } else {
        // Without a usable icon the badge falls back to the older look built from coloured groups.
        for (const auto& o : _oldLeagueIconObjects) UIUtils::SetActive(o.get(), true);
        for (const auto& o : _newLeagueIconObjects) UIUtils::SetActive(o.get(), false);
        PvpLeaguesDB& leagues = PvpLeaguesDB::Instance();
        // With an empty league table the given league counts as the top one, which gives index 0
        // and the highlight.
        const int32_t top = leagues.GetAll().empty() ? league : leagues.GetHighestLeague();
        // Parts are switched off only when the league differs or none was drawn; within one league
        // they stay on.
        if (_currentLeague == -1 || _currentLeague != league)
            for (const auto& o : _ratingVisualTurnOffList) UIUtils::SetActive(o.get(), false);
        // Groups are stored from the highest league down: with top league 6, league 4 uses entry
        // 2. An index outside the list colours nothing.
        const int32_t index = top - league;
        if (index >= 0 && index < static_cast<int32_t>(_ratingGroups.size()))
            _ratingGroups[static_cast<size_t>(index)].ColorizeAndEnable();
        HideGroupParts();
        ShowTopGroupHighlight(league == top);
        UIUtils::SetActive(_ratingScoresGemsRoot.get(), false);
        showChange();
        _currentPvpRating = rating;
    }
    _currentLeague = league;
    // Comes after HideGroupParts, which hides this same label. A rank below 1 hides it and leaves
    // its text unchanged.
    if (_sGroupRating) {
        if (rank >= 1) _sGroupRating->SetText(std::to_string(rank));
        UIUtils::SetActive(_sGroupRating->gameObject(), rank >= 1);
    }
}

void PvpRatingAvatar::SetRatingWithAnimation(std::function<void()> endAnimationCallback, int32_t rating,
                                             int32_t league, int32_t rank) {
    // Nothing was shown before, so there is no change to animate, and the callback runs before
    // this call returns.
    if (_currentPvpRating == -1) {
        SetCurrentRating(rating, league, rank, false);
        if (endAnimationCallback) endAnimationCallback();
        return;
    }
    StartCoroutine(LeagueChangeRoutine(std::move(endAnimationCallback), rating, league, rank));
}

engine::Routine PvpRatingAvatar::LeagueChangeRoutine(std::function<void()> callback, int32_t rating, int32_t league,
                                                     int32_t rank) {
    // The avatar can be destroyed during a wait, so this reference is checked after each one. If
    // it is gone, the callback is not called.
    const engine::Ref<PvpRatingAvatar> self(this);
    // A negative delay counts by its size: -0.5 waits half a second.
    co_await engine::WaitForSeconds{std::fabs(_animDelayBetweenStartAndGems)};
    if (!self) co_return;
    ShowEffect(_stripsEffectPrefab, false);
    // Stores the new rating and plays the league effect if the league changed; the callback
    // follows a second later.
    SetCurrentRating(rating, league, rank, true);
    co_await engine::WaitForSeconds{1};
    if (self && callback) callback();
}

// ---- the group form ----

void PvpRatingAvatar::SetCurrentRating(int32_t pvpRating, bool withAnim, int32_t legendaryPlace) {
    const bool animated = withAnim && _currentPvpRating != -1;
    // The old group is worked out from the stored rating before that is replaced. It is empty when
    // not animating, which also forces the full switch-off below.
    const std::optional<PvpGroupData> oldGroup =
        animated ? std::optional<PvpGroupData>(AccountData::GetPvpGroup(_currentPvpRating)) : std::nullopt;
    const PvpGroupData group = AccountData::GetPvpGroup(pvpRating);
    if (!oldGroup || oldGroup->groupIndex != group.groupIndex)
        for (const auto& o : _ratingVisualTurnOffList) UIUtils::SetActive(o.get(), false);
    if (group.groupIndex >= 0 && group.groupIndex < static_cast<int32_t>(_ratingGroups.size()))
        _ratingGroups[static_cast<size_t>(group.groupIndex)].ColorizeAndEnable();
    HideGroupParts();
    // Group 0 is the top group: it gets the highlight and the player's place number, where other
    // groups show the label of their subgroup.
    if (group.subgroupIndex >= 0 && group.subgroupIndex < static_cast<int32_t>(_subgroupLabels.size())) {
        ShowTopGroupHighlight(group.groupIndex == 0);
        if (group.groupIndex != 0) {
            if (const auto& label = _subgroupLabels[static_cast<size_t>(group.subgroupIndex)])
                UIUtils::SetActive(label->gameObject(), true);
        } else if (_sGroupRating) {
            _sGroupRating->SetText(std::to_string(legendaryPlace));
            UIUtils::SetActive(_sGroupRating->gameObject(), true);
        }
    }
    const bool groupChanged = animated && oldGroup->groupIndex != group.groupIndex;
    // A new group counts as a new subgroup even if the subgroup index is equal, as in group 3,
    // subgroup 1 to group 2, subgroup 1. The effect choice below relies on this, since it tests
    // the subgroup first.
    const bool subgroupChanged = animated && (oldGroup->subgroupIndex != group.subgroupIndex || groupChanged);
    const int32_t span = AccountData::GetPvpGroupRatingScoresCount(pvpRating);
    // Spans of 0 and -1 have no gem row, so the gem root is hidden for them.
    if (span != 0 && span != -1) {
        UIUtils::SetActive(_ratingScoresGemsRoot.get(), _showGems);
        if (_showGems) {
            // Hides the sets first, then shows the one whose gem count equals the span; a span of
            // 5 needs a set of five. If none matches, no gems are shown.
            for (const Gems& gems : _ratingScoresGems) gems.SetVisible(false);
            for (const Gems& gems : _ratingScoresGems) {
                if (gems.GetCount() != span) continue;
                gems.SetVisible(true);
                // Drawn without effects, because GroupChangeRoutine has already animated the gems
                // by the time it calls this.
                gems.Setup(group.requiredRating, pvpRating, false, nullptr, nullptr);
                break;
            }
        }
    } else {
        UIUtils::SetActive(_ratingScoresGemsRoot.get(), false);
    }
    // Taken before the stored rating is replaced at the end.
    const bool up = _currentPvpRating < pvpRating;
    if (subgroupChanged) {
        if (groupChanged) ShowEffect(up ? _ratingGroupEffectPrefab : _ratingGroupDownEffectPrefab);
        else ShowEffect(up ? _ratingSubgroupEffectPrefab : _ratingSubgroupDownEffectPrefab);
    } else if (group.groupIndex == 0 && _currentLegendaryPlace != -1 && _currentLegendaryPlace != legendaryPlace) {
        // A smaller place is better, so going from 12 to 7 plays the up effect. These effects play
        // without sound.
        ShowEffect(legendaryPlace < _currentLegendaryPlace ? _legendRatingUpEffectPrefab : _legendRatingDownEffectPrefab,
                   false);
    }
    // Stored last, because the comparisons above need the previous rating and place.
    _currentPvpRating = pvpRating;
    _currentLegendaryPlace = legendaryPlace;
}

void PvpRatingAvatar::SetRatingWithAnimation(int32_t pvpRating, int32_t legendaryPlace,
                                             std::function<void()> onEndRatingAnim) {
    if (_currentPvpRating == -1) {
        SetCurrentRating(pvpRating, false, legendaryPlace);
        if (onEndRatingAnim) onEndRatingAnim();
        return;
    }
    // The callback is moved into the routine, which keeps it until the animation ends.
    StartCoroutine(GroupChangeRoutine(pvpRating, legendaryPlace, std::move(onEndRatingAnim)));
}

engine::Routine PvpRatingAvatar::GroupChangeRoutine(int32_t pvpRating, int32_t legendaryPlace,
                                                    std::function<void()> callback) {
    const engine::Ref<PvpRatingAvatar> self(this);
    co_await engine::WaitForSeconds{std::fabs(_animDelayBetweenStartAndGems)};
    if (!self) co_return;
    // Read after the wait, so the gems start from whatever rating is shown at that moment.
    const PvpGroupData shown = AccountData::GetPvpGroup(_currentPvpRating);
    const int32_t span = AccountData::GetPvpGroupRatingScoresCount(_currentPvpRating);
    if (span != 0 && span != -1 && _showGems)
        for (const Gems& gems : _ratingScoresGems)
            if (gems.GetCount() == span) {
                // Animates within the old group's gem set using the new rating. With a start of
                // 1000 and five gems, a rise to 1007 lights all five and a fall to 998 puts all
                // out; the new group is drawn afterwards.
                gems.Setup(shown.requiredRating, pvpRating, true, _ratingGemEffectPrefab.get(),
                           _ratingRemoveGemEffectPrefab.get());
                break;
            }
    ShowEffect(_stripsEffectPrefab, false);
    co_await engine::WaitForSeconds{std::fabs(_animDelayBetweenGemAndGroup)};
    if (!self) co_return;
    // The stored rating is still the old one here, which lets this call detect the group change
    // and pick its effect.
    SetCurrentRating(pvpRating, true, legendaryPlace);
    co_await engine::WaitForSeconds{1};
    if (self && callback) callback();
}

}  // namespace KorvaneCommon::UI
