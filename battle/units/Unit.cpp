/*
 * Drives the scene view of one battle unit and keeps it in step with the rules unit behind it.
 * Awake gathers the sibling components, SetUnit then binds the rules unit, places and turns the
 * model and arms it. Calls from the battle go down to the rules unit first and refresh the HUD
 * after. The On... handlers carry rules events back up into animation, health, popups and
 * counters. A smooth turn is started by Rotate and finished by Update. Most methods tolerate a
 * missing rules unit or component by doing nothing or returning a default.
 */
#include "battle/units/Unit.h"

#include "battle/GameLogic.h"

#include <algorithm>
#include <any>

#include "account/EventCountersService.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/logic/TimerGameAction.h"
#include "account/SessionAccount.h"
#include "battle/units/CellMap.h"
#include "battle/units/Health.h"
#include "battle/units/UnitAccessories.h"
#include "battle/units/UnitColliders.h"
#include "battle/units/UnitHUD.h"
#include "battle/units/UnitXRayController.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponHolder.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/MissionsDB.h"
#include "data/serialization/Serializer.h"
#include "engine/maths/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Projector.h"
#include "engine/ComponentType.h"
#include "protocol/session/ServerRequest.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/UnitEventsListener.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "shell/UtilitesScene.h"

using KorvaneServer::GameData::CardData;
using korv::engine::Quaternion;
using korv::engine::Transform;
using korv::engine::Vector3;

void Unit::RegisterType() {
    // The base type is registered first because the chain below names it as the base.
    QuestObjects::QuestObject::RegisterType();
    korv::engine::ComponentTypes::Register<Unit>(TYPE_NAME)
        .Base<QuestObjects::QuestObject>()
        .Field("prefabId", &Unit::prefabId)
        .Field("type", &Unit::type)
        .Field("team", &Unit::team)
        .Field("visibilityRange", &Unit::visibilityRange)
        .Field("autoTakeDamage", &Unit::autoTakeDamage)
        .Field("allyHead", &Unit::allyHead)
        .Field("enemyHead", &Unit::enemyHead)
        .Field("transformToRotate", &Unit::transformToRotate)
        .Message("ForceDeathAnim", &Unit::ForceDeathAnim);
}

// ---- creation and frames ----

void Unit::Awake() {
    // Any of these may be missing on a given prefab, so the code below tests the pointer before it
    // uses a component.
    _health = GetComponent<Health>();
    _hud = GetComponent<UnitHUD>();
    _colliders = GetComponent<UnitColliders>();
    _accessories = GetComponent<UnitAccessories>();
    _weaponHolder = GetComponent<WeaponHolder>();
    _animation = GetComponent<UnitAnimation>();
    _xRayController = GetComponent<UnitXRayController>();
    if (UnitAnimation* animation = _animation.get()) animation->SetListener(this);
    if (WeaponHolder* holder = _weaponHolder.get()) holder->SetOwner(this);
    // No rules unit is normally bound this early, so IsMovable answers from the serialized type. A
    // unit without a rotator never starts a smooth turn: StartTurn and the aiming Rotate both
    // return at once.
    if (IsMovable()) {
        _rotator = std::make_unique<SmoothMovement>();
        _rotator->SetUseSmooth(false);
    }
    // The shadow is optional; OnStartDisappear and AlignToBoard test for it again.
    if (Transform* shadow = transform()->Find(SHADOW_NAME)) _shadowPlane = shadow->gameObject();
    SetHighlightVisible(false);
}

void Unit::Update() {
    // An immovable unit has no turn to advance, so it switches its own updates off. PrepareForTurn
    // enables the component again, and the next Update disables it once more.
    if (!IsMovable()) {
        SetEnabled(false);
        return;
    }
    // The rotator's Update returns false when the turn is over. The test of _rotator here is what
    // lets EndRunningTurn use it unchecked.
    if (_isRotate && _rotator && !_rotator->Update()) EndRunningTurn();
}

// A rules unit that outlives its view must not call a view that is gone.
void Unit::OnDestroy() {
    if (_unit && _unit->UnitEventListeners()) _unit->UnitEventListeners()->RemoveListener(this);
    // The callback gets only the id, not the view, which is being destroyed.
    if (_onDestroyCallback) _onDestroyCallback(questObjectId);
}

// ---- binding and placement ----

