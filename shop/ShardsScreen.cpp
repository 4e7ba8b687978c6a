/*
 * Shows the account's shards as a list of tappable items beside a large view of the chosen card,
 * and trades full sets for cards. A tap on an item goes through its callback to OnShardsClick,
 * which makes that card current; OnCraftClick then sends the merge, and OnMergeResponse books the
 * answer into the account before redrawing. The account is the single source of the counts, so it
 * must be changed before UpdateCounters or FillShards runs. _isProcessing blocks taps and further
 * merges from the request until the guard delay after a successful answer.
 */
#include "shop/ShardsScreen.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "lobby/Frame.h"
#include "protocol/messages/responses/MergeShardsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/PlayAudioOnEvent.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::MergeShardsResponse;

namespace {

// Having no account and having no entry for the card both count as zero shards, so callers need no
// checks of their own.
int32_t ShardsOfCard(const AccountData* account, int32_t cardId) {
    const int32_t* count = account ? account->shards.Find(cardId) : nullptr;
    return count ? *count : 0;
}

}  // namespace

// ---- one item ----

void ShardsItem::RegisterType() {
    engine::ComponentTypes::Register<ShardsItem>("ShardsItem")
        .Field("_shardButton", &ShardsItem::_shardButton)
        .Field("_cardUI", &ShardsItem::_cardUI)
        .Field("_cardName", &ShardsItem::_cardName)
        .Field("_cardSubheader", &ShardsItem::_cardSubheader)
        .Field("_shardsLabel", &ShardsItem::_shardsLabel)
        .Field("_background", &ShardsItem::_background)
        .Field("_availibleColor", &ShardsItem::_availibleColor)
        .Field("_notAvailibleColor", &ShardsItem::_notAvailibleColor);
}

// _connected keeps a repeated Awake from adding a second listener, which would run the callback
// twice for one click. It is set only once a button was found.
void ShardsItem::Awake() {
    if (_connected) return;
    if (engine::Button* button = _shardButton.get()) {
        const engine::Ref<ShardsItem> self(this);
        button->onClick.AddListener([self] {
            if (ShardsItem* item = self.get()) item->OnClick();
        });
        _connected = true;
    }
}

void ShardsItem::OnClick() {
    // Before Setup, or after it met an unknown card, Card is null and the click is ignored. The
    // callback is tested too, since calling an empty std::function throws.
    if (Card && _callback) _callback(Card->id);
}

void ShardsItem::Setup(int32_t cardId, int32_t shardsCurrent, int32_t shardsMax, Callback callback) {
    Card = CardsDB::TryGet(cardId);
    _callback = std::move(callback);
    // An id without a card row hides the item. Card stays null, so the next FillShards comes back
    // to Setup instead of only refreshing the count.
    if (!Card) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (CardUI* view = _cardUI.get()) {
        view->SetCard(Card, false, false);
        view->SetCanRotate(false);
    }
    if (engine::Text* name = _cardName.get())
        name->SetText(LocalizationUtils::GetText(CardUI::CARD_NAME_PREFIX + std::to_string(cardId)));
    if (engine::Text* subheader = _cardSubheader.get()) {
        const std::string second = CardUI::GetSecondName(*Card);
        // When GetSecondName gives back just the prefix and the id, that is a bare key and no
        // name, so the subheader is left blank instead of showing it.
        subheader->SetText(second == CardUI::CARD_SECOND_NAME_PREFIX + std::to_string(Card->secondNameId) ? ""
                                                                                                         : second);
    }
    SetCount(shardsCurrent, shardsMax);
}

// Split from Setup so that FillShards can refresh a count without rebuilding the card view. A
// count equal to the maximum already gets the available colour, and a larger one is shown as it
// is, for example "12/10".
void ShardsItem::SetCount(int32_t shardsCurrent, int32_t shardsMax) {
    if (engine::Text* label = _shardsLabel.get()) label->SetText(korv::FormatArgs("{0}/{1}", {shardsCurrent, shardsMax}));
    if (engine::Graphic* background = _background.get())
        background->SetColor(shardsCurrent < shardsMax ? _notAvailibleColor : _availibleColor);
}

// ---- the screen ----

