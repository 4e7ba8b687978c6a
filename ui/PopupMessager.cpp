/*
 * Shows short toast messages that slide in, stay for a while and slide out. The controller turns a
 * message type and its arguments into localised text and an icon, and the view makes a toast from
 * the template and queues an operation for it. One coroutine is started per toast; it waits for a
 * free place, moves the operation from the waiting queue to the shown list, plays its animations
 * and removes it. Operations own the animation state, while the toast objects belong to the world
 * and are destroyed in the operation's CleanUp.
 */
#include "ui/PopupMessager.h"

#include <algorithm>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::NewUI {

namespace engine = korv::engine;

void PopupMessagerConfig::RegisterType() {
    engine::ResourceStore::RegisterConfigAsset<PopupMessagerConfig>("PopupMessagerConfig")
        .Field("_popupMessagePrefab", &PopupMessagerConfig::_popupMessagePrefab)
        .Field("_textKeys", &PopupMessagerConfig::_textKeys)
        .Field("_icons", &PopupMessagerConfig::_icons)
        .Field("_maxPopupMessages", &PopupMessagerConfig::_maxPopupMessages)
        .Field("_messageDuration", &PopupMessagerConfig::_messageDuration)
        .Field("_moveAnimationDuration", &PopupMessagerConfig::_moveAnimationDuration);
}

// The first entry of the type wins. An empty result makes the controller show no toast.
std::string PopupMessagerConfig::GetTextKey(PopupMessageType type) const {
    for (const PopupText& text : _textKeys)
        if (text._popupType == type) return text._textKey;
    return {};
}

// An empty result still allows a toast, as Setup then hides the icon's object.
std::string PopupMessagerConfig::GetIcon(PopupMessageType type) const {
    for (const PopupIcon& icon : _icons)
        if (icon._popupType == type) return icon._icon;
    return {};
}

void PopupMessageItem::RegisterType() {
    engine::ComponentTypes::Register<PopupMessageItem>("PopupMessageItem")
        .Field("_icon", &PopupMessageItem::_icon)
        .Field("_message", &PopupMessageItem::_message)
        .Field("_button", &PopupMessageItem::_button)
        .Field("_rectTransform", &PopupMessageItem::_rectTransform)
        .Field("_messageRect", &PopupMessageItem::_messageRect)
        .Field("_visibleMessagePosition", &PopupMessageItem::_visibleMessagePosition)
        .Field("_invisibleMessagePosition", &PopupMessageItem::_invisibleMessagePosition);
}

void PopupMessageItem::Setup(const std::string& icon, const std::string& message) {
    if (engine::Image* image = _icon.get()) {
        image->gameObject()->SetActive(!icon.empty());
        if (!icon.empty()) image->sprite = icon;
    }
    if (engine::Text* text = _message.get()) text->SetText(message);
}

// The toast's starting height is remembered as the base from which MoveDown counts. The _alive
// token lets a tween's completion find out whether this operation still stands.
PopupMessageOperation::PopupMessageOperation(PopupMessageItem* item) : _item(item), _alive(std::make_shared<bool>(true)) {
    if (item) _targetPositionY = item->transform()->localPosition().y;
}

PopupMessageOperation::~PopupMessageOperation() = default;

// Moves the message part sideways to the marker's x and leaves y and z as they are. IsMoving holds
// from here until the tween completes.
void PopupMessageOperation::Slide(const engine::Transform* marker, float duration) {
    _isMoving = true;
    engine::RectTransform* part = _item ? _item->_messageRect.get() : nullptr;
    if (!part || !marker) {
        // With nothing to animate, the flag must drop at once, or Run would wait for the movement
        // without end.
        _isMoving = false;
        return;
    }
    // An earlier slide would otherwise keep writing x against the new one.
    engine::Tweens::Kill(part);
    engine::Ref<engine::RectTransform> rect(part);
    std::weak_ptr<bool> alive = _alive;
    engine::Tweens::To<float>(
        [rect] { return rect ? rect->localPosition().x : 0.0f; },
        [rect](float x) {
            if (!rect) return;
            engine::Vector3 p = rect->localPosition();
            p.x = x;
            rect->SetLocalPosition(p);
        },
        marker->localPosition().x, duration)
        .SetTarget(part)
        .OnComplete([this, alive] {
            // The callback holds a plain this, so it touches the operation only while the token
            // lives. CleanUp and destruction both drop the token.
            if (alive.lock()) _isMoving = false;
        });
}

