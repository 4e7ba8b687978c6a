// QuestEventManager: reading and writing the block, the walk of the game
// events, the completion order and the global parameters.

#include "rules/mission/QuestEventManager.h"

#include <algorithm>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextCompare.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "protocol/messages/BattleSession.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer::QuestEvents {

using GameEvents::GameEventType;

namespace {

// The numbered random parameters a script may hold, "Random_1" to "Random_15" (parameter n draws
// the level's random number n).
constexpr std::array<std::string_view, 15> NUMBERED_RANDOMS = {
    "Random_1", "Random_2",  "Random_3",  "Random_4",  "Random_5",  "Random_6",  "Random_7", "Random_8",
    "Random_9", "Random_10", "Random_11", "Random_12", "Random_13", "Random_14", "Random_15"};

}  // namespace

// Either pointer may be null. Without an account no challenge is checked while reading; without a
// level game events are ignored and special parameters stay as read.
QuestEventManager::QuestEventManager(const GameData::AccountData* userAccount, GameData::LevelData* level)
    : _userAccount(userAccount), _level(level) {}

// Appends, so earlier positions do not shift. Activation effects and the completed list refer to
// events by these positions.
void QuestEventManager::AddEvent(std::unique_ptr<QuestEvent> event) {
    if (event) _events.push_back(std::move(event));
}

// The two lists are parallel and must grow together, as one index serves both. Duplicate names are
// accepted, and lookups find the first.
void QuestEventManager::AddGlobalParameter(std::string name, int32_t value) {
    _globalParameterNames.push_back(std::move(name));
    _globalParameters.push_back(value);
}

// Reads the sections in the order Save writes them, skipping those the block's version does not
// have. Special parameters are filled in last, when the names are known.
void QuestEventManager::Load(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    _version = reader.ReadByte();
    // Versions start at 1; a later one than this reader's holds fields it cannot know.
    if (_version < 1 || _version > VERSION)
        throw korv::InvalidDataException("Mission script: version " + std::to_string(_version) +
                                          " is not one this reader knows (1 to " + std::to_string(VERSION) + ")");
    ReadEvents(reader);
    if (_version >= 9) {
        const int32_t count = reader.ReadCount("quest global parameters", 5);
        for (int32_t i = 0; i < count; ++i) {
            // Read in its own statement because C++ does not fix the order in which call arguments
            // are evaluated; reading both inside the call could take the value before the name.
            std::string name = reader.ReadString();
            AddGlobalParameter(std::move(name), reader.ReadInt32());
        }
    }
    if (_version >= 15) {
        // The completed list is replaced, whereas events and parameters are appended to what is
        // already there.
        _completedEvents.clear();
        const int32_t count = reader.ReadCount("quest completed events", 4);
        for (int32_t i = 0; i < count; ++i) _completedEvents.push_back(reader.ReadInt32());
        // Needs both the events and their completion order, so it cannot run earlier. The effects
        // would log an error on a null level.
        if (_level) ReplayPassability();
    }
    if (_version >= 17) ReadRewards(reader, CalculatedRewardsType::Challenges);
    if (_version >= 18) ReadRewards(reader, CalculatedRewardsType::CardAction);
    using K = GameData::LevelData::SpecialParameters;
    ResolveSpecialGlobalParameters("Random", K::Random, 0);
    // The array counts from 0 and the parameter names from 1: entry 4 is "Random_5" and asks for
    // index 5.
    for (size_t i = 0; i < NUMBERED_RANDOMS.size(); ++i)
        ResolveSpecialGlobalParameters(NUMBERED_RANDOMS[i], K::Random, static_cast<int32_t>(i) + 1);
    ResolveSpecialGlobalParameters("Random", K::Random, 0);
    ResolveSpecialGlobalParameters("Skulls_multiplier", K::SkullsMultiplier, 0);
    ResolveSpecialGlobalParameters("current_wave", K::SelectedWave, 0);
}

void QuestEventManager::ReadEvents(korv::BinaryReader& reader) {
    const int32_t count = reader.ReadCount("quest events", 14);
    _events.reserve(_events.size() + static_cast<size_t>(count));  // the count is bounded by the bytes left
    for (int32_t i = 0; i < count; ++i) {
        auto event = std::make_unique<QuestEvent>(reader, _version, _level);
        if (_userAccount) {
            // An inactive event takes no game events, so a challenge the account has already
            // completed is not run again in this battle.
            if (_userAccount->IsChallengeCompleted(*event)) event->SetActive(false);
            // Each victory event with a challenge overwrites the flag, so with several of them the
            // last one in the block decides.
            if (event->IsVictoryQuest() && event->challengeId > 0)
                isVictoryChallengeCompletedOnInit = _userAccount->IsChallengeCompleted(event->challengeId);
        }
        AddEvent(std::move(event));
    }
}

