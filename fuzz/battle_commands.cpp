// The battle runner's command file: any text is read into commands or refused
// with the line and reason of its first bad line, never anything else.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/battle/CommandFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const korv::battle::Command& c : korv::battle::ParseCommands(text)) {
            if (c.line < 1) __builtin_trap();
        }
    } catch (const korv::battle::CommandFileError& e) {
        if (e.line < 1 || e.reason.empty()) __builtin_trap();
    }
    return 0;
}
