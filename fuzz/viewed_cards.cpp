// The deck editor's stored viewed marks ("viewed_cards" + account id) as their
// reader takes them: any text reads without throwing, and the marks written
// again read back the same.

#include <cstdint>
#include <string_view>

#include "decks/ViewedCardMarks.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    using KorvaneCommon::UI::ViewedCardMarks;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ViewedCardMarks::Marks marks = ViewedCardMarks::Parse(text);
    const ViewedCardMarks::Marks again = ViewedCardMarks::Parse(ViewedCardMarks::Format(marks));
    korv::fuzz::Expect(again.Count() == marks.Count(), "written marks read back with another count");
    for (const auto& [cardId, count] : marks) {
        const int32_t* read = again.Find(cardId);
        korv::fuzz::Expect(read && *read == count, "a written mark reads back otherwise");
    }
    return 0;
}
