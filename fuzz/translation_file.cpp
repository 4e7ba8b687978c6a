// The translation file.

#include "data/tables/TranslationFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const auto texts = KorvaneServer::GameData::TranslationFile::Parse({data, size});
    for (const auto& [key, text] : texts) korv::fuzz::Expect(!key.empty(), "a translation with an empty key");
    return 0;
}