void Unit::SetUnit(ServerUnit* unit, bool isLobby) {
    // Binding null is the one input refused with an exception; a missing Health component is only
    // logged and the binding goes on.
    if (!unit) throw korv::ArgumentNullException("Unit.SetUnit: the rules unit of '" + name() + "' is null");
    // A view bound again follows only its new unit.
    if (_unit && _unit.get() != unit && _unit->UnitEventListeners()) _unit->UnitEventListeners()->RemoveListener(this);
    _unit.Bind(unit);
    unit->SetListener(this);
    if (Health* health = _health.get()) health->SetHealth(unit->maxHealth, unit->health);
    else Log::Error("Unit.SetUnit: the unit object '" + name() + "' has no Health component");
    // Must follow the Bind above, since the percentage is read from the bound rules unit.
    PassHealthPercent();
    // The view keeps its own copy of the team. IsEnemy reads this copy, so it has to be set before
    // anything that asks which side the unit is on.
    team = unit->team;
    questObjectId = unit->questObjectId;
    // The rules unit knows its cell as data with indices i and j; the map turns these into the
    // scene cell. Without a battle map, or without a cell, the model stays where it is.
    if (const auto* data = unit->GetCell())
        if (const CellMap* map = BattleMap()) SetCell(map->GetCell(data->i, data->j));
    // This is a forced rotation, so the model faces the right way at once and no turn is left
    // running.
    RotateByCurrentDirection();
    if (UnitHUD* hud = _hud.get()) hud->UpdateAll();
    // A lobby unit is complete here: it gets no equipment from the rules unit, no listener call
    // and no first weapons from this method, and AlignToBoard later skips it.
    if (isLobby) {
        _isLobby = true;
        return;
    }
    if (WeaponHolder* holder = _weaponHolder.get()) {
        const auto& equipment = unit->GetEquipment();
        // Slot 0 passes true to the holder and the other slots pass false, the same mapping
        // EquipWeapon uses. Cards without weapon data have no model to show and are skipped.
        for (size_t slot = 0; slot < equipment.size(); ++slot)
            if (const CardData* card = unit->GetCardFromEquipment(static_cast<int32_t>(slot)); card && card->weapon)
                holder->EquipWeapon(card, slot == 0);
    }
    // Listeners hear of the unit after its equipment is shown but before first weapons are chosen.
    // SetupInitialWeapons does nothing when the holder already has a weapon, so equipment from the
    // rules unit takes precedence.
    for (IUnitListener* listener : _listeners) listener->OnUnitSetStats(this);
    SetupInitialWeapons();
}

// Moves the unit in the rules and in the scene together. A null cell clears the link on both sides
// and leaves the model standing where it was.
void Unit::SetCell(Cell* cell) {
    _cell = cell;
    if (_unit) _unit->SetCell(cell ? cell->data() : nullptr);
    if (!cell) return;
    if (const CellMap* map = BattleMap()) GetTransform()->SetPosition(map->CalculateUnitPosition(this, cell));
}

// Null outside a battle, so callers have to test the result before placing anything.
const CellMap* Unit::BattleMap() {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    return battle ? battle->Map() : nullptr;
}

void Unit::ApplyUserConfig(const KorvaneServer::GameData::AccountData::MateConfig& config) {
    if (_unit) _unit->ApplyUserConfig(config);
}

// ---- turn cycle ----

void Unit::PrepareForTurn() {
    // A unit that takes turns joins the initiative bar (the bar ignores one already on it).
    if (ServerUnit* unit = _unit.get()) {
        ::GameLogic* logic = ::GameLogic::IsExists() ? ::GameLogic::Instance() : nullptr;
        ::GameLogic::IInitiativeBarService* bar = logic ? logic->InitiativeBarService() : nullptr;
        const KorvaneServer::GameData::LevelData* level = unit->GetLevelData();
        // Blind and immovable units stay off the bar. The rest need one of three reasons: the
        // level counts them as aggred, their behaviour is not Standing, or their team is human. A
        // Standing AI unit that is not yet aggred therefore does not appear.
        if (bar && level && unit->IsMovable() && !unit->IsBlind() &&
            (level->IsUnitAggred(unit) || unit->aiBehavior != KorvaneServer::AI::Brain::BehaviorType::Standing ||
             level->IsHuman(unit->team)))
            bar->AddUnitToBar(unit);
    }
    if (_unit) _unit->PrepareForTurn();
    // Turns updates back on in case Update had switched them off. The HUD is refreshed last so
    // that it reads the state the rules unit has just prepared.
    SetEnabled(true);
    UpdateHudEffects();
}

void Unit::EndTurn() {
    // The rules unit ends its turn before the popup is chosen, so the action count and the used
    // cards flag are read as they stand after that call.
    if (_unit) _unit->EndTurn();
    UpdateHudEffects();
    ShowEndTurnPopup();
}

// An AI's or an enemy's end of turn says why it ended, and the battle pauses to let it be read.
void Unit::ShowEndTurnPopup() {
    Health* health = _health.get();
    // Without Health there is nowhere to spawn the text, so the pause is skipped as well. A
    // player's own hand-driven unit gets neither.
    if (!health || IsDead() || !((_unit && _unit->IsControllerByAi()) || IsEnemy())) return;
    const int32_t actions = _unit ? _unit->GetActionsCount() : 0;
    const bool usedCards = _unit && _unit->HasUsedCards();
    // One or more actions left reads as a skipped turn. With 0 left, the text is the end of turn
    // if cards were used and the dropping of cards if none were; a negative count gives the end of
    // turn either way.
    const char* key = actions >= 1                ? "unit_popup_skip_turn"
                      : actions < 0 || usedCards ? "unit_popup_end_turn"
                                                 : "unit_popup_drop_cards";
    health->SpawnText(LocalizationUtils::LocalizeText(key));
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get())
        battle->GetLogicProcessor().AddGameAction(std::make_shared<TimerGameAction>(END_TURN_POPUP_PAUSE), 0);
}

// ---- forwarding ----

void Unit::AddCards(const std::vector<int32_t>& cards) {
    if (_unit) _unit->AddCards(cards);
    // From here on GetHandSize counts the real hand instead of estimating it from the deck. The
    // HUD is refreshed after the rules unit has taken the cards, as in the other card methods
    // below.
    _isHandInitialized = true;
    if (UnitHUD* hud = _hud.get()) hud->UpdateCards();
}

void Unit::CardUsed(int32_t cardIndex, int32_t action) {
    if (_unit) _unit->CardUsed(cardIndex, action);
    if (UnitHUD* hud = _hud.get()) hud->UpdateCards();
}

