// The older toolkit's atlas records as Resources reads them ("<path>.atlas.json"):
// bytes that are no atlas are refused with an error naming the file, and a
// refused read leaves the atlas as it was; what reads has named sprites, no
// negative size, borders within the sprite and a positive pixel size, and the
// check against a picture refuses exactly the sprites that leave it.

#include <string>

#include "core/Exceptions.h"
#include "engine/oldui/OldAtlas.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::UIAtlas;
using korv::engine::UISpriteData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = "UI/fuzz.atlas.json";
    UIAtlas atlas;
    atlas.spriteList.push_back({"before"});
    try {
        atlas.ReadRecords(bytes, file);
    } catch (const korv::InvalidDataException& e) {
        korv::fuzz::Expect(std::string(e.what()).starts_with(file), "an error that does not name the file");
        korv::fuzz::Expect(atlas.spriteList.size() == 1 && atlas.spriteList[0].name == "before", "a refused read changed the atlas");
        return 0;
    }
    korv::fuzz::Expect(atlas.pixelSize > 0, "a pixel size of 0 or less");
    bool inside = true;
    for (const UISpriteData& s : atlas.spriteList) {
        korv::fuzz::Expect(!s.name.empty(), "a sprite without a name");
        korv::fuzz::Expect(s.x >= 0 && s.y >= 0 && s.width >= 0 && s.height >= 0, "a negative rectangle");
        korv::fuzz::Expect(static_cast<int64_t>(s.borderLeft) + s.borderRight <= s.width &&
                               static_cast<int64_t>(s.borderTop) + s.borderBottom <= s.height,
                           "borders past the sprite");
        inside = inside && static_cast<int64_t>(s.x) + s.width <= 256 && static_cast<int64_t>(s.y) + s.height <= 128;
    }
    try {
        atlas.CheckInside(256, 128, file);
        korv::fuzz::Expect(inside, "a sprite outside the picture passed");
    } catch (const korv::InvalidDataException& e) {
        korv::fuzz::Expect(!inside, "a sprite inside the picture was refused");
        korv::fuzz::Expect(std::string(e.what()).starts_with(file), "an error that does not name the file");
    }
    return 0;
}
