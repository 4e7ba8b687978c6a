#pragma once
// The modal message box of a scene: a text and up to three buttons (middle,
// call-to-action as "left", cancel as "right"), each with a caption and an
// action. The scene registers one box; class-wide calls show and hide it and
// do nothing while none is registered. A click closes the box before its
// action runs, so an action may open a new box. The event box is the
// message box of a news item (caption, message, picture, one link button);
// the newer news box stands alone with a countdown and a tournament form.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/IDialogWindow.h"

namespace korv::engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Texture2D;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class CurrentTournamentData;
}

class WebImageLoader;

namespace KorvaneCommon::UI {

class UITimer;

// A button's action, compared by identity (the same handle is the same action); null for none.
using UIAction = std::shared_ptr<const std::function<void()>>;
inline UIAction MakeAction(std::function<void()> action) {
    return std::make_shared<const std::function<void()>>(std::move(action));
}

class MessageBox : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _textLabel;
    korv::engine::Ref<korv::engine::Button> _middleButton;
    korv::engine::Ref<korv::engine::Text> _middleButtonText;
    korv::engine::Ref<korv::engine::Button> _callToActionButton;
    korv::engine::Ref<korv::engine::Text> _callToActionButtonText;
    korv::engine::Ref<korv::engine::Button> _cancelButton;
    korv::engine::Ref<korv::engine::Text> _canceButtonText;
    korv::engine::Ref<korv::engine::GameObject> _alertIcon;
    // Input handlers elsewhere in the scene, off while the box is shown.
    std::vector<korv::engine::Ref<korv::engine::Behaviour>> _behavioursToDisable;

    // ---- the scene's box ----
    static void SetInstance(MessageBox* box) { _instance = box; }
    static MessageBox* Instance() { return _instance.get(); }
    static bool IsExists() { return _instance.get() != nullptr; }
    static bool IsShowing();
    static bool IsShowingWithAction(const UIAction& action);
    // With doLocalize, the text and a non-empty middle caption are looked up as keys first.
    static void ShowMessage(bool doLocalize, const std::string& text, const std::string& middleButtonText,
                            UIAction middleAction, const std::string& leftButtonText, UIAction leftAction,
                            const std::string& rightButtonText, UIAction rightAction, bool fromPromobeam = false);
    // Always localised.
    static void ShowMessage(const std::string& text, const std::string& middleButtonText, UIAction middleAction,
                            const std::string& leftButtonText, UIAction leftAction, const std::string& rightButtonText,
                            UIAction rightAction, bool fromPromobeam = false);
    static void SetAlertIconVisible(bool visible);
    static void HideMessage();

    // ---- this box ----
    // A button is shown exactly when its caption is not empty; a hidden button keeps its action.
    void Show(bool doLocalize, const std::string& text, const std::string& middleButtonText, UIAction middleAction,
              const std::string& callToActionButtonText, UIAction callToActionButtonAction,
              const std::string& cancelButtonText, UIAction canceAction, bool fromPromobeam);
    // The localised class-wide show, then this box's object goes on the back key's pop-ups.
    void Show(const std::string& text, const std::string& middleButtonText, UIAction middleAction,
              const std::string& leftButtonText, UIAction leftAction, const std::string& rightButtonText,
              UIAction rightAction, bool fromPromobeam);
    // Hides the box and gives the disabled behaviours back their states.
    virtual void Close();
    // A click on one of the buttons (or on an object below one): ignored during
    // an interstitial; else the box closes and that button's action runs.
    void OnButtonClick(korv::engine::GameObject* clicked);

    const UIAction& MiddleAction() const { return _middleAction; }
    const UIAction& CallToActionButtonAction() const { return _CallToActionButtonAction; }
    const UIAction& CancelAction() const { return _cancelAction; }
    bool IsFromPromobeam() const { return isFromPromobeam; }

