#pragma once
// The older deck editor's deck slot (DeckContaner) and its visual (DeckUI2):
// a predefined deck with its armour icon, its name and the armour's lock; a
// tap on a deck of a locked armour only tells the player so. The slot
// presses, holds and clicks as the card slot does.

#include <cstdint>
#include <functional>
#include <vector>

#include "account/AccountData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "legacy/widgets/CardContainer.h"

namespace KorvaneServer::GameData {
class DeckData;
}
namespace korv::engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace korv::engine
class ArmorLockUI;
class DeckContaner;
class GameButtonUI;

class DeckUI2 : public korv::engine::Behaviour {
public:
    using DeckData = KorvaneServer::GameData::DeckData;
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;
    using Action = std::function<void(DeckContaner*)>;
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> deckName, cardInDeck;
    // One per armour type, in the armour types' order.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> icons;
    korv::engine::Ref<ArmorLockUI> armorLock;
    // The slot that made it.
    korv::engine::Ref<DeckContaner> contenerRoot;

    void SetDeck(const DeckData* deck);
    void UpdateLocalization();
    GameButtonUI* GetGameButton();
    void SetButtonActive(bool active);
    void SetAction(Action action) { _action = std::move(action); }
    const DeckData* GetDeck() const { return _deck; }
    // The deck button's click: the unlock entry for a locked armour, else the action.
    void ShowDeck();
    void ArmorUnlocked(ArmorType type);

private:
    ArmorType _armorType = ArmorType::PowerArmor;
    Action _action;
    const DeckData* _deck = nullptr;
    korv::engine::Ref<GameButtonUI> _gameButton;
};

class DeckContaner : public korv::engine::Behaviour {
public:
    using DeckData = KorvaneServer::GameData::DeckData;
    using Callback = std::function<void(DeckContaner*)>;
    using HoldCallback = std::function<void(DeckContaner*, bool)>;
    static void RegisterType();

    float holdDuration = 0.3f;
    // The template; once set up, the copy made of it.
    korv::engine::TemplateRef<DeckUI2> deckPrefab;
    korv::engine::Ref<korv::engine::Transform> deckHolder;

    void Init();
    // The count is not shown.
    void SetDeck(const DeckData* deck, int32_t cardsNum);
    const DeckData* GetDeck() const;
    void SetListener(Callback callback);
    void SetHoldListener(HoldCallback callback) { _onHoldCallback = std::move(callback); }
    void OnDeckClick();
    void OnPress(bool isPressed);
    void UpdateCardsNumBack(const std::string& text);
    void EnableButton(bool enable);
    void UpdateLocalization();
    DeckUI2* Visual() const { return _isInited ? deckPrefab.get() : nullptr; }

    void Awake() override { Init(); }
    void Update() override;

private:
    Callback _onClickCallback;
    HoldCallback _onHoldCallback;
    bool _isInited = false;
    OlderSlotPress _press;
};
