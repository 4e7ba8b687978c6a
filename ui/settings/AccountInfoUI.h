#pragma once
// The profile block with the platform sign-in buttons, the player-id and
// version labels, the Game Center and Apple ID button set, and the credits
// roll that scrolls by itself.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;

class AccountInfoUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<GameButtonUI> androidLoginButton, androidLogoutButton, achievementsListButton, appleIDLoginButton;
    korv::engine::Ref<korv::engine::Text> userName, userId, pvpRating;
    korv::engine::Ref<korv::engine::GameObject> emblem;
    korv::engine::Ref<korv::engine::GameObject> resetProgressDialog;
    // The game's web site followed by "#/rating/" (a setting).
    std::string defaultRatingURL;

    void Start() override;
    void OnCloseButtonClick();
    void OnLoginGPSClick();
    void OnLoginWithAppleID();
    static void LoginWithAppleIDConfirm();
    static void LoginConfirm();
    void OnLogoutGPSClick();
    static void Logout();
    void OnAchievementsListClick();
    void OnRatingClick();
    void OnResetAccountClick();
    // The rating page's address for the account: the localised "player_rating_url"
    // when it holds "http", else the default, with the id appended.
    static std::string RatingUrl(const std::string& defaultRatingURL, int32_t accountId);
};

// "ID: " and the account id, each time it is enabled.
class AccountIdLabelUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Text> _textField;
    void OnEnable() override;
};

class IOSLoginButtonsUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> _gameCenterButton, _appleIDButton, _standardText, _appleIDText;
    void Awake() override;
};

// "v. " and the application's version, on its label when created.
class VersionLabelUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void Awake() override;
};

class CreditsUI : public korv::engine::Behaviour, public korv::engine::IBeginDragHandler, public korv::engine::IEndDragHandler {
public:
    static void RegisterType();
    float _scrollSpeed = 1;
    float _waitAfterMoving = 2;
    korv::engine::Ref<korv::engine::GameObject> _settings;
    korv::engine::Ref<korv::engine::ScrollRect> _scrollRect;
    korv::engine::Ref<korv::engine::Text> _text;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginDrag(korv::engine::PointerEventData& data) override;
    void OnEndDrag(korv::engine::PointerEventData& data) override;
    void Close();
    void StartMove();
    void EndMove() { _isMoving = false; }
    bool IsMoving() const { return _isMoving; }
    bool IsFrozen() const { return _frozen; }

private:
    korv::engine::Routine MoveRoutine();
    korv::engine::Routine PauseRoutine();
    float Position() const;
    void SetPosition(float position);

    bool _isMoving = false;
    bool _frozen = false;
    korv::engine::Coroutine _pauseRoutine, _moveRoutine;
};

}  // namespace KorvaneCommon::UI
