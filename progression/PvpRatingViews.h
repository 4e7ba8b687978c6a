#pragma once
// The parts of the lobby's PvP rating dialog: a section button and panel, a
// row of the Gold and Platinum tables (place or rank picture, name, rating
// with wins and losses, the player's highlight, the separator) and one
// league's season reward line (icon, name, reward cells with separators, the
// collect button with its highlight). They only show what they are given and
// raise their clicks.

#include <cstdint>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "progression/PvpRatingConfig.h"

namespace korv::engine {
class GameObject;
class Image;
class Text;
class Transform;
class UIGradient;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;

template <class T>
class SectionButtonView : public korv::engine::Behaviour {
public:
    T SectionType() const { return _sectionType; }
    GameButtonUI* GameButton() const { return _gameButton.get(); }
    korv::engine::Text* LabelText() const { return _labelText.get(); }

    T _sectionType{};
    korv::engine::Ref<GameButtonUI> _gameButton;
    korv::engine::Ref<korv::engine::Text> _labelText;
};

class PvpRatingSectionButtonView : public SectionButtonView<PvpRatingSectionType> {
public:
    static void RegisterType();
};

class PvpRatingSectionPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    PvpRatingSectionType SectionType() const { return _sectionType; }
    PvpRatingSectionType _sectionType = PvpRatingSectionType::None;
};

class RatingTableItemView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Init(std::vector<RankSpriteData> rankSprites, std::vector<RankGradientData> rankGradients,
              std::string ratingLableTextKey, std::string ratingWinLosesLableTextKey, korv::engine::Color playerNameColor,
              korv::engine::Color standardNameColor);
    // The rank picture (and its gradient on the rank and the name) only with useRankTextures.
    void Setup(int32_t rank, const std::string& accountName, int32_t rating, int32_t wins, int32_t loses,
               bool isPlayerItem, bool isAfterPlayerItem, bool useRankTextures);
    void LocalizeTexts(const std::string& languageName);
    // The first row and the rows hidden by the player's highlight have no separator.
    static bool IsSeparatedItem(int32_t rank, bool isHiddenByHighlight);

    korv::engine::Ref<korv::engine::Image> _rankIcon;
    korv::engine::Ref<korv::engine::Text> _rankText;
    korv::engine::Ref<korv::engine::UIGradient> _rankGradient;
    korv::engine::Ref<korv::engine::Text> _accountName;
    korv::engine::Ref<korv::engine::UIGradient> _nameGradient;
    korv::engine::Ref<korv::engine::Text> _ratingLable;
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    korv::engine::Ref<korv::engine::GameObject> _separator;

private:
    void SetRank(int32_t rank, bool useRankTextures, const RankGradientData* gradient);
    void SetName(const std::string& accountName, bool isPlayerItem, const RankGradientData* gradient);

    std::vector<RankSpriteData> _rankSprites;
    std::vector<RankGradientData> _rankGradients;
    std::string _ratingLableTextKey;
    std::string _ratingWinLosesLableTextKey;
    int32_t _rating = 0;
    korv::engine::Color _playerNameColor = korv::engine::Color::white();
    korv::engine::Color _standardNameColor = korv::engine::Color::white();
    int32_t _wins = 0;
    int32_t _loses = 0;
};

class LeagueSeasonRewardItemView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    ~LeagueSeasonRewardItemView() override;

    korv::Event<int32_t> OnSeasonRewardCollectClick;

    // Hides the collect button and its highlight.
    void Init(std::string rankingRewardKey, std::string collectButtonKey);
    void Setup(int32_t league, const GameUtilsAccount::CashAndCardsRewardOrdered& leagueReward,
               const std::string* leagueIcon, const LeagueGradientData* leagueGradientData,
               const korv::engine::GameObject* rewardContainerPrefab, const korv::engine::GameObject* rewardsSeparatorPrefab);
    void LocalizeTexts();
    void ToggleRewardActivation(bool isActive);
    void ClearData();
    // The reward cells and separators made, in order.
    const std::vector<korv::engine::Ref<korv::engine::GameObject>>& RewardObjects() const { return _rewardObjects; }

    korv::engine::Ref<korv::engine::Image> _leagueIcon;
    korv::engine::Ref<korv::engine::Text> _leagueLable;
    korv::engine::Ref<korv::engine::UIGradient> _leagueLableGradient;
    korv::engine::Ref<korv::engine::Text> _rankingRewardText;
    korv::engine::Ref<GameButtonUI> _collectButton;
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    korv::engine::Ref<korv::engine::Transform> _rewardsContent;

private:
    void SetupRewards(const GameUtilsAccount::CashAndCardsRewardOrdered& leagueReward,
                      const korv::engine::GameObject* rewardContainerPrefab,
                      const korv::engine::GameObject* rewardsSeparatorPrefab);
    void DestroyRewardObjects();

    std::string _rankingRewardKey;
    std::string _collectButtonKey;
    std::string _leagueTextKey;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _rewardObjects;
};

}  // namespace KorvaneCommon::UI