// Order matters when several events touch one zone: closed by the first and opened by the second
// must end open, so the effects run in completion order.
void QuestEventManager::ReplayPassability() {
    for (QuestEvent* event : GetOrderedCompletedEvents())
        for (const auto& effect : event->GetEffects()) effect->ApplyAfterLoading(_level);
}

// Fills a parameter the script declares but leaves at 0. The name must match exactly, case
// included, and a script without it is left alone.
void QuestEventManager::ResolveSpecialGlobalParameters(std::string_view name,
                                                       GameData::LevelData::SpecialParameters kind, int32_t index) {
    if (!_level) return;
    const auto found = std::find(_globalParameterNames.begin(), _globalParameterNames.end(), name);
    if (found == _globalParameterNames.end()) return;
    int32_t& value = _globalParameters[static_cast<size_t>(found - _globalParameterNames.begin())];
    // A value other than 0 is kept, so a number drawn earlier and saved survives loading. A saved
    // 0 is asked for again.
    if (value != 0) return;
    // A server-side level with its logic attached asks that logic; otherwise the battle session
    // supplies the number.
    if (_level->isServerSide && _level->GetServerLogic())
        value = _level->GetServerLogic()->GetLevelSpecialParameter(kind, index);
    else
        value = BattleSession::GetLevelSpecialParameter(static_cast<int32_t>(kind), index);
}

// Writes the current VERSION even if the block was loaded from an older one, so each section is
// written without a test. A change in the order needs the same change in Load.
void QuestEventManager::Save(korv::Stream& stream) const {
    korv::BinaryWriter writer(stream);
    writer.Write(VERSION);
    writer.Write(static_cast<int32_t>(_events.size()));
    for (const auto& event : _events) event->Save(writer);
    writer.Write(static_cast<int32_t>(_globalParameters.size()));
    for (size_t i = 0; i < _globalParameters.size(); ++i) {
        writer.Write(_globalParameterNames[i]);
        writer.Write(_globalParameters[i]);
    }
    writer.Write(static_cast<int32_t>(_completedEvents.size()));
    for (int32_t position : _completedEvents) writer.Write(position);
    WriteRewards(writer, CalculatedRewardsType::Challenges);
    WriteRewards(writer, CalculatedRewardsType::CardAction);
}

// Per account the file holds a flat run of key and row pairs, and the count is of rows, not of
// keys.
void QuestEventManager::ReadRewards(korv::BinaryReader& reader, CalculatedRewardsType type) {
    RewardsByAccount& table = _calculatedRewards[static_cast<size_t>(type)];
    const int32_t accounts = reader.ReadCount("precalculated reward accounts", 8);
    for (int32_t a = 0; a < accounts; ++a) {
        const int32_t accountId = reader.ReadInt32();
        const int32_t items = reader.ReadCount("precalculated reward items", 4);
        RewardsByKey byKey;
        for (int32_t i = 0; i < items; ++i) {
            const int32_t key = reader.ReadInt32();
            GameData::RewardItemData row;
            row.Load(reader);
            // Rows with the same key are gathered in reading order, whether or not they stand next
            // to each other.
            byKey[key].push_back(std::move(row));
        }
        table.Add(accountId, std::move(byKey));
    }
}

void QuestEventManager::WriteRewards(korv::BinaryWriter& writer, CalculatedRewardsType type) const {
    const RewardsByAccount& table = CalculatedRewards(type);
    writer.Write(static_cast<int32_t>(table.Count()));
    for (const auto& [accountId, byKey] : table) {
        writer.Write(accountId);
        // The total must precede the rows, so it takes a pass of its own: keys with 2 and 3 rows
        // give 5.
        int32_t items = 0;
        for (const auto& [key, rows] : byKey) items += static_cast<int32_t>(rows.size());
        writer.Write(items);
        for (const auto& [key, rows] : byKey)
            for (const auto& row : rows) {
                // Repeated for each row, since ReadRewards regroups by it. A key with no rows
                // leaves no trace in the file.
                writer.Write(key);
                row.Save(writer);
            }
    }
}

