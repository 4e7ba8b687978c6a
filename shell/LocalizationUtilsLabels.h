#pragma once
// The part of LocalizationUtils that puts localised texts on labels: the older
// toolkit's labels (with its localise component) and the canvas UI's text
// elements (with UILocalize).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/TextFormat.h"
#include "data/tables/CardData.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/Text.h"
#include "rules/mission/LocalizationUtilsQuests.h"

class LocalizationUtilsLabels : public LocalizationUtilsQuests {
public:
    using Args = std::optional<std::span<const korv::FormatArg>>;

    // The label shows the key's text; an empty key is shown as it is.
    static void SetLabelText(korv::engine::UILabel& label, const std::string& key);
    static void SetLabelText(korv::engine::Text& label, const std::string& key);
    static void SetLabelTextUppercase(korv::engine::Text& label, const std::string& key);
    // The label's localise component's key gets n in place of the number after
    // its last "_", and the label shows that key's text (empty when it has none).
    // Without a component, or with a key without "_", it is logged and nothing changes.
    static void LocalizeLabel(korv::engine::UILabel& label, int32_t n);
    static void LocalizeLabel(korv::engine::Text& label, int32_t n);
    // The label shows LocalizeText of its localise component's key with the arguments.
    static void LocalizeLabelText(korv::engine::UILabel& label, Args args);
    static void LocalizeLabelText(korv::engine::Text& label, Args args);
    // LocalizeLabel with n, then the shown text's card placeholders filled.
    static void LocalizeCardData(korv::engine::UILabel& label, const KorvaneServer::GameData::CardData& card, int32_t n);
    static void LocalizeCardData(korv::engine::Text& label, const KorvaneServer::GameData::CardData& card, int32_t n);
};