void Unit::DropCardFromHand(int32_t cardIndex) {
    if (_unit) _unit->DropCardFromHand(cardIndex);
    if (UnitHUD* hud = _hud.get()) hud->UpdateCards();
}

void Unit::DropCards(const std::vector<int32_t>& cardsToDrop) {
    if (_unit) _unit->DropCards(&cardsToDrop);
    if (UnitHUD* hud = _hud.get()) hud->UpdateCards();
}

void Unit::SetHand(const std::vector<int32_t>& cardsIds) {
    // Replaces the hand in the rules unit only. The flag that AddCards sets is untouched, so
    // GetHandSize goes on estimating from the deck until AddCards has run.
    if (_unit) _unit->SetHand(&cardsIds);
}

int32_t Unit::GetHandSize() const {
    // Before the hand is dealt the size is predicted: the deck's card count, capped at
    // DEFAULT_HAND_SIZE. With no rules unit, a deckId of 0 or less, or an unknown deck, the
    // default itself is returned.
    if (_isHandInitialized && _unit) return static_cast<int32_t>(_unit->GetHand().size());
    if (!_unit || _unit->deckId <= 0) return DEFAULT_HAND_SIZE;
    const KorvaneServer::GameData::DeckData* deck = KorvaneServer::GameData::DecksDB::Get(_unit->deckId);
    if (!deck) return DEFAULT_HAND_SIZE;
    return std::min(static_cast<int32_t>(deck->cards.size()), DEFAULT_HAND_SIZE);
}

const CardData* Unit::GetCardFromEquipment(int32_t equipmentSlot) const {
    return _unit ? _unit->GetCardFromEquipment(equipmentSlot) : nullptr;
}

std::array<Unit::ServerUnit::EquipmentSlot, Unit::ServerUnit::EQUIPMENT_SIZE>& Unit::GetEquipment() {
    // The method returns a reference into the rules unit, so unlike its neighbours it has no empty
    // value to fall back on and throws instead.
    if (!_unit) throw korv::InvalidOperationException("Unit.GetEquipment: '" + name() + "' has no rules unit");
    return _unit->GetEquipment();
}

void Unit::Reload(const CardData* card, int32_t equipSlotId) {
    if (_unit) _unit->Reload(card, equipSlotId);
}

void Unit::AddEffort(int32_t value) {
    if (_unit) _unit->AddEffort(value);
}

void Unit::DecreaseEffort(int32_t value, bool isEndTurnDecrease) {
    if (_unit) _unit->DecreaseEffort(value, isEndTurnDecrease);
}

void Unit::SetDirection(Direction direction) {
    // Changes the facing in the rules and refreshes the HUD; the model is not turned here, that is
    // the work of the Rotate methods.
    if (_unit) _unit->SetDirection(direction);
    UpdateHudEffects();
}

void Unit::RemoveStatus(int32_t statusId) {
    if (_unit) _unit->RemoveStatus(statusId);
    UpdateHudEffects();
}

void Unit::ResetRage() {
    if (_unit) _unit->ResetRage();
}

// The id 0 means that there is no death card or no rules unit.
int32_t Unit::deathCard() const { return _unit && _unit->deathCard ? _unit->deathCard->id : 0; }

// Before binding, the serialized type decides and only a Barrel counts as immovable; afterwards
// the rules unit has the say.
bool Unit::IsMovable() const { return _unit ? _unit->IsMovable() : type != ServerUnit::UnitType::Barrel; }

// ---- weapons ----

void Unit::UseWeapon(const CardData* card) {
    if (WeaponHolder* holder = _weaponHolder.get()) holder->UseWeapon(card);
    else Log::Error("WeaponHolder is null unit: " + name());
}

void Unit::EndUseWeapon() {
    if (WeaponHolder* holder = _weaponHolder.get()) holder->EndUseWeapon();
    else Log::Error("WeaponHolder is null unit: " + name());
}

// With useAnimation the weapon known to the animation wins, and the holder's used weapon is the
// fallback. Passing false asks the holder alone. The result may be null in both cases.
Weapon* Unit::GetWeapon(bool useAnimation) const {
    if (const UnitAnimation* animation = _animation.get(); useAnimation && animation)
        if (Weapon* weapon = animation->GetWeapon()) return weapon;
    const WeaponHolder* holder = _weaponHolder.get();
    return holder ? holder->GetUsedWeapon() : nullptr;
}

WeaponHolder* Unit::GetWeaponHolder() const { return _weaponHolder.get(); }

void Unit::Equip(const CardData* card, int32_t equipSlotId) {
    if (!card || !_unit) return;
    // Rules first, then the model. The rules unit gets the card whether or not it has weapon data;
    // EquipWeapon ignores cards without it.
    const auto equipOne = [this](const CardData* one, int32_t slot) {
        _unit->Equip(one, slot);
        EquipWeapon(one, slot);
    };
    if (card->handType != CardData::HandType::PairHanded) {
        equipOne(card, equipSlotId);
        return;
    }
    // A pair card is not equipped itself. Its two UseCard actions name the real cards: the main
    // action's first parameter goes to slot 0 and the additional action's to slot 1, whatever
    // equipSlotId says. A parameter of 0 means that half is absent.
    if (card->actionType == CardData::ActionType::UseCard && card->actionParameters[0] != 0)
        equipOne(KorvaneServer::GameData::CardsDB::Get(card->actionParameters[0]), 0);
    if (card->additionalActionType == CardData::ActionType::UseCard && card->additionalActionParameters[0] != 0)
        equipOne(KorvaneServer::GameData::CardsDB::Get(card->additionalActionParameters[0]), 1);
}

