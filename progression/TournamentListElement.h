#pragma once
// One row of the tournament list (and of the tournament announcement): the
// banner, the localised name and description, and a countdown that follows the
// tournament from VISIBLE through ACTIVE to ENDED, its status refreshed by the
// device clock when each countdown ends; the row hides itself when the
// tournament is not active yet or closed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/CurrentTournamentData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"

namespace korv::engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace korv::engine
class WebImageLoader;

namespace KorvaneCommon::UI {

class UITimer;

class TournamentListElement : public korv::engine::Behaviour {
public:
    static constexpr const char* HEADER_POSTFIX = "_header";
    static constexpr const char* DESCRIPTION_POSTFIX = "_description";
    static constexpr const char* BANNER_POSTFIX = "_banner";
    static constexpr const char* DEFAULT_TOURNAMENT_BANNER = "tournament_forge_banner";
    using Callback = std::function<void(KorvaneServer::GameData::CurrentTournamentData&)>;
    static void RegisterType();
    TournamentListElement();
    ~TournamentListElement() override;

    // The row keeps the tournament (shared with the lobby's list: a refresh writes its status there).
    void Setup(std::shared_ptr<KorvaneServer::GameData::CurrentTournamentData> tournament, Callback callback,
               WebImageLoader* loader);
    void UpdateTimer();
    korv::engine::Routine RefreshRoutine(KorvaneServer::GameData::TournamentStatus status);
    void OnButtonClick();
    void Awake() override;
    void OnEnable() override;

    const std::shared_ptr<KorvaneServer::GameData::CurrentTournamentData>& Tournament() const {
        return _currentTournamentData;
    }
    // The status a tournament has at a moment (device ticks).
    // The countdown's prefix key and the date (ticks) it counts to, by status; none for NOT_ACTIVE and CLOSED.
    struct Countdown {
        const char* prefixKey;
        int64_t dateTicks;
    };
    static std::optional<Countdown> CountdownOf(const KorvaneServer::GameData::CurrentTournamentData& t);
    // The status's countdown on the timer (the server clock, the days word, the prefix); false without one.
    static bool ShowCountdown(UITimer* timer, const KorvaneServer::GameData::CurrentTournamentData& t,
                              std::function<void()> onEnd);
    static KorvaneServer::GameData::TournamentStatus StatusAt(const KorvaneServer::GameData::CurrentTournamentData& t,
                                                              int64_t nowTicks);

    // Set in the scene.
    korv::engine::Ref<korv::engine::Image> _bannerImage;
    korv::engine::Ref<korv::engine::Text> _tournamentName;
    korv::engine::Ref<korv::engine::Text> _tournamentDescription;
    korv::engine::Ref<UITimer> _tournamentTimer;
    korv::engine::Ref<korv::engine::GameObject> _tournamentOverOverlay;
    korv::engine::Ref<korv::engine::Button> _button;
    korv::engine::Color _notLoadedImageColor = korv::engine::Color(0, 0, 0, 1);
    korv::engine::Color _loadedImageColor = korv::engine::Color(1, 1, 1, 1);

private:
    std::shared_ptr<KorvaneServer::GameData::CurrentTournamentData> _currentTournamentData;
    Callback _buttonClickCallback;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Coroutine _refreshRoutine;
    bool _isNeedToRefresh = false;
    std::unique_ptr<korv::engine::Sprite> _bannerSprite;
};

}  // namespace KorvaneCommon::UI
