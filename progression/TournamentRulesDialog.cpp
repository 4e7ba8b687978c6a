/*
 * Shows the rules of one tournament. Show opens the dialog, builds the text keys from the
 * tournament's name, leaves visible only the tables of its type and writes a coefficient into each
 * counter label. Coefficient does the number formatting in whole numbers and keeps no state.
 */
#include "progression/TournamentRulesDialog.h"

#include <cstdlib>

#include "core/LocalizationUtils.h"
#include "data/economy/TournamentRulesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::TournamentRulesDB;

void TournamentRulesDialog::RegisterType() {
    engine::ComponentTypes::Register<TournamentRulesDialog>("TournamentRulesDialog")
        .Field("_header", &TournamentRulesDialog::_header)
        .Field("_rulesText", &TournamentRulesDialog::_rulesText)
        .Field("_tableObjects", &TournamentRulesDialog::_tableObjects)
        .Field("_pointLabels", &TournamentRulesDialog::_pointLabels)
        .Field("_rulesScroll", &TournamentRulesDialog::_rulesScroll);
}

std::string TournamentRulesDialog::Coefficient(int32_t coeff1000) {
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(coeff1000));
    // Adding 50 rounds to the nearest tenth: 2449 gives 24, "2.4", and 2450 gives 25, "2.5". The
    // minus sign is left off when the result is zero, so -40 reads "0.0" and -50 reads "-0.1".
    const int64_t tenths = (magnitude + 50) / 100;
    return std::string(coeff1000 < 0 && tenths != 0 ? "-" : "") + std::to_string(tenths / 10) + "." +
           std::to_string(tenths % 10);
}

void TournamentRulesDialog::Show(const KorvaneServer::GameData::TournamentsData& data) {
    UIUtils::SetActive(gameObject(), true);
    if (_header) _header->SetText(LocalizationUtils::LocalizeText(data.tournamentName + RULES_HEADER_POSTFIX));
    if (_rulesText) _rulesText->SetText(LocalizationUtils::LocalizeText(data.tournamentName + RULES_POSTFIX));
    for (const TableObjectByType& entry : _tableObjects)
        if (entry.Object) UIUtils::SetActive(entry.Object.get(), entry.TournamentType == data.tournamentType);
    // Without rules the labels keep the text they had.
    if (const auto* rules = TournamentRulesDB::GetRulesByTournamentId(data.id); rules && !rules->empty())
        for (const LabelsByEventType& entry : _pointLabels) {
            if (!entry.Label) continue;
            // Stays for a counter that no rule mentions.
            std::string text = "0";
            for (const auto* rule : *rules)
                if (rule->counterType == entry.EventType) {
                    text = Coefficient(rule->coeff1000);
                    break;
                }
            entry.Label->SetText(text);
        }
    if (_rulesScroll) _rulesScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace KorvaneCommon::UI