void Unit::EquipWeapon(const CardData* card, int32_t equipSlotId) {
    if (card && _weaponHolder && card->weapon) _weaponHolder->EquipWeapon(card, equipSlotId == 0);
}

void Unit::OnTriggerEnter(korv::engine::Collider* other) {
    if (!other || !other->CompareTag("WeaponCollider")) return;
    // The event carries a Unit pointer inside std::any, so a receiver has to cast it back to
    // exactly that type.
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get())
        battle->SendEvent(korv::client::GameLogic::Events::HitColliderInUnit, std::any(this));
}

// ---- first weapons ----

std::vector<const CardData*> Unit::InitialWeaponSource() const {
    using KorvaneServer::GameData::CardsDB;
    using KorvaneServer::GameData::DecksDB;
    // An unknown deck gives an empty list, and null entries are dropped, so the result holds only
    // usable cards.
    const auto deckCards = [](int32_t deckId) {
        std::vector<const CardData*> cards;
        if (const auto* deck = DecksDB::Get(deckId))
            for (const CardData* card : deck->cards)
                if (card) cards.push_back(card);
        return cards;
    };
    // A deckId of -1 means the cards do not come from the deck table: they are taken from the PvP
    // opponent's data or from the player's account.
    if (_unit && _unit->deckId == -1) {
        const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (KorvaneServer::ServerRequest::IsPvp() && battle && !battle->IsOurTeam(team)) {
            Log::Warning("SetupInitialWeapons for enemy hero. ServerRequest.opponentData=" +
                         (KorvaneServer::ServerRequest::opponentData ? KorvaneServer::Utils::Serializer::SerializableObjectToString(&*KorvaneServer::ServerRequest::opponentData, 0)
                                                      : std::string("null")));
            // The opponent's deck is a list of ids. Ids that the card table does not know are left
            // out, and without opponent data the list is empty, which leaves the unit without
            // first weapons.
            std::vector<const CardData*> cards;
            if (KorvaneServer::ServerRequest::opponentData)
                for (int32_t id : KorvaneServer::ServerRequest::opponentData->deck)
                    if (const CardData* card = CardsDB::TryGet(id)) cards.push_back(card);
            return cards;
        }
        const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
        std::vector<const CardData*> cards;
        if (account)
            if (const auto* deck = account->GetActiveDeck()) cards = deck->ToCardsList();
        // The active deck belongs to the armour selected in the account. If this unit's prefab
        // maps to another armour, its own deck is used instead, unless that deck is empty.
        if (account &&
            KorvaneServer::GameData::AccountData::GetHeroArmorByPrefab(_unit->dataId) !=
                static_cast<int32_t>(account->selectedArmor) &&
            !_unit->GetDeck().empty())
            cards = _unit->GetDeck();
        return cards;
    }
    // In the lobby the unit's own deck goes before the deck table. Without a rules unit, deck id 0
    // is looked up.
    if (LobbyLogic::IsExists() && _unit && !_unit->GetDeck().empty()) return _unit->GetDeck();
    return deckCards(_unit ? _unit->deckId : 0);
}

void Unit::SetupInitialWeapons() {
    WeaponHolder* holder = _weaponHolder.get();
    // Weapons already in the holder are kept; this choice only fills empty hands.
    if (!holder || holder->HasWeapon()) return;
    using KorvaneServer::GameData::CardsDB;
    using KorvaneServer::GameData::WeaponData;
    using korv::engine::Random;
    const WeaponManager* manager = WeaponManager::IsExists() ? WeaponManager::Instance() : nullptr;
    std::vector<const CardData*> twoHanded, ranged, melee;
    const auto sort = [&](const CardData* card) {
        if (!card) return;
        // The two-handed group is decided by the weapon model, not the card. Without a manager or
        // a model the card's attack range decides instead, and a card that is neither Ranged nor
        // Melee is dropped. Both callers check card->weapon first, because it is read here without
        // a test.
        const Weapon* model = manager ? manager->GetWeapon(card) : nullptr;
        if (model && model->handType == Weapon::Hand::TwoHanded) twoHanded.push_back(card);
        else if (card->weapon->attackRange == WeaponData::AttackRange::Ranged) ranged.push_back(card);
        else if (card->weapon->attackRange == WeaponData::AttackRange::Melee) melee.push_back(card);
    };
    for (const CardData* card : InitialWeaponSource()) {
        if (!card) continue;
        if (card->handType == CardData::HandType::PairHanded) {
            // A pair card stands for two weapons, so its halves are sorted separately. For
            // example, a pair made of a ranged and a melee half adds one card to each of those
            // lists.
            for (int32_t id : {card->actionParameters[0], card->additionalActionParameters[0]})
                if (const CardData* half = CardsDB::TryGet(id); half && half->weapon) sort(half);
        } else if (card->IsWeapon() && card->weapon) {
            sort(card);
        }
    }
    const auto trim = [](std::vector<const CardData*>& list) {
        // Highest rarity first, then highest level; the stable sort keeps the source order for
        // equal cards. For example, rarity 3 level 1 comes before rarity 2 level 9.
        std::stable_sort(list.begin(), list.end(), [](const CardData* a, const CardData* b) {
            if (a->rarity != b->rarity) return a->rarity > b->rarity;
            return a->level() > b->level();
        });
        if (list.size() > 2) list.resize(2);
        // Only the best two survive, and a roll above 50 swaps them, so the weapon shown first
        // varies between otherwise equal units.
        if (list.size() == 2 && Random::Range(0, 100) > 50) std::swap(list[0], list[1]);
    };
    trim(twoHanded);
    trim(ranged);
    trim(melee);
    const int r1 = Random::Range(0, 100);
    const int r2 = Random::Range(0, 100);
    // Two-handed weapons compete with a ranged and melee combination only when both of those
    // exist; otherwise they are allowed whatever the roll. With all three lists filled, r1 = 30
    // rules two-handed out and r1 = 70 lets it win.
    const bool twoHandedAllowed = r1 > 50 || ranged.empty() || melee.empty();
    if (twoHandedAllowed && !twoHanded.empty()) {
        holder->EquipWeapon(twoHanded[0], false);
    } else if (!ranged.empty() && !melee.empty()) {
        // The two flags are opposites, so the weapons never claim the same hand. With r2 = 70 the
        // melee weapon gets true and the ranged one false; with r2 = 50 it is the other way round.
        holder->EquipWeapon(melee[0], r2 > 50);
        holder->EquipWeapon(ranged[0], r2 <= 50);
    } else if (!ranged.empty() || !melee.empty()) {
        // Reached when only one of the two lists has cards. Its first card takes the false hand,
        // and a second one, if there is any, the true hand.
        const auto& list = ranged.empty() ? melee : ranged;
        holder->EquipWeapon(list[0], false);
        if (list.size() > 1) holder->EquipWeapon(list[1], true);
    }
}