void QuestEventManager::CheckForPossibleErrors() const {
    for (const auto& event : _events) {
        for (const auto& condition : event->GetConditions()) condition->ChechForPossibleErrors();
        for (const auto& effect : event->GetEffects()) effect->ChechForPossibleErrors();
    }
}

// Hands one game event to one quest event and tells the listener of a change. The eventBit must
// belong to the kind of e.
void QuestEventManager::Offer(QuestEvent& event, GameEvents::GameEvent& e, uint64_t eventBit) {
    if (event.IsComplete() || !event.isActive()) return;  // it takes no event, and nothing changes
    // The quiet answer serves only to notify, so it is not worked out without a listener. Ask must
    // run either way, because it changes the event.
    const bool changed = event.MustAskAbout(eventBit) ? event.Ask(e) : _listener && event.QuietAnswer();
    if (changed && _listener) _listener->QuestChanged();
}

// Gives a game event to the quest events in list order, then rechecks those activated meanwhile.
// It can be entered again from inside an effect, as WonMission does.
void QuestEventManager::OnGameEvent(GameEvents::GameEvent& e) {
    if (!_level) return;
    // Parameter changes are not offered as they are. They are carried out first, and the quest
    // events then see QuestGlobalParamChanged. The cast relies on these two ids being sent with
    // that event class.
    if (e.id == GameEventType::ChangeQuestGlobalParam || e.id == GameEventType::ResetQuestGlobalParameter) {
        ChangeGlobalParameter(static_cast<GameEvents::GameQuestGlobalParameterEvent&>(e));
        return;
    }
    size_t i = 0;
    // Computed once, since it is the same for each quest event in the walk.
    const uint64_t eventBit = QuestCondition::EventBit(e.id);
    if (!_listener) {
        // Without a listener to tell, an event that need not ask its conditions is passed by, and
        // one that must ask is asked straight away (Offer's own tests have just passed). Only an
        // event asked can set a listener: it is told of that event's change, and the events after
        // it are offered.
        // The list is read again only after an event is asked: passing one by changes nothing.
        const std::unique_ptr<QuestEvent>* events = _events.data();
        size_t count = _events.size();
        while (i < count) {
            // The index moves on before the event is asked, so after the break below the second
            // loop resumes at the next event and none is offered twice. The reference stays good
            // if the list grows, because the events live on the heap.
            QuestEvent& event = *events[i++];
            if (event.IsComplete() || !event.isActive() || !event.MustAskAbout(eventBit)) continue;
            if (event.Ask(e) && _listener) _listener->QuestChanged();
            if (_listener) break;
            // Asking may have run effects that changed the list, and a vector that has grown may
            // have moved its storage.
            events = _events.data();
            count = _events.size();
        }
    }
    // With a listener every event is offered (one that does not ask may still answer it).
    if (_listener)
        for (; i < _events.size(); ++i) Offer(*_events[i], e, eventBit);
    // Left until the walk is over, so an event activated halfway is judged after the others have
    // seen this game event.
    if (!_eventsToRecheck.empty()) RecheckActivatedEvents();
}

// An index outside the list is ignored and nothing is announced.
void QuestEventManager::ChangeGlobalParameter(const GameEvents::GameQuestGlobalParameterEvent& change) {
    if (change.paramIndex < 0 || change.paramIndex >= static_cast<int32_t>(_globalParameters.size())) return;
    int32_t& value = _globalParameters[static_cast<size_t>(change.paramIndex)];
    // A reset stores 0 and any other change is added: 7 with a change of -2 becomes 5.
    value = change.id == GameEventType::ResetQuestGlobalParameter ? 0 : value + change.val;
    Log::Debug("Param: " + _globalParameterNames[static_cast<size_t>(change.paramIndex)] + " value " +
               std::to_string(value));
    // Carries the new value, not the difference. Its id is neither of the two that OnGameEvent
    // diverts here, so the nested call goes on to the quest events.
    GameEvents::GameQuestGlobalParameterEvent changed(GameEventType::QuestGlobalParamChanged, change.paramIndex,
                                                      value);
    OnGameEvent(changed);
}

