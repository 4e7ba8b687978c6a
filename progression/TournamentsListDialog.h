#pragma once
// The list of current tournaments: one pooled row per tournament (the narrow
// template on a narrow screen), scrolled to the top when it opens. A tap on a
// running or ended tournament leaves the list for the tournament's information.

#include <memory>
#include <vector>

#include "account/CurrentTournamentData.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class RectTransform;
class ScrollRect;
}  // namespace korv::engine
class WebImageLoader;

namespace KorvaneCommon::UI {

class TournamentInfoDialog;
class TournamentListElement;

class TournamentsListDialog : public SceneSingleton<TournamentsListDialog> {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.UI.TournamentsListDialog";
    static void RegisterType();

    void Show(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments);
    void FillList(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& tournaments);
    void Hide();
    // Not for a tournament that has not begun; otherwise the list gives way to its information.
    void OnTournamentClick(KorvaneServer::GameData::CurrentTournamentData& tournament);
    const std::vector<korv::engine::Ref<TournamentListElement>>& Rows() const { return _currentTournaments; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::ScrollRect> _tournamentListScroll;
    korv::engine::Ref<korv::engine::RectTransform> _tournamentContainer;
    korv::engine::TemplateRef<TournamentListElement> _elementPrefab;
    korv::engine::TemplateRef<TournamentListElement> _elementPrefabNarrow;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<TournamentInfoDialog> _tournamentInfoDialog;

private:
    std::vector<korv::engine::Ref<TournamentListElement>> _currentTournaments;
};

}  // namespace KorvaneCommon::UI