bool Unit::NeedRemoveEquippedCardsToEquip(const CardData* card, int32_t equipSlotId) const {
    if (!_unit) return false;
    const auto& equipment = _unit->GetEquipment();
    // A busy target slot has to be cleared for any card. The range check comes first because a
    // slot id outside the array must not index it.
    if (equipSlotId >= 0 && equipSlotId < ServerUnit::EQUIPMENT_SIZE &&
        equipment[static_cast<size_t>(equipSlotId)].IsBusy())
        return true;
    if (!card || (card->handType != CardData::HandType::TwoHanded && card->handType != CardData::HandType::PairHanded))
        return false;
    // A two-handed or pair card needs more room than its own slot: the answer is true only when
    // every other slot is busy, and a single free one makes it false.
    for (int32_t slot = 0; slot < ServerUnit::EQUIPMENT_SIZE; ++slot)
        if (slot != equipSlotId && !equipment[static_cast<size_t>(slot)].IsBusy()) return false;
    return true;
}

// ---- facing ----

Transform* Unit::GetTransformToRotate() const { return transformToRotate ? transformToRotate.get() : GetTransform(); }

// The model usually may hang under a parent node, which then carries the position and rotation; a
// unit without a parent uses its own transform.
Transform* Unit::GetTransform() const {
    Transform* own = transform();
    return own->parent() ? own->parent() : own;
}

void Unit::Rotate(Quaternion rotation, bool withAnim, bool force) {
    Transform* node = GetTransformToRotate();
    // A forced rotation is set directly, with no clip, no rotator and no time, which is how
    // RotateByCurrentDirection places a newly bound unit.
    if (force) {
        node->SetRotation(rotation);
        return;
    }
    UnitAnimation* animation = _animation.get();
    // Without an animation a turn takes no time and ends on the next frame.
    float time = animation ? animation->rotateTime : 0.0f;
    // The angle between where the node looks now and where it will look decides whether the turn
    // is wide enough for a turn clip.
    const float angle = Vector3::Angle(node->forward(), rotation * Vector3::forward());
    bool needTurnClip = angle > TURN_CLIP_ANGLE;
    // IsWarrior is true only with an animation present, so the pointer can be used here unchecked.
    // A warrior has its own clip threshold, and a turn asked for during its jump is dropped, not
    // queued.
    if (IsWarrior()) {
        needTurnClip = angle > WARRIOR_TURN_CLIP_ANGLE;
        if (animation->IsJump()) return;
    }
    if (withAnim && animation && needTurnClip) {
        UnitAnimation::TurnType turnType = UnitAnimation::TurnType::None;
        animation->GetTurnTypeAndTime(node->rotation(), rotation, turnType, time);
        animation->Turn(turnType);
        // A Back turn fixes the direction as clockwise rather than leaving it to the shortest way.
        // EndRunningTurn restores SHORTEST, so the choice does not carry over to the next turn.
        if (turnType == UnitAnimation::TurnType::Back && _rotator)
            _rotator->SetRotateDirection(SmoothMovement::RotateDirection::CLOCKWISE);
    }
    // Turns too small for a clip take only a share of the normal time. Without withAnim the full
    // rotateTime stands.
    if (withAnim && !needTurnClip) time *= SHORT_TURN_SHARE;
    StartTurn(rotation, time);
}

void Unit::StartTurn(Quaternion rotation, float time) {
    if (!_rotator) return;
    Transform* node = GetTransformToRotate();
    // The target position is the node's current one, so the movement changes only the rotation.
    // _isRotate is what makes Update advance it from the next frame.
    _rotator->Prepare(node, node->position(), rotation, time, false, true);
    _isRotate = true;
}

void Unit::EndRunningTurn() {
    _isRotate = false;
    _rotator->SetRotateDirection(SmoothMovement::RotateDirection::SHORTEST);
    if (UnitAnimation* animation = _animation.get()) animation->EndTurn();
}

