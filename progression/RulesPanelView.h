#pragma once
// The PvP rules panel of the PvP mission set-up screen: the arena rules'
// header, subheader and description, and a table of the leagues with their
// pictures, short names and the credits an ordinary win earns in each. It
// fades in and out; a re-localisation nudges the layout's spacing (so the
// texts are measured again) until the next animated hide restores it.

#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/FieldRecord.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/PvpRatingConfig.h"

namespace KorvaneServer::GameData {
class AccountData;
}
namespace korv::engine {
class CanvasGroup;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;

struct LeagueTextData {
    LeagueType _leagueType = LeagueType::None;
    korv::engine::Ref<korv::engine::Text> _text;
    LeagueType League() const { return _leagueType; }
    korv::engine::Text* Text() const { return _text.get(); }
};

struct LeagueImageData {
    LeagueType _leagueType = LeagueType::None;
    korv::engine::Ref<korv::engine::Image> _image;
    LeagueType League() const { return _leagueType; }
    korv::engine::Image* Image() const { return _image.get(); }
};

class RulesPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    ~RulesPanelView() override;

    void Init(const PvpRatingConfig* config, KorvaneServer::GameData::AccountData* account);
    void LocalizeTexts(const std::string& languageName);
    void ShowRules();
    void HideRules(bool isAnimated);
    void OnDispose();
    korv::engine::Routine UpdateTextContentsSize();

    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    std::vector<korv::engine::Ref<GameButtonUI>> _hidePvpRulesButtons;
    korv::engine::Ref<korv::engine::Text> _headerLable;
    korv::engine::Ref<korv::engine::Text> _subheaderLable;
    korv::engine::Ref<korv::engine::Text> _descriptionText;
    korv::engine::Ref<korv::engine::Text> _leagueRewardTableLable;
    korv::engine::Ref<korv::engine::Text> _leaguesColumnText;
    korv::engine::Ref<korv::engine::Text> _rewardsCashColumnText;
    korv::engine::Ref<korv::engine::VerticalLayoutGroup> _contentLayoutGroup;
    std::vector<LeagueTextData> _leagueTextsLine;
    std::vector<LeagueImageData> _leagueImagesLine;
    std::vector<LeagueTextData> _leagueRewardTexts;

private:
    void SetHideButtonsInteractable(bool interactable);

    korv::engine::Ref<PvpRatingConfig> _config;
    float _defaultLayoutGroupSpacing = 0;
    korv::ListenerId _languageListener;
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {

template <>
struct FieldCodec<KorvaneCommon::UI::LeagueTextData> : RecordCodec<KorvaneCommon::UI::LeagueTextData> {
    using C = KorvaneCommon::UI::LeagueTextData;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_leagueType", &C::_leagueType), Member("_text", &C::_text)};
        return members;
    }
};
template <>
struct FieldCodec<KorvaneCommon::UI::LeagueImageData> : RecordCodec<KorvaneCommon::UI::LeagueImageData> {
    using C = KorvaneCommon::UI::LeagueImageData;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_leagueType", &C::_leagueType), Member("_image", &C::_image)};
        return members;
    }
};

}  // namespace korv::engine