// Offers an Empty event to the newly activated ones, so that an event whose conditions are already
// met completes without waiting for another game event.
void QuestEventManager::RecheckActivatedEvents() {
    GameEvents::GameEvent empty(GameEventType::Empty);
    const uint64_t emptyBit = QuestCondition::EventBit(empty.id);
    // The size is read on each pass because an offered event may activate others, which are
    // appended and handled in this loop. A nested OnGameEvent may also empty the list, and the
    // loop then ends.
    for (size_t i = 0; i < _eventsToRecheck.size(); ++i) Offer(*_eventsToRecheck[i], empty, emptyBit);
    _eventsToRecheck.clear();
}

// The flag is set first, so anything run by the event finds the mission won. The quest events are
// offered the event before it is sent to the level.
void QuestEventManager::WonMission(int32_t winnerTeam) {
    _wonMission = true;
    GameEvents::GameEventWithValue won(GameEventType::MissionWon, winnerTeam);
    OnGameEvent(won);
    if (_level) _level->SendGameEvent(won);
}

// Sets its flag before sending as well, but hands the event to the level alone and does not walk
// the quest events itself.
void QuestEventManager::LostMission() {
    _loseMission = true;
    GameEvents::GameEvent lost(GameEventType::MissionLose);
    if (_level) _level->SendGameEvent(lost);
}

// Position is an index into the event list; one outside it is ignored.
void QuestEventManager::SetEventActive(int32_t position, bool activate) {
    if (position < 0 || position >= static_cast<int32_t>(_events.size())) return;
    QuestEvent* event = _events[static_cast<size_t>(position)].get();
    event->SetActive(activate);
    // Queued rather than offered now, because this is called from an effect while events are being
    // walked. The queue is emptied at the end of OnGameEvent.
    if (activate) _eventsToRecheck.push_back(event);
}

// Finds the event's position by its address; an event of another manager is ignored.
void QuestEventManager::OnEventComplete(const QuestEvent* event) {
    const auto found = std::find_if(_events.begin(), _events.end(), [event](const auto& e) { return e.get() == event; });
    if (found == _events.end()) return;
    const auto position = static_cast<int32_t>(found - _events.begin());
    const auto earlier = std::find(_completedEvents.begin(), _completedEvents.end(), position);
    // A repeated completion moves to the end, so the list follows the latest completions: with 0,
    // 2, 1 stored, event 0 completing again gives 2, 1, 0.
    if (earlier != _completedEvents.end()) _completedEvents.erase(earlier);
    _completedEvents.push_back(position);
}

// Positions may come from a loaded block, so those outside the event list are skipped.
std::vector<QuestEvent*> QuestEventManager::GetOrderedCompletedEvents() const {
    std::vector<QuestEvent*> ordered;
    for (int32_t position : _completedEvents)
        if (position >= 0 && position < static_cast<int32_t>(_events.size()))
            ordered.push_back(_events[static_cast<size_t>(position)].get());
    return ordered;
}

// Ignores case and returns the first match, or -1 if the name is unknown. Special parameters are
// instead matched exactly.
int32_t QuestEventManager::GetGlobalParameterIndexByName(const std::string& name) const {
    for (size_t i = 0; i < _globalParameterNames.size(); ++i)
        if (korv::EqualsIgnoreCase(_globalParameterNames[i], name)) return static_cast<int32_t>(i);
    return -1;
}

// An unknown name passes -1 on and yields 0, so a caller that must tell a missing parameter from a
// zero one has to ask for the index.
int32_t QuestEventManager::GetGlobalParameterValueByName(const std::string& name) const {
    return GetGlobalParameterValueByIndex(GetGlobalParameterIndexByName(name));
}

int32_t QuestEventManager::GetGlobalParameterValueByIndex(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(_globalParameters.size())
               ? _globalParameters[static_cast<size_t>(index)]
               : 0;
}

// An unknown name is ignored, not added. No QuestGlobalParamChanged is raised, so conditions are
// not told of the new value.
void QuestEventManager::SetGlobalParameterByName(const std::string& name, int32_t value) {
    const int32_t index = GetGlobalParameterIndexByName(name);
    if (index >= 0) _globalParameters[static_cast<size_t>(index)] = value;
}

// Case counts here, so a name that GetGlobalParameterIndexByName finds may still be refused.
bool QuestEventManager::HasExactName(const std::string& name) const {
    return std::find(_globalParameterNames.begin(), _globalParameterNames.end(), name) !=
           _globalParameterNames.end();
}

}  // namespace KorvaneServer::QuestEvents