// The aim looks from the unit's weapon, or from the unit for a turret or without weapon.
void Unit::Rotate(Vector3 position, bool withAnim, bool force) {
    // Immovable units ignore aiming altogether, even when force is set.
    if (!IsMovable() || !_rotator) return;
    const Weapon* weapon = GetWeapon(false);
    Transform* from = type != ServerUnit::UnitType::Turret && weapon ? weapon->transform() : GetTransform();
    Rotate(UtilitesScene::GetRotation(from, position), withAnim, force);
}

void Unit::Rotate(const Transform* node, bool withAnim, bool force) {
    if (node) Rotate(node->position(), withAnim, force);
}

void Unit::RotateByCurrentDirection() {
    // Turns the rules direction into a rotation and applies it by force, so no animation plays.
    Quaternion rotation = Quaternion::identity();
    UtilitesScene::SetDirection(rotation, GetDirection());
    Rotate(rotation, false, true);
}

// ---- look ----

bool Unit::IsEnemy() const {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    // Outside a battle there are no sides, and no unit counts as an enemy.
    return battle && !battle->IsOurTeam(team);
}

void Unit::SetHighlightVisible(bool visible) {
    if (UnitHUD* hud = _hud.get()) hud->SetHighlightVisible(visible);
}

bool Unit::IsHighlightVisible() const {
    const UnitHUD* hud = _hud.get();
    return hud && hud->IsHighlightVisible();
}

void Unit::EnableEnemyHead(bool val) {
    // The two heads are alternatives: showing one hides the other. Either may be unset on a
    // prefab.
    if (enemyHead) enemyHead->SetActive(val);
    if (allyHead) allyHead->SetActive(!val);
}

// The offset is 0 without an animation or its chest point.
void Unit::SetMainTargetEffect(korv::engine::GameObject* effect) {
    _mainTargetEffect = effect;
    const Transform* chest = GetChestPoint();
    // Keeps the height of the chest above the marker, which AlignToBoard uses to hold the marker
    // at that distance. For example, a chest at 1.5 and a marker at 2.0 give -0.5; when the chest
    // sinks to 1.2 the marker is put at 1.7.
    _mainTargetEffectOffset = chest && effect ? chest->position().y - effect->transform()->position().y : 0.0f;
}

bool Unit::IsAfterDeath() const {
    UnitAnimation* animation = _animation.get();
    // Needs both the death event and the animation's own word, so a unit without an animation
    // never reports true.
    return _isDead && animation && animation->IsAfterDeath();
}

bool Unit::IsWarrior() const {
    const UnitAnimation* animation = _animation.get();
    return animation && animation->unitType == UnitAnimation::UnitType::VexiteWarrior;
}

void Unit::ForceDeathAnim() {
    UnitAnimation* animation = _animation.get();
    if (!animation) return;
    // Plays the hit and the death without a weapon. It is purely visual: _isDead stays as it is,
    // and neither the analytics nor the kill counter hears of it.
    animation->SetDamageWeapon(nullptr);
    animation->TakeDamage();
    animation->Death();
}

bool Unit::DontDestroyModelAfterDeath() const {
    const UnitAnimation* animation = _animation.get();
    return animation && animation->dontDestroyAfterDeath;
}

Unit::Transform* Unit::GetHitPoint() const {
    const UnitAnimation* animation = _animation.get();
    return animation ? animation->hitPoint.get() : nullptr;
}

Unit::Transform* Unit::GetChestPoint() const {
    const UnitAnimation* animation = _animation.get();
    return animation ? animation->chestPoint.get() : nullptr;
}

void Unit::PassHealthPercent() {
    UnitAnimation* animation = _animation.get();
    // The animation's percentage comes from the rules unit, not from the Health component, so call
    // this after the rules value has changed.
    if (animation && _unit) animation->SetHealthPercent(static_cast<float>(_unit->healthPercent()));
}

Health* Unit::GetHealth() const { return _health.get(); }
UnitHUD* Unit::GetHUD() const { return _hud.get(); }
UnitAccessories* Unit::GetAccessories() const { return _accessories.get(); }
UnitColliders* Unit::GetColliders() const { return _colliders.get(); }

void Unit::UpdateHudEffects() {
    if (UnitHUD* hud = _hud.get()) hud->UpdateEffects();
}

// ---- the rules unit's events ----

// A text of a change that a card action made (turn bookkeeping shows none).
void Unit::AddActionText(DamageTextSpawner::SpawnText::IconType icon, int32_t value) {
    if (!_unit || !_unit->isChangeFromAction) return;
    if (Health* health = _health.get()) health->AddToDamageSpawner(DamageTextSpawner::SpawnText(icon, value, -1));
}