void PopupMessageOperation::ShowMessage(float duration) { Slide(_item ? _item->_visibleMessagePosition.get() : nullptr, duration); }

void PopupMessageOperation::HideMessage(float duration) { Slide(_item ? _item->_invisibleMessagePosition.get() : nullptr, duration); }

// Makes room for a new toast by lowering this one by its own height, taken from _rectTransform or
// else from the toast's own rectangle.
void PopupMessageOperation::MoveDown(float duration) {
    PopupMessageItem* item = _item.get();
    if (!item) return;
    engine::Transform* toast = item->transform();
    engine::Tweens::Kill(toast);
    const engine::RectTransform* rect = item->_rectTransform ? item->_rectTransform.get() : engine::AsRect(toast);
    // Counting from the stored target and not from the current position keeps the spacing when a
    // move is cut short. From 0 with a height of 80, a second call halfway through the first move
    // aims at -160, not -120.
    _targetPositionY -= rect ? rect->rect().height : 0.0f;
    engine::Ref<engine::Transform> moved(toast);
    engine::Tweens::To<float>(
        [moved] { return moved ? moved->localPosition().y : 0.0f; },
        [moved](float y) {
            if (!moved) return;
            engine::Vector3 p = moved->localPosition();
            p.y = y;
            moved->SetLocalPosition(p);
        },
        _targetPositionY, duration)
        .SetTarget(toast);
}

void PopupMessageOperation::CleanUp() {
    // The token goes first, so that a completion arriving during the cleanup does nothing. The
    // tweens are then stopped before their object is destroyed.
    _alive.reset();
    _coroutine = {};
    PopupMessageItem* item = _item.get();
    if (!item) return;
    if (engine::RectTransform* part = item->_messageRect.get()) engine::Tweens::Kill(part);
    engine::Tweens::Kill(item->transform());
    item->gameObject()->world().Destroy(item->gameObject());
}

void PopupMessagerView::RegisterType() {
    engine::ComponentTypes::Register<PopupMessagerView>("PopupMessagerView").Field("_messagesContent", &PopupMessagerView::_messagesContent);
}

// Does nothing before Init has supplied a config. The toast may not appear at once, since Run
// decides when it has a place.
void PopupMessagerView::ShowMessage(const std::string& icon, const std::string& message) {
    if (!_config) return;
    const engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(_config->PopupMessagePrefab());
    if (!prefab) {
        Log::Error("Popup message template '" + _config->PopupMessagePrefab() + "' not found");
        return;
    }
    engine::Transform* parent = _messagesContent ? _messagesContent.get() : transform();
    engine::GameObject* copy = gameObject()->world().Instantiate(prefab, parent);
    copy->SetActive(true);
    PopupMessageItem* item = copy->GetComponent<PopupMessageItem>();
    if (!item) {
        Log::Error("Popup message template '" + _config->PopupMessagePrefab() + "' has no PopupMessageItem");
        gameObject()->world().Destroy(copy);
        return;
    }
    item->Setup(icon, message);
    auto operation = std::make_unique<PopupMessageOperation>(item);
    PopupMessageOperation& queued = *operation;
    // Queued before the coroutine starts, because Run takes its toast from the front of the queue.
    // The reference stays good after the move, as only the owning pointer changes hands.
    _operations.push_back(std::move(operation));
    queued.SetCoroutine(StartCoroutine(Run()));
}

// Relies on ShowMessage having checked _config. While the shown list is full the run waits frame
// by frame: with a maximum of 3, a fourth toast waits until one of the three is erased. A maximum
// of 0 holds back every toast.
engine::Routine PopupMessagerView::Run() {
    while (static_cast<int>(_currentOperations.size()) >= _config->MaxPopupMessages()) co_await engine::WaitForEndOfFrame{};
    if (_operations.empty()) co_return;
    const float move = _config->MoveAnimationDuration();
    // The shown toasts move before the new one joins the list, so the new one keeps the starting
    // place.
    for (const auto& shown : _currentOperations) shown->MoveDown(move);
    _currentOperations.push_back(std::move(_operations.front()));
    _operations.pop_front();
    // The plain pointer stays valid while other toasts join or leave the list, since each
    // operation is held by its own unique_ptr.
    PopupMessageOperation* operation = _currentOperations.back().get();
    operation->ShowMessage(move);
    // The timed wait is followed by a check of the flag, as the tween may end slightly later than
    // the timer. With a move of 0.3 and a duration of 2 seconds, a toast lasts at least 2.6
    // seconds.
    co_await engine::WaitForSeconds{move};
    while (operation->IsMoving()) co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{_config->MessageDuration()};
    operation->HideMessage(move);
    co_await engine::WaitForSeconds{move};
    while (operation->IsMoving()) co_await engine::WaitForEndOfFrame{};
    operation->CleanUp();
    // Found by pointer, as its position may have changed during the waits. The smaller count is
    // what lets a waiting run go on.
    std::erase_if(_currentOperations, [operation](const auto& o) { return o.get() == operation; });
}