void ShardsScreen::RegisterType() {
    using S = ShardsScreen;
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("ShardsScreen")
        .Base<SwitchableScreen>()
        .Field("_shardsListScroll", &S::_shardsListScroll)
        .Field("_shardsContainer", &S::_shardsContainer)
        .Field("_itemTemplate", &S::_itemTemplate)
        .Field("_deactivatedCardUI", &S::_deactivatedCardUI)
        .Field("_activatedCardUI", &S::_activatedCardUI)
        .Field("_craftAnimator", &S::_craftAnimator)
        .Field("_craftButton", &S::_craftButton)
        .Field("_disabledObject", &S::_disabledObject)
        .Field("_enabledObject", &S::_enabledObject)
        .Field("_shardsCountText", &S::_shardsCountText)
        .Field("_shardsCountAnimText", &S::_shardsCountAnimText)
        .Field("_shardsSlider", &S::_shardsSlider)
        .Field("_craftSound", &S::_craftSound)
        .Message("OnCraftClick", &S::OnCraftClick);
}

void ShardsScreen::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* back = frame->LeftButton()) {
            // The back button belongs to the frame and not to this screen, so listeners already on
            // it are dropped first; otherwise one press would also run their actions.
            back->onClick.RemoveAllListeners();
            const engine::Ref<ShardsScreen> self(this);
            back->onClick.AddListener([self] {
                if (ShardsScreen* screen = self.get()) screen->OnBackClick();
            });
        }
    if (engine::Button* craft = _craftButton.get()) {
        const engine::Ref<ShardsScreen> self(this);
        craft->onClick.AddListener([self] {
            if (ShardsScreen* screen = self.get()) screen->OnCraftClick();
        });
    }
}

void ShardsScreen::OnActivated() {
    SwitchableScreen::OnActivated();
    // Must come before the OnShardsClick calls below, which return at once while a merge is marked
    // as running.
    _isProcessing = false;
    FillShards();
    if (engine::ScrollRect* scroll = _shardsListScroll.get()) scroll->SetVerticalNormalizedPosition(1);
    const AccountData* account = SessionAccount::Get();
    if (!account || account->shards.Count() == 0) return;
    // Picks the first card with shards left, in the order of the account's collection. With no
    // account or no entries the method has already returned, and the previously chosen card stays
    // current.
    for (const auto& [cardId, count] : account->shards)
        if (count > 0) {
            OnShardsClick(cardId);
            return;
        }
    // Reached when entries exist but none has a shard left. Id 0 becomes current in place of a
    // card shown earlier.
    OnShardsClick(0);
}

// Items are matched to entries by position, and entries at zero take a slot too, though hidden.
// With counts 3, 0 and 5, slots 0 and 2 show and slot 1 is hidden. A card merged down to zero
// therefore doesn't move the others, and they need only a new count.
void ShardsScreen::FillShards() {
    const AccountData* account = SessionAccount::Get();
    const size_t entries = account ? static_cast<size_t>(account->shards.Count()) : 0;
    // The list grows to the number of entries and never shrinks; surplus items are hidden at the
    // end. Without a template the loop ends at once, and the fill below stops when the items run
    // out.
    while (_shardItems.size() < entries && _itemTemplate) {
        engine::Transform* parent = _shardsContainer ? _shardsContainer->transform() : nullptr;
        _shardItems.emplace_back(engine::World::Current().Instantiate(_itemTemplate.get(), parent));
    }
    const engine::Ref<ShardsScreen> self(this);
    const auto onClick = [self](int32_t cardId) {
        if (ShardsScreen* screen = self.get()) screen->OnShardsClick(cardId);
    };
    size_t i = 0;
    if (account)
        for (const auto& [cardId, count] : account->shards) {
            if (i >= _shardItems.size()) break;
            ShardsItem* item = _shardItems[i++].get();
            if (!item) continue;
            if (count < 1) {
                item->gameObject()->SetActive(false);
                continue;
            }
            // Activation comes before Setup because Setup may hide the item again for an unknown
            // card.
            item->gameObject()->SetActive(true);
            if (item->Card && item->Card->id == cardId)
                item->SetCount(count, GameParameters::shardsToForge);
            else
                item->Setup(cardId, count, GameParameters::shardsToForge, onClick);
        }
    for (; i < _shardItems.size(); ++i)
        if (ShardsItem* item = _shardItems[i].get()) item->gameObject()->SetActive(false);
}