void Unit::OnDamageReceived(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent) {
    // The object is activated first, so a hidden unit can show the hit.
    gameObject()->SetActive(true);
    if (!_isDead) {
        korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (UnitAnimation* animation = _animation.get()) {
            // The weapon and the attacker are given to the animation before TakeDamage, so that
            // they are in place when the reaction starts. Both can be null, for damage without a
            // weapon or an attacker.
            Weapon* weapon = WeaponManager::IsExists() ? WeaponManager::Instance()->GetWeapon(card) : nullptr;
            animation->SetDamageWeapon(weapon);
            Unit* damager = user && battle ? battle->GetUnitById(user->id) : nullptr;
            if (user && battle) animation->SetDamageSide(damager);
            if (UnitXRayController* xRay = _xRayController.get()) xRay->SetDamagerAndWeapon(damager, weapon);
            // The hit reaction needs autoTakeDamage. A weapon may veto it through
            // HasAnimationDamageType, while damage without a weapon always passes that test.
            if (autoTakeDamage && (!weapon || weapon->HasAnimationDamageType())) animation->TakeDamage();
        }
        if (battle) battle->SendEvent(korv::client::GameLogic::Events::TakeDamage, std::any(this));
    }
    // Runs for a dead unit too, unlike the reaction above; only a unit the rules call targetable
    // has the damage passed to its Health.
    if (Health* health = _health.get(); health && _unit && _unit->IsTargetable())
        health->Damage(damage, user, card, missDamagePercent);
    PassHealthPercent();
    UpdateHudEffects();
}

void Unit::OnHealReceived(int32_t hp, ServerUnit* user, const CardData* card) {
    (void)user;
    (void)card;
    if (Health* health = _health.get()) {
        health->Heal(hp);
        PassHealthPercent();
    }
    UpdateHudEffects();
}

void Unit::OnDeath() {
    // Set first, so that whatever asks about the unit during the calls below already finds it
    // dead. With autoTakeDamage off the death clip is not started here, but analytics and the
    // counter still run.
    _isDead = true;
    if (UnitAnimation* animation = _animation.get(); animation && autoTakeDamage) animation->Death();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnUnitDied(this);
    SaveKillCounter();
}

void Unit::OnActionPointsChanged(int32_t value) { AddActionText(DamageTextSpawner::SpawnText::IconType::ActionPoint, value); }

void Unit::OnHandChanged(int32_t value) { AddActionText(DamageTextSpawner::SpawnText::IconType::Cards, value); }

void Unit::OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) {
    (void)isEveryonesChange;
    (void)turnIndex;
    // The effort display follows any change, while the text appears only for a change made by an
    // action.
    if (UnitHUD* hud = _hud.get()) hud->UpdateEffort();
    AddActionText(DamageTextSpawner::SpawnText::IconType::Effort, value);
    UpdateHudEffects();
}

void Unit::AccessoryAdded(int32_t accesoryIndex) {
    if (UnitAccessories* accessories = _accessories.get())
        accessories->EquipAccessory(static_cast<UnitAccessories::Type>(accesoryIndex));
}

void Unit::OnRageChanged(float ragePercent) {
    (void)ragePercent;
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get()) battle->UpdateRageProgress(this);
}

void Unit::OnDefenceChange(int32_t defencePonits) {
    AddActionText(DamageTextSpawner::SpawnText::IconType::Defence, defencePonits);
    if (UnitHUD* hud = _hud.get()) hud->UpdateDefence();
    UpdateHudEffects();
}

void Unit::OnRevived() {
    // Undoes what OnDeath left behind: the flag, the pose and the health. With the flag cleared,
    // OnDamageReceived plays hit reactions again.
    _isDead = false;
    if (UnitAnimation* animation = _animation.get()) animation->Reset();
    if (Health* health = _health.get()) health->Restore();
}

void Unit::OnSetStats(int32_t deltaEffort) {
    (void)deltaEffort;
    // Copies the value straight across instead of calling Heal or Damage, since this is a new
    // state and not a hit or a cure.
    if (Health* health = _health.get(); health && _unit) health->health = _unit->health;
    if (UnitHUD* hud = _hud.get()) hud->UpdateAll();
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get()) battle->UpdateRageProgress(this);
}

void Unit::OnEquipmentDestroyed() {
    if (Health* health = _health.get())
        health->AddToDamageSpawner(DamageTextSpawner::SpawnText(
            DamageTextSpawner::SpawnText::IconType::None, LocalizationUtils::LocalizeText("unit_popup_equipment_destroyed"), -1));
}

void Unit::OnStatusAdd(KorvaneServer::Statuses::Status* status) {
    Health* health = _health.get();
    if (!health || !status || !status->card) return;
    // The name is looked up by card id: a status from card 42 uses the key CardName_42. A status
    // without a card has no name to show and is skipped above.
    health->AddToDamageSpawner(DamageTextSpawner::SpawnText(
        DamageTextSpawner::SpawnText::IconType::None,
        LocalizationUtils::LocalizeText("CardName_" + std::to_string(status->card->id)), -1));
}

// A status that ends shows its name struck through, at once.
void Unit::OnStatusRemove(KorvaneServer::Statuses::Status* status) {
    Health* health = _health.get();
    if (!health || !status || !status->card) return;
    health->SpawnText("[s]" + LocalizationUtils::LocalizeText("CardName_" + std::to_string(status->card->id)) + "[/s]");
}

void Unit::OnTurnPreparation(bool isLoadedGameTurnPreparation) { (void)isLoadedGameTurnPreparation; }

// Nothing to do here; the HUD refresh and the popup run from EndTurn.
void Unit::OnTurnEnd() {}

// The blood stains under the unit go with the body.
void Unit::OnStartDisappear() {
    for (korv::engine::Projector* projector : gameObject()->GetComponentsInChildren<korv::engine::Projector>(true))
        projector->SetEnabled(false);
    if (_shadowPlane) _shadowPlane->SetActive(false);
}

void Unit::OnStartXRay() {
    if (UnitXRayController* xRay = _xRayController.get()) xRay->StartXRay();
}

bool Unit::IsSupportXRay() const { return _xRayController.get() != nullptr; }

