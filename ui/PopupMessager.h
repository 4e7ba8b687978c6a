#pragma once
// Toasts: short notices that slide in at the edge of the screen, stay a few
// seconds and slide out. The controller turns a message type and its
// arguments into a text and an icon; the view queues the toasts and shows at
// most the configured number at once, the newest at the template's place and
// the older ones pushed below it.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/FieldTable.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/render/AssetFields.h"

namespace korv::engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::NewUI {

KORV_ENUM(PopupMessageType, int32_t, None = 0, BattlePassPointsReceived = 1, DailyTaskProgress = 2,
          DailyPremiumTaskProgress = 3, HeroPathPointsReceived = 4)

struct PopupText {
    PopupMessageType _popupType = PopupMessageType::None;
    std::string _textKey;
};

struct PopupIcon {
    PopupMessageType _popupType = PopupMessageType::None;
    // The sprite's resource path.
    std::string _icon;
};

// The messenger's settings, a configuration asset ("PopupMessagerConfig").
class PopupMessagerConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // The template path of a toast.
    std::string _popupMessagePrefab;
    std::vector<PopupText> _textKeys;
    std::vector<PopupIcon> _icons;
    int _maxPopupMessages = 3;
    float _messageDuration = 3;
    float _moveAnimationDuration = 0.3f;

    const std::string& PopupMessagePrefab() const { return _popupMessagePrefab; }
    // At least one, whatever the asset says.
    int MaxPopupMessages() const { return _maxPopupMessages > 0 ? _maxPopupMessages : 1; }
    float MessageDuration() const { return _messageDuration; }
    float MoveAnimationDuration() const { return _moveAnimationDuration; }
    // The key of the type's first text; empty without one.
    std::string GetTextKey(PopupMessageType type) const;
    // The type's first icon; empty without one.
    std::string GetIcon(PopupMessageType type) const;
};

// The toast object of the template.
class PopupMessageItem : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _icon;
    korv::engine::Ref<korv::engine::Text> _message;
    korv::engine::Ref<korv::engine::Button> _button;
    // The toast's rect (its height is the toast's), and the part that slides sideways.
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<korv::engine::RectTransform> _messageRect;
    // Their local x positions are where the sliding part stands shown and hidden.
    korv::engine::Ref<korv::engine::Transform> _visibleMessagePosition;
    korv::engine::Ref<korv::engine::Transform> _invisibleMessagePosition;

    // The icon shows exactly when one is given.
    void Setup(const std::string& icon, const std::string& message);
};

// One toast on its way: its moves and the routine that drives it.
class PopupMessageOperation {
public:
    explicit PopupMessageOperation(PopupMessageItem* item);
    ~PopupMessageOperation();
    PopupMessageOperation(const PopupMessageOperation&) = delete;
    PopupMessageOperation& operator=(const PopupMessageOperation&) = delete;

    PopupMessageItem* Item() const { return _item.get(); }
    bool IsMoving() const { return _isMoving; }
    float TargetPositionY() const { return _targetPositionY; }
    korv::engine::Coroutine Coroutine() const { return _coroutine; }
    void SetCoroutine(korv::engine::Coroutine coroutine) { _coroutine = coroutine; }

    // Slides the message part to the shown / hidden place over the seconds.
    void ShowMessage(float duration);
    void HideMessage(float duration);
    // Moves the toast down by its height.
    void MoveDown(float duration);
    // Stops both moves and destroys the toast.
    void CleanUp();

private:
    void Slide(const korv::engine::Transform* marker, float duration);

    korv::engine::Ref<PopupMessageItem> _item;
    float _targetPositionY = 0;
    bool _isMoving = false;
    korv::engine::Coroutine _coroutine;
    // Told when a slide this operation started has ended (it lives while the slide may).
    std::shared_ptr<bool> _alive;
};

class PopupMessagerView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> _messagesContent;

    void Init(const PopupMessagerConfig* config) { _config = config; }
    // Its configuration is set: a toast can be shown.
    bool IsReady() const { return _config != nullptr; }
    // Makes a toast from the template under the content and queues it.
    void ShowMessage(const std::string& icon, const std::string& message);
    // Stops and removes every toast, shown and queued.
    void CleanUp();
    void OnDestroy() override { CleanUp(); }

    const std::vector<std::unique_ptr<PopupMessageOperation>>& CurrentOperations() const { return _currentOperations; }
    size_t QueuedCount() const { return _operations.size(); }

private:
    korv::engine::Routine Run();

    const PopupMessagerConfig* _config = nullptr;
    std::deque<std::unique_ptr<PopupMessageOperation>> _operations;
    std::vector<std::unique_ptr<PopupMessageOperation>> _currentOperations;
};

class PopupMessagerController {
public:
    PopupMessagerController(PopupMessagerView* view, const PopupMessagerConfig* config);
    // Shows the type's text made with the arguments, with its icon; logs and shows nothing with too few arguments.
    void ShowPopupMessage(PopupMessageType popupType, const std::vector<std::string>& args);
    void CleanUp();

private:
    const PopupMessagerConfig* _config;
    korv::engine::Ref<PopupMessagerView> _view;
};

}  // namespace KorvaneCommon::NewUI

namespace korv::engine {

// Named by its resource path ("UI/PopupMessagerConfig").
template <>
struct FieldCodec<Ref<KorvaneCommon::NewUI::PopupMessagerConfig>> : ResourceRefCodec<KorvaneCommon::NewUI::PopupMessagerConfig> {};

// {"_popupType": n, "_textKey": "key"}
template <>
struct FieldCodec<KorvaneCommon::NewUI::PopupText> {
    static nlohmann::json Dump(const KorvaneCommon::NewUI::PopupText& v);
    static void Load(KorvaneCommon::NewUI::PopupText& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const KorvaneCommon::NewUI::PopupText& from, KorvaneCommon::NewUI::PopupText& to, const FieldContext&) {
        to = from;
    }
};

// {"_popupType": n, "_icon": "sprite path"}
template <>
struct FieldCodec<KorvaneCommon::NewUI::PopupIcon> {
    static nlohmann::json Dump(const KorvaneCommon::NewUI::PopupIcon& v);
    static void Load(KorvaneCommon::NewUI::PopupIcon& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const KorvaneCommon::NewUI::PopupIcon& from, KorvaneCommon::NewUI::PopupIcon& to, const FieldContext&) {
        to = from;
    }
};

}  // namespace korv::engine
