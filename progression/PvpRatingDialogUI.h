#pragma once
// The older, paged accounts rating table: the server's rating rows in pages of
// _itemsAtPageAmount (a lone last row joins the page before), opened on the
// player's page with the player's row in its own look and scrolled to it, and
// four page buttons. Rows persist and are reused; only the player's row is
// made again. Without the player's row it opens on page 0 and no row takes
// the player's look.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"

namespace KorvaneCommon {
class AccountPvpData;
}
namespace KorvaneServer::Rating {
class TableRatingItem;
}
namespace KorvaneServer::GameData {
class AccountData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}
namespace korv::engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class RatingTableItemUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void Setup(const AccountPvpData& item);
    void Setup(const KorvaneServer::Rating::TableRatingItem& item);

    korv::engine::Ref<korv::engine::Text> _placeLabel;
    korv::engine::Ref<korv::engine::Text> _nameLabel;
    korv::engine::Ref<korv::engine::Text> _ratingLabel;
    korv::engine::Ref<korv::engine::Text> _winsLabel;
    korv::engine::Ref<korv::engine::Text> _looseLabel;
    korv::engine::Ref<korv::engine::Image> _leagueLabel;

private:
    void SetTexts(int64_t place, const std::string& name, int32_t rating, int32_t wins, int32_t loses);
};

class PvpRatingDialogUI : public korv::engine::Behaviour {
public:
    using LeagueIcons = korv::Dictionary<int32_t, korv::engine::Sprite*>;
    using Page = std::vector<AccountPvpData>;
    static void RegisterType();
    PvpRatingDialogUI();
    ~PvpRatingDialogUI() override;

    void Awake() override;
    void OnDisable() override;

    void Init(const LeagueIcons& leagueIcons) { _leagueIcons = leagueIcons; }
    void Show();
    void InstantiateItemsByAmount(int32_t amount);
    void OnNewRatingTableResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    void ShowRatingPage(int64_t pageNumber);
    void ChangePlayersPageItem(bool mustBeCurrentItemPref);
    void TogglePageButtonsInteraction();
    void OnClickFirstPageButton();
    void OnClickPreviousPageButton();
    void OnClickNextPageButton();
    void OnClickLastPageButton();
    korv::engine::Routine FocusAtPlayerLine();

    const std::vector<Page>& Pages() const { return _pagedRatingItems; }
    int32_t CurrentPage() const { return _currentPage; }
    int32_t PlayerAtPageIndex() const { return _playerAtPageIndex; }
    const std::vector<korv::engine::Ref<RatingTableItemUI>>& Items() const { return _items; }

    korv::engine::Ref<korv::engine::ScrollRect> _tableRect;
    korv::engine::TemplateRef<RatingTableItemUI> _oddItemPrefab;
    korv::engine::TemplateRef<RatingTableItemUI> _evenItemPrefab;
    korv::engine::TemplateRef<RatingTableItemUI> _currentItemPrefab;
    korv::engine::Ref<korv::engine::Transform> _tableContainer;
    korv::engine::Ref<korv::engine::GameObject> _loadingPanel;
    int32_t _itemsAtPageAmount = 20;
    korv::engine::Ref<korv::engine::Button> _toFirstPageButton;
    korv::engine::Ref<korv::engine::Button> _toPreviousPageButton;
    korv::engine::Ref<korv::engine::Button> _toNextPageButton;
    korv::engine::Ref<korv::engine::Button> _toLastPageButton;
    korv::engine::Ref<korv::engine::Text> _toFirstPageButtonText;
    korv::engine::Ref<korv::engine::Text> _toPreviousPageButtonText;
    korv::engine::Ref<korv::engine::Text> _toNextPageButtonText;
    korv::engine::Ref<korv::engine::Text> _toLastPageButtonText;
    // The captions' colours of an interactable and of a disabled page button.
    korv::engine::Color _pageButtonNormalColor = korv::engine::Color::white();
    korv::engine::Color _pageButtonDisabledColor = korv::engine::Color(0.5f, 0.5f, 0.5f, 1);
    int32_t _scrollFocusFramesDelay = 2;
    float _scrollingDuration = 0.5f;

private:
    bool IsPlayersPage() const { return _playerFound && static_cast<int64_t>(_currentPage) == _playerPageNumber; }
    RatingTableItemUI* MakeRow(size_t index, bool current);

    std::vector<korv::engine::Ref<RatingTableItemUI>> _items;
    std::vector<Page> _pagedRatingItems;
    int64_t _playerPageNumber = 0;
    int32_t _currentPage = -1;
    int32_t _playerAtPageIndex = 0;
    bool _playerFound = false;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    LeagueIcons _leagueIcons;
};

}  // namespace KorvaneCommon::UI