// ---- kill counters ----

namespace {

PiggyEventTypeEnum SurvivalWaveKill(int32_t wave) {
    // Tested from the highest wave down, so the first match is the right band. Wave 9 fails the
    // test for 11 and passes the one for 8. Waves above 15 stay in the last band, and 0 or less
    // falls to the general survival counter.
    if (wave >= 11) return PiggyEventTypeEnum::KillSurvivalWavesElevenToFifteen;
    if (wave >= 8) return PiggyEventTypeEnum::KillSurvivalWavesEightToTen;
    if (wave >= 5) return PiggyEventTypeEnum::KillSurvivalWavesFiveToSeven;
    if (wave >= 1) return PiggyEventTypeEnum::KillSurvivalWavesOneToFour;
    return PiggyEventTypeEnum::KilledEnemyUnitSurvivalMode;
}

// The counter of an enemy's death; None when the death counts nothing.
PiggyEventTypeEnum EnemyKill(const KorvaneServer::ServerUnit& unit) {
    using KorvaneServer::ServerRequest;
    if (ServerRequest::IsPvp()) {
        // In PvP only the kind Unit counts, so an enemy pet or turret that passed the filter in
        // SaveKillCounter still yields None.
        if (unit.GetUnitType() != KorvaneServer::ServerUnit::UnitType::Unit) return PiggyEventTypeEnum::None;
        return unit.IsMainHero() ? PiggyEventTypeEnum::KilledEnemyHeroPvP : PiggyEventTypeEnum::KilledEnemyMatePvP;
    }
    if (ServerRequest::missionData && ServerRequest::missionData->IsCampaignMission()) {
        const int32_t chapter = ServerRequest::missionData->chapter;
        // Chapters 1 to 5 map onto the enum values 79 to 83 by arithmetic, so renumbering those
        // enum entries would silently count the wrong chapter. Other chapters use the general
        // campaign counter.
        if (chapter >= 1 && chapter <= 5) return static_cast<PiggyEventTypeEnum>(chapter + 78);
        return PiggyEventTypeEnum::KilledEnemyUnitCampaign;
    }
    const KorvaneServer::GameData::LevelData* level = unit.GetLevelData();
    const KorvaneServer::QuestEvents::QuestEventManager* script = level ? level->GetQuestEventManager() : nullptr;
    // Without a level or an event manager there is no special mode to recognise, and the kill
    // counts as plain PvE. The skulls arena is asked for before the general arena, so it wins if
    // both are true.
    if (!script) return PiggyEventTypeEnum::KilledEnemyUnitPvE;
    if (script->IsSkullsArena()) return PiggyEventTypeEnum::KilledEnemyUnitSkullMode;
    if (script->IsArena()) return SurvivalWaveKill(ServerRequest::SelectedWave());
    return PiggyEventTypeEnum::KilledEnemyUnitPvE;
}

}  // namespace

// Units of the kinds Unit, Pet, UnitOneTurn and Turret count: an enemy's
// death by the kind of battle, an own squad mate's (not the main hero's) as DiedMate.
void Unit::SaveKillCounter() const {
    using UnitType = ServerUnit::UnitType;
    if (!_unit) return;
    const UnitType kind = _unit->GetUnitType();
    if (kind != UnitType::Unit && kind != UnitType::Pet && kind != UnitType::UnitOneTurn && kind != UnitType::Turret)
        return;
    PiggyEventTypeEnum counter = PiggyEventTypeEnum::None;
    // An own pet, turret or one-turn unit passes the filter but matches neither branch, so the
    // counter stays None and nothing is saved.
    if (IsEnemy()) counter = EnemyKill(*_unit);
    else if (kind == UnitType::Unit && !_unit->IsMainHero()) counter = PiggyEventTypeEnum::DiedMate;
    if (counter != PiggyEventTypeEnum::None) EventCountersService::Current().SaveData(counter, 1);
}

// ---- the board alignment ----

void Unit::AlignToBoard(const CellMap& map) {
    if (_isLobby) return;
    korv::engine::GameObject* ring = _hud ? _hud->highlight.get() : nullptr;
    // Leaves before the cell search when there is nothing to align. Off the board no cell is found
    // either, and everything keeps its last pose.
    if (!_shadowPlane && !ring && !_mainTargetEffect) return;
    const Cell* under = map.FindCell(GetTransform()->position());
    if (!under) return;
    const Quaternion cellRotation = under->transform()->rotation();
    if (_shadowPlane) _shadowPlane->transform()->SetRotation(cellRotation);
    if (ring) {
        Transform* ringNode = ring->transform();
        // The yaw has to be read before the cell's rotation overwrites it. Multiplying it on the
        // right then turns the ring about the cell's own up axis, so it stays flat on a tilted
        // cell.
        const float yaw = ringNode->eulerAngles().y;
        ringNode->SetRotation(cellRotation);
        ringNode->SetRotation(ringNode->rotation() * Quaternion::AngleAxis(yaw, Vector3::up()));
    }
    const Transform* chest = GetChestPoint();
    if (korv::engine::GameObject* marker = _mainTargetEffect.get(); marker && chest) {
        Transform* markerNode = marker->transform();
        Vector3 position = markerNode->position();
        // Only the height follows the chest, through the offset stored by SetMainTargetEffect; x
        // and z are left alone.
        position.y = chest->position().y - _mainTargetEffectOffset;
        markerNode->SetPosition(position);
    }
}
