#pragma once
// The game's event counters: each reported game event moves one or more of the
// account's event counters at once and reports each to the server
// (UpdateEventCounter), whose answer brings the counter's total, the day's
// tasks after the change and the hero-path points it earned, shown as toasts.
// A process-wide manager; while it lives it is the account rules' counter
// service.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/EventCountersService.h"
#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"
#include "progression/PiggybankEventData.h"
#include "shell/SingletonCrossScene.h"
#include "ui/PopupMessager.h"

namespace KorvaneServer::GameData {
class DailyTaskModel;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon {

class EventCountersManager : public SingletonCrossScene<EventCountersManager>,
                             public IDataManager,
                             public IEventCountersService {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.EventCountersManager";
    static constexpr int32_t EVENTS_COUNT = 122;
    static constexpr int32_t RARITIES_COUNT = 5;

    EventCountersManager();

    void Awake() override;
    void OnDestroy() override;

    // Wraps the pair in an event record and reports it.
    void SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) override;
    // Adds the delta to each counter of the event, in the table's order, each followed by its request.
    void SaveData(const IEnumValueData& data) override;
    // Counts the cards per rarity (a card missing from the card table throws), then reports the
    // receiving type's card event of each rarity, Common to Legendary, also with a count of 0.
    void SaveReceivingCardsEventsByIds(RewardRecievingType receivingType, const std::vector<int32_t>& cardIds) override;
    // Reports the positive credits, parts and gold slots (0, 1, 4) as the source's earning events.
    void SaveReceivingCashEvents(const std::vector<int32_t>& cash, RewardRecievingType source) override;
    // Rune ids 1, 2 and 3 report the iron, ice and fire spending; any other id nothing.
    void SaveRunesChargeEvents(int32_t runeId, int32_t amount) override;

    // The answer of every counter request.
    void OnUpdateEventsCounterResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    // One toast per task of the new list, known before, with at least 1 point and a changed value.
    void ShowDailyTaskProgressMessage(const korv::Dictionary<std::string, int64_t>* oldTasksPoints,
                                      const korv::List<KorvaneServer::GameData::DailyTaskModel>& newTasks);
    void ShowHeroPathPointsAdded(int32_t points);

    // The counters an event moves, in order (empty for a value outside the events).
    const std::vector<int32_t>& CountersOf(PiggyEventTypeEnum event) const;

private:
    // To the lobby's toasts in the scene "Lobby", to the battle HUD's elsewhere.
    void ShowPopup(NewUI::PopupMessageType type, const std::vector<std::string>& args);
    std::string Name() const;
    // The process-wide instance the reports go through (this one after the quit notice).
    EventCountersManager& Reporter();

    std::array<std::vector<int32_t>, EVENTS_COUNT> _eventTypeToCounters;
    IEventCountersService* _previousService = nullptr;
    bool _installed = false;
};

}  // namespace KorvaneCommon