void PopupMessagerView::CleanUp() {
    const auto stop = [this](const std::unique_ptr<PopupMessageOperation>& operation) {
        // The coroutine is stopped before its operation is cleaned up and freed, because Run keeps
        // a plain pointer to it across its waits.
        if (operation->Coroutine()) StopCoroutine(operation->Coroutine());
        operation->CleanUp();
    };
    std::for_each(_currentOperations.begin(), _currentOperations.end(), stop);
    std::for_each(_operations.begin(), _operations.end(), stop);
    _currentOperations.clear();
    _operations.clear();
}

PopupMessagerController::PopupMessagerController(PopupMessagerView* view, const PopupMessagerConfig* config)
    : _config(config), _view(view) {
    if (view) view->Init(config);
}

// The points messages need one argument and the daily task messages two; further arguments are
// ignored. Missing arguments are logged even when the config has no text for the type, and other
// types show nothing.
void PopupMessagerController::ShowPopupMessage(PopupMessageType popupType, const std::vector<std::string>& args) {
    if (!_config) return;
    const std::string key = _config->GetTextKey(popupType);
    std::string text;
    switch (popupType) {
        case PopupMessageType::BattlePassPointsReceived:
        case PopupMessageType::HeroPathPointsReceived:
            if (args.empty()) {
                Log::Error("No battle pass points amount data for message");
                return;
            }
            if (!key.empty()) text = LocalizationUtils::LocalizeText(key, {args[0]});
            break;
        case PopupMessageType::DailyTaskProgress:
        case PopupMessageType::DailyPremiumTaskProgress:
            if (args.size() < 2) {
                Log::Error("Not enough data for daily task progress message");
                return;
            }
            if (!key.empty()) text = LocalizationUtils::LocalizeText(key, {args[0], args[1]});
            break;
        default: return;
    }
    // Reached with empty text when the config has no key for the type; no toast is made then.
    if (text.empty()) return;
    if (PopupMessagerView* view = _view.get()) view->ShowMessage(_config->GetIcon(popupType), text);
}

void PopupMessagerController::CleanUp() {
    if (PopupMessagerView* view = _view.get()) view->CleanUp();
}

}  // namespace KorvaneCommon::NewUI

namespace korv::engine {

using KorvaneCommon::NewUI::PopupIcon;
using KorvaneCommon::NewUI::PopupMessageType;
using KorvaneCommon::NewUI::PopupText;

namespace {

// Anything but an object is rejected, while an object without a type gives None.
PopupMessageType LoadType(const nlohmann::json& j, const FieldContext& c) {
    PopupMessageType type = PopupMessageType::None;
    if (!j.is_object()) ThrowFieldType("an object", j);
    if (j.contains("_popupType")) FieldCodec<PopupMessageType>::Load(type, j["_popupType"], c);
    return type;
}

std::string LoadText(const nlohmann::json& j, const char* name, const FieldContext& c) {
    std::string text;
    if (j.contains(name)) FieldCodec<std::string>::Load(text, j[name], c);
    return text;
}

}  // namespace

nlohmann::json FieldCodec<PopupText>::Dump(const PopupText& v) {
    return {{"_popupType", static_cast<int>(v._popupType)}, {"_textKey", v._textKey}};
}

void FieldCodec<PopupText>::Load(PopupText& v, const nlohmann::json& j, const FieldContext& c) {
    // Braces evaluate from left to right, so LoadType's object check comes before LoadText reads
    // the same value. The entry is assigned only after both have succeeded.
    v = {LoadType(j, c), LoadText(j, "_textKey", c)};
}

nlohmann::json FieldCodec<PopupIcon>::Dump(const PopupIcon& v) {
    return {{"_popupType", static_cast<int>(v._popupType)}, {"_icon", v._icon}};
}

void FieldCodec<PopupIcon>::Load(PopupIcon& v, const nlohmann::json& j, const FieldContext& c) {
    v = {LoadType(j, c), LoadText(j, "_icon", c)};
}

}  // namespace korv::engine