    void Awake() override;
    // However the box is deactivated (the back key deactivates it directly), the behaviours come back.
    void OnDisable() override;
    void OnDestroy() override;

protected:
    static void RegisterFields();

private:
    void RestoreBehaviours();

    UIAction _middleAction, _CallToActionButtonAction, _cancelAction;
    std::optional<std::vector<bool>> _behavioursOriginalStates;
    bool isFromPromobeam = false;
    static inline korv::engine::Ref<MessageBox> _instance;
};

class EventMessageBox : public MessageBox, public IDialogWindow {
public:
    EventMessageBox();
    ~EventMessageBox() override;
    static void RegisterType();
    static constexpr const char* IMAGES_GROUP = "info_event";

    korv::engine::Ref<korv::engine::Text> _captionLabel;
    korv::engine::Ref<korv::engine::Text> _messageLabel;
    korv::engine::Ref<korv::engine::Image> _image;
    korv::engine::Ref<korv::engine::GameObject> _stubImage;
    korv::engine::Ref<WebImageLoader> _imageLoader;

    // Fills caption and message and shows the box with its link button, at once
    // or, when not immediately and a picture is given, once the picture has loaded.
    void Show(bool doLocalize, const std::string& caption, const std::string& message, const std::string& imageUrl,
              const std::string& linkUrl, const std::string& linkText, bool immediately);
    // Shows the box with the link button (or only the middle button without a link).
    void Show(const std::string& linkText, const std::string& linkUrl);
    void Close() override;

    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return OnDialogHide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { OnDialogHide.Remove(id); }
    DialogHideEvent OnDialogHide;

private:
    std::unique_ptr<korv::engine::Sprite> _picture;
};

class NewEventMessageBox : public korv::engine::Behaviour, public IDialogWindow {
public:
    NewEventMessageBox();
    ~NewEventMessageBox() override;
    static void RegisterType();
    // The caption of the action button without a link text.
    static constexpr const char* DEFAULT_BUTTON_TEXT = "OK";

    korv::engine::Ref<korv::engine::Text> _captionLabel;
    korv::engine::Ref<korv::engine::Text> _messageLabel;
    korv::engine::Ref<korv::engine::ScrollRect> _textScroll;
    korv::engine::Ref<korv::engine::Button> _actionButton;
    korv::engine::Ref<korv::engine::Text> _actionButtonText;
    korv::engine::Ref<korv::engine::Button> _nextButton;
    korv::engine::Ref<korv::engine::Button> _prevButton;
    korv::engine::Ref<korv::engine::Image> _image;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::GameObject> _loaderDecor;
    korv::engine::Ref<UITimer> _timer;
    korv::engine::Ref<korv::engine::GameObject> _tournamentVisual;
    korv::engine::Ref<korv::engine::GameObject> _infoImagePanel;

    // A news item; the timer counts to endTime (server seconds) when it is above 0.
    void Show(bool doLocalize, const std::string& caption, const std::string& message, const std::string& imageUrl,
              const std::string& linkUrl, const std::string& linkText, bool immediately, bool hasPreviousMessage,
              bool hasNextMessage, bool hideSideButtons, int64_t endTime, std::function<void()> endTimeAction);
    // Shows the box with its action button.
    void Show(bool doLocalize, const std::string& linkText, const std::string& linkUrl);
    // The announcement of a current tournament, its button opening the tournaments.
    void ShowTournamentAnounce(const KorvaneServer::GameData::CurrentTournamentData& data);
    // Starts loading the remembered picture.
    void OnEventOpen();
    void SetButtonText(bool doLocalize, const std::string& linkText);
    const std::string& CurrentImageUrl() const { return _currentImageUrl; }

    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return OnDialogHide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { OnDialogHide.Remove(id); }
    DialogHideEvent OnDialogHide;

private:
    void ScrollToTop();
    std::string _currentImageUrl;
    std::unique_ptr<korv::engine::Sprite> _picture;
};

}  // namespace KorvaneCommon::UI
