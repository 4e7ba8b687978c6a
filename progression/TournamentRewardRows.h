#pragma once
// The rows of the tournament tables: a rating row (place, name, points, the
// reward of that place and, on the player's own row of an ended tournament, a
// claim button) and a group reward row (points to reach, the reward, a claim
// button once the player's points reach it, an earned mark). Both fill their
// reward cells from the reward's bundle in one order and claim from the server.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/CashAndCardsReward.h"
#include "data/tables/RewardType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Gradient.h"

namespace korv::engine {
class Button;
class GameObject;
class Text;
class UIGradient;
}  // namespace korv::engine
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class RewardContainerUI;

// The reward cells of a row, filled in order: extra mates, each positive cash slot, lootboxes, cards,
// shards, runes. Ids (cards, lootboxes, shards, runes) are counted per id and fill cells while the next
// cell's index is at most IdCellLimit(); other values fill one cell each, at most ValueCount() of a kind.
class TournamentRewardCells : public korv::engine::Behaviour {
public:
    using RewardType = KorvaneServer::GameData::RewardType;
    void SetupReward(const GameUtilsAccount::CashAndCardsReward& reward);
    void SetupRewardsOfType(const std::optional<std::vector<int32_t>>& values, RewardType kind);
    // Each id with its count, in the order ids first appear.
    static std::vector<std::pair<int32_t, int32_t>> ConvertRewardToDictionary(const std::vector<int32_t>& ids);
    // The cells shown, in order.
    std::vector<RewardContainerUI*> ShownCells() const;

    // Set in the scene.
    std::vector<korv::engine::Ref<RewardContainerUI>> _rewardContainers;

protected:
    virtual int32_t IdCellLimit() const = 0;
    virtual int32_t ValueCount() const = 0;
    // Starts again at the first cell, every cell hidden.
    void ResetCells();
    // Every cell's tap runs the action.
    void BindCells(const std::function<void()>& onTap);

    int32_t _currentContainerIndex = 0;

private:
    void FillNextCell(int32_t value, int32_t valueMax, RewardType kind);
};

class TournamentRatingItem : public TournamentRewardCells {
public:
    using InfoCallback = std::function<void(int32_t)>;
    static void RegisterType();

    void Setup(const std::string& accountName, int32_t place, int64_t points,
               std::shared_ptr<KorvaneServer::GameData::AccountTournamentData> tournamentData, bool isGlobal, bool isTournamentEnded,
               int32_t tournamentId, int32_t rewardId, InfoCallback infoCallback);
    // Shown for a reward not earned yet of an ended tournament.
    void CheckClaimButton();
    void OnClaimButtonClick();
    void OnRewardClaimed(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer);
    // A cell's tap: claims what may be claimed, else shows the reward.
    void OnInfoCallback();
    void Awake() override;

    int32_t RewardId() const { return _rewardId; }
    bool IsProcessing() const { return _isProcessingItem; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _placeLabel;
    korv::engine::Ref<korv::engine::UIGradient> _placeGradient;
    korv::engine::Ref<korv::engine::UIGradient> _nameGradient;
    korv::engine::Ref<korv::engine::Text> _nameLabel;
    korv::engine::Ref<korv::engine::Text> _pointsLabel;
    korv::engine::Ref<korv::engine::Button> _claimButton;
    std::vector<korv::engine::Gradient> _placeGradients;

protected:
    int32_t IdCellLimit() const override { return 2; }
    int32_t ValueCount() const override { return 3; }

private:
    bool IsEarned() const;

    std::shared_ptr<KorvaneServer::GameData::AccountTournamentData> _accountTournamentData;
    int32_t _rewardId = 0;
    bool _isGlobal = false;
    int32_t _tournamentId = 0;
    bool _isProcessingItem = false;
    int64_t _points = 0;
    InfoCallback _infoCallback;
    bool _isTournamentEnded = false;
};

class TournamentGroupRewardItem : public TournamentRewardCells {
public:
    using InfoCallback = std::function<void(int32_t)>;
    static void RegisterType();

    void Setup(int32_t points, int64_t playerPoints, int32_t rewardId,
               std::shared_ptr<KorvaneServer::GameData::AccountTournamentData> tournament, bool isEarned, InfoCallback infoCallback);
    // The claim button: sends while the claimable mark shows (every tap sends).
    void EarnReward();
    void OnRewardClaimed(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& answer);
    void OnInfoClick();
    void Awake() override;

    int32_t RewardId() const { return _rewardId; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _availibleObject;
    korv::engine::Ref<korv::engine::GameObject> _pointsObject;
    korv::engine::Ref<korv::engine::GameObject> _earnedObject;
    korv::engine::Ref<korv::engine::Text> _pointsToReachText;
    korv::engine::Ref<korv::engine::Button> _button;

protected:
    int32_t IdCellLimit() const override { return 1; }
    int32_t ValueCount() const override { return 2; }

private:
    int32_t _rewardId = 0;
    std::shared_ptr<KorvaneServer::GameData::AccountTournamentData> _tournament;
    int64_t _playerPoints = 0;
    InfoCallback _infoCallback;
};

}  // namespace KorvaneCommon::UI
