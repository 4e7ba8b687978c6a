#pragma once
// A tournament's rules: its header and text, the table of its kind, and each
// counter label's points per unit ("0.0") from the tournament's first rule of
// that counter.

#include <string>
#include <vector>

#include "data/economy/TournamentsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/HeroPathRulesDialog.h"

namespace korv::engine {
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class TournamentRulesDialog : public korv::engine::Behaviour {
public:
    static constexpr const char* RULES_POSTFIX = "_rules";
    static constexpr const char* RULES_HEADER_POSTFIX = "_rules_header";
    static void RegisterType();

    void Show(const KorvaneServer::GameData::TournamentsData& data);
    // Thousandths as a decimal with one digit after the point, halves away from zero (2500: "2.5").
    static std::string Coefficient(int32_t coeff1000);

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _header;
    korv::engine::Ref<korv::engine::Text> _rulesText;
    std::vector<TableObjectByType> _tableObjects;
    std::vector<LabelsByEventType> _pointLabels;
    korv::engine::Ref<korv::engine::ScrollRect> _rulesScroll;
};

}  // namespace KorvaneCommon::UI
