// Translations as the server sends them, made ready to show: every text goes
// through the argument formatting, the nested references (which must end, even
// on texts that refer to themselves) and the card placeholders.

#include "core/Exceptions.h"
#include "core/LocalizationStore.h"
#include "data/tables/LocalizationUtilsCards.h"
#include "data/tables/TranslationFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;  // the expansion bound keeps the work per text finite, not small
    korv::fuzz::QuietLog quiet;
    auto texts = KorvaneServer::GameData::TranslationFile::Parse({data, size});
    const std::vector<std::string> keys = texts.Keys();
    korv::LocalizationStore::SetCurrent("Fuzz", std::move(texts));
    KorvaneServer::GameData::CardData card;
    card.isTrigger = true;
    card.triggerActionParameters = std::array<int32_t, 3>{1, 2, 3};
    for (const std::string& key : keys) {
        const std::string text = LocalizationUtils::LocalizeText(key);
        LocalizationUtilsCards::ConvertCardStringTemplate(text, card);
        try {
            LocalizationUtils::LocalizeText(key, {7, "<" + key + ">"});
        } catch (const korv::FormatException&) {
        }
    }
    korv::LocalizationStore::ResetForTests();
    return 0;
}
