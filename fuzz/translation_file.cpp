// The translation file: any bytes parse (a key trimmed to nothing is a key too).

#include "data/tables/TranslationFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    KorvaneServer::GameData::TranslationFile::Parse({data, size});
    return 0;
}
