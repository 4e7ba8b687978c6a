/*
 * Fills one cell from a reward's kind and value. SetupByReward is the main path: it clears the
 * previous reward, turns on the icon of the kind, and hands mates and cards to their own setup,
 * while other kinds just print the value. The card view is created on first need and reused after
 * that, so one cell can be set up again and again with different rewards.
 */
#include "legacy/lobby/RewardContainerUI.h"

#include <string>

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameUtilsTables.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/GameMessageUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardType;

void RewardContainerUI::RegisterType() {
    using R = RewardContainerUI;
    engine::ComponentTypes::Register<R>("OldToolkit.RewardContainerUI")
        .Field("cardPrefab", &R::cardPrefab)
        .Field("rewardText", &R::rewardText)
        .Field("rewardIcons", &R::rewardIcons);
}

bool RewardContainerUI::Init() {
    if (_isInited) return true;
    _tweener = GetComponent<engine::UITweener>();
    _isInited = true;
    return false;
}

// Null for a slot out of range as well as for an empty one, so callers need a single check.
engine::GameObject* RewardContainerUI::Icon(int32_t slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < rewardIcons.size() ? rewardIcons[static_cast<size_t>(slot)].get() : nullptr;
}

CardUI* RewardContainerUI::Card() const { return _cardUI.get(); }

// A reward without rows leaves the cell as it was, including whatever it showed before.
void RewardContainerUI::SetupByRewardId(int32_t rewardId) {
    const auto rows = KorvaneServer::GameData::RewardsDB::TryGetRewards(rewardId);
    if (!rows.empty()) SetupByReward(rows.front()->value, static_cast<int32_t>(rows.front()->type));
}

void RewardContainerUI::SetupByReward(int32_t value, int32_t rewardType) {
    Init();
    // Must precede the icon and text below, since it switches off every icon and empties the text.
    ResetIcons();
    if (engine::GameObject* icon = Icon(rewardType)) icon->SetActive(true);
    switch (static_cast<RewardType>(rewardType)) {
    case RewardType::Mate: SetupMatePortrait(value); break;
    case RewardType::SpecificCard: SetupCard(value); break;
    case RewardType::RandomCard: SetupRandomCard(value); break;
    default:
        if (rewardText) rewardText->SetText(std::to_string(value));
    }
    // Puts the cell's animation back at its start and leaves it stopped, so a reused cell does not
    // keep the end state of an earlier play.
    if (_tweener) {
        _tweener->Sample(0, false);
        _tweener->ResetToBeginning();
        _tweener->SetEnabled(false);
    }
}

void RewardContainerUI::ResetIcons() {
    if (rewardText) rewardText->SetText("");
    for (const auto& icon : rewardIcons)
        if (icon) icon->SetActive(false);
    if (_cardUI) _cardUI->HideCardImage();
}

// The value is a craft level here, not a card id. It gives a name such as "rarity_2", used either
// as the sprite's name or, when the icon has no sprite, to pick the one child object with that
// name.
void RewardContainerUI::SetupRandomCard(int32_t craftLevel) {
    const std::string name = "rarity_" + std::to_string(GameUtilsTables::GetMinimalCardRarity(craftLevel));
    if (engine::GameObject* icon = Icon(0)) {
        if (auto* sprite = icon->GetComponent<engine::UISprite>())
            sprite->spriteName = name;
        else
            for (engine::Transform* child : icon->transform()->children()) child->gameObject()->SetActive(child->gameObject()->name() == name);
    }
    if (rewardText) rewardText->SetText("?");
}

void RewardContainerUI::SetupCard(int32_t cardId) {
    // Later calls reuse this view. Without a prefab there is none, and the method returns below
    // without drawing a card.
    if (!_cardUI && cardPrefab) {
        // Under the icon of slot 1 when there is one, so hiding that icon hides the card too;
        // otherwise directly under the cell.
        engine::Transform* parent = Icon(1) ? Icon(1)->transform() : transform();
        CardUI* card = engine::World::Current().Instantiate(cardPrefab.get(), parent);
        UtilitesScene::ParentTo(card->gameObject(), parent);
        card->gameObject()->AddComponent<engine::UIDragScrollView>();
        _cardUI = card;
    }
    const auto* card = KorvaneServer::GameData::CardsDB::TryGet(cardId);
    if (!card || !_cardUI) return;
    _cardUI->HideCardImage();
    _cardUI->SetCard(card, true, true);
    _cardUI->SetRageFireVisible(card->craftGroup == 6);
}

// Goes from the mate to the account's unit, then to the character whose default prefab matches
// that unit, and takes the portrait from there. With no account, unit or matching character the
// text and portrait stay as they were.
void RewardContainerUI::SetupMatePortrait(int32_t mateId) {
    const auto* account = KorvaneServer::ServerRequest::account();
    if (!account) return;
    using Mate = KorvaneServer::GameData::AccountData::PlayerUnits;
    // The unit enumeration is one ahead of the reward's mate id: mate 0 looks up value 1. The name
    // key below uses the id unshifted.
    const auto* unit = KorvaneServer::GameData::UnitsDB::Get(account->GetPlayerUnitDataId(static_cast<Mate>(mateId + 1)));
    if (!unit) return;
    for (const auto* character : KorvaneServer::GameData::CharactersDB::Iterator()) {
        if (character->defaultUnitPrefabId != unit->defaultPrefabId) continue;
        if (rewardText) rewardText->SetText(engine::Localization::Get("mate_name_" + std::to_string(mateId)));
        if (engine::GameObject* icon = Icon(9))
            if (auto* texture = icon->GetComponent<engine::UITexture>()) texture->mTexture = GameMessageUI::GetPortrait(character->portrait);
    }
}