void ShardsScreen::OnShardsClick(int32_t cardId) {
    // While a merge is under way the choice stays fixed, so its animation and counters aren't
    // replaced by those of another card.
    if (_isProcessing) return;
    // Set before the card lookup, so an unknown id also becomes current, while the pictures and
    // counters keep their last content.
    _currentCardId = cardId;
    const CardData* card = CardsDB::TryGet(cardId);
    if (!card) return;
    if (engine::Animator* animator = _craftAnimator.get()) animator->Play(NOT_SHARDED_STATE);
    for (const auto* view : {&_deactivatedCardUI, &_activatedCardUI})
        if (CardUI* widget = view->get()) widget->SetCard(card, true, true);
    UpdateCounters(cardId);
}

// Text, slider and craft state all come from one reading of the account. If a card took 10 shards,
// 4 would give "4/10", a slider at 0.4 and the disabled object; 12 would give "12/10", a slider
// held at 1 and the enabled object.
void ShardsScreen::UpdateCounters(int32_t cardId) {
    const int32_t shards = ShardsOfCard(SessionAccount::Get(), cardId);
    const int32_t perCard = GameParameters::shardsToForge;
    if (engine::Text* text = _shardsCountText.get())
        text->SetText(korv::FormatArgs("{0} {1}/{2}", {LocalizationUtils::GetText("shards"), shards, perCard}));
    if (engine::Slider* slider = _shardsSlider.get())
        slider->SetValue(std::clamp(static_cast<float>(shards) / static_cast<float>(perCard), 0.0f, 1.0f));
    if (engine::GameObject* disabled = _disabledObject.get()) disabled->SetActive(shards < perCard);
    if (engine::GameObject* enabled = _enabledObject.get()) enabled->SetActive(shards >= perCard);
}

void ShardsScreen::OnCraftClick() {
    if (_isProcessing || ShardsOfCard(SessionAccount::Get(), _currentCardId) < GameParameters::shardsToForge) return;
    // Set before the request goes out, so a second click sends nothing, and an answer arriving
    // within the call could still clear it.
    _isProcessing = true;
    const engine::Ref<ShardsScreen> self(this);
    ServerRequest::MergeShards(_currentCardId, [self](std::shared_ptr<AbstractResponse> response) {
        if (ShardsScreen* screen = self.get()) screen->OnMergeResponse(response);
    });
}

void ShardsScreen::OnMergeResponse(const std::shared_ptr<AbstractResponse>& response) {
    const auto* merged = dynamic_cast<const MergeShardsResponse*>(response.get());
    AccountData* account = SessionAccount::Get();
    // A null response, one of another type, a count of zero or a lost account ends the merge
    // without touching any data, and taps are allowed again at once.
    if (!merged || merged->count <= 0 || !account) {
        _isProcessing = false;
        return;
    }
    const int32_t cardId = merged->cardId;
    // Card and count are taken from the answer, not from the current choice. At 10 shards a card,
    // a count of 2 takes 20: 25 held become 5, and the max keeps the stored number from going
    // negative.
    const int32_t spent = merged->count * GameParameters::shardsToForge;
    if (int32_t* shards = account->shards.Find(cardId)) *shards = std::max(0, *shards - spent);
    AnalyticsHelper::OnShardsMerged(cardId, spent);
    AccountUtils::AddAccountCard(*account, cardId, merged->count, CashOperationType::CraftCard);
    // The number appears only for several cards at once: a count of 3 shows "3", a count of 1
    // clears the text.
    if (engine::Text* text = _shardsCountAnimText.get())
        text->SetText(merged->count > 1 ? std::to_string(merged->count) : "");
    if (engine::Animator* animator = _craftAnimator.get()) animator->Play(SHARDING_STATE);
    if (PlayAudioOnEvent* sound = _craftSound.get()) sound->Play();
    // The choice may have changed since the request, because OnActivated lifts the block and picks
    // a card anew. The counters then belong to another card and are left alone.
    if (_currentCardId == cardId) UpdateCounters(cardId);
    // A delay still running from an earlier merge would clear the flag too soon for this one, so
    // it is stopped before the new one starts.
    if (_delayRoutine) StopCoroutine(_delayRoutine);
    _delayRoutine = StartCoroutine(ClearProcessingLater());
    FillShards();
}

engine::Routine ShardsScreen::ClearProcessingLater() {
    co_await engine::WaitForSecondsRealtime{PROCESSING_GUARD_SECONDS};
    // The handle is emptied so that the next OnMergeResponse doesn't try to stop a routine that
    // has finished.
    _delayRoutine = {};
    _isProcessing = false;
}

}  // namespace KorvaneCommon::UI
