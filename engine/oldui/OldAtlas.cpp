/*
 * RegisterLoader ties the UIAtlas type to LoadAtlas, which builds an atlas from a JSON file and
 * the picture of the same path. ReadRecords checks each sprite by itself through RecordReader,
 * then CheckInside tests them all against the picture's size, which is known just after the
 * texture is loaded. Malformed data throws InvalidDataException naming the file and field, while
 * an absent JSON file gives an empty result.
 */
#include "engine/oldui/OldAtlas.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <typeindex>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace korv::engine {

UIAtlas::UIAtlas() : material_(std::make_unique<Material>()) {}
UIAtlas::~UIAtlas() = default;

Texture2D* UIAtlas::texture() const { return texture_.get(); }

void UIAtlas::SetTexture(Texture2D* texture) {
    texture_ = texture;
    // The material has to follow the texture, or sprites drawn with it would show the old picture.
    material_->SetMainTexture(texture);
}

// A linear search with exact case; of two sprites with one name the first is found. The pointer
// leads into spriteList, so it must not be kept across a ReadRecords, which replaces the list.
const UISpriteData* UIAtlas::GetSprite(const std::string& spriteName) const {
    for (const UISpriteData& sprite : spriteList)
        if (sprite.name == spriteName) return &sprite;
    return nullptr;
}

namespace {

class RecordReader {
public:
    explicit RecordReader(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        // Gives texts such as "ui/Main.atlas.json: sprites[3].width: expected a whole number". As
        // it never returns, callers use the checked value right after it.
        throw InvalidDataException(file_ + ": " + field + ": " + what);
    }

    // A whole number of 0 or more within an int; `fallback` when the key is absent.
    int Count(const nlohmann::json& record, const char* key, const std::string& where, int fallback = 0) const {
        const auto it = record.find(key);
        if (it == record.end()) return fallback;
        // A key that is present must hold an integer: 5.0 and null are refused, not replaced by
        // the fallback.
        if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number");
        // An unsigned value above INT64_MAX would turn negative in the cast; clamped, it stays
        // positive and fails the upper limit below.
        const int64_t v = it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                                                   : it->get<int64_t>();
        if (v < 0 || v > std::numeric_limits<int>::max()) Fail(where + "." + key, "expected a whole number from 0 to 2147483647");
        return static_cast<int>(v);
    }

    UISpriteData Sprite(const nlohmann::json& record, const std::string& where) const {
        if (!record.is_object()) Fail(where, "expected an object");
        UISpriteData s;
        const auto name = record.find("name");
        if (name == record.end() || !name->is_string() || name->get<std::string>().empty())
            Fail(where + ".name", "expected a name");
        s.name = name->get<std::string>();
        s.x = Count(record, "x", where);
        s.y = Count(record, "y", where);
        s.width = Count(record, "width", where);
        s.height = Count(record, "height", where);
        s.borderLeft = Count(record, "borderLeft", where);
        s.borderRight = Count(record, "borderRight", where);
        s.borderTop = Count(record, "borderTop", where);
        s.borderBottom = Count(record, "borderBottom", where);
        s.paddingLeft = Count(record, "paddingLeft", where);
        s.paddingRight = Count(record, "paddingRight", where);
        s.paddingTop = Count(record, "paddingTop", where);
        s.paddingBottom = Count(record, "paddingBottom", where);
        // Added in 64 bits, since two borders near the int limit would overflow. For a width of
        // 10, borders of 6 and 4 pass and 6 and 5 fail. The paddings are not held to the size.
        if (static_cast<int64_t>(s.borderLeft) + s.borderRight > s.width)
            Fail(where, "the left and right borders are wider than the sprite");
        if (static_cast<int64_t>(s.borderTop) + s.borderBottom > s.height)
            Fail(where, "the top and bottom borders are higher than the sprite");
        return s;
    }

private:
    // A reference, so the string given to the constructor must outlive the reader.
    const std::string& file_;
};

LoadedAsset LoadAtlas(World&, const std::string& path) {
    LoadedAsset out;
    const std::string file = path + ".atlas.json";
    const std::optional<std::string> bytes = ResourceStore::ReadBytes(file);
    // No JSON file is not a fault: the caller gets a result without an asset. Once the file
    // exists, a missing picture throws.
    if (!bytes) return out;
    auto atlas = std::make_unique<UIAtlas>();
    // For "ui/Main" the records come from "ui/Main.atlas.json", the texture from "ui/Main", and
    // the name is "Main".
    atlas->name = std::filesystem::path(path).filename().string();
    atlas->ReadRecords(*bytes, file);
    Texture2D* texture = Resources::Load<Texture2D>(path);
    if (!texture) throw InvalidDataException(file + ": its picture " + path + ".png cannot be read");
    // Runs after ReadRecords, as an empty sprite list would pass unchecked, and before the atlas
    // takes the texture.
    atlas->CheckInside(texture->width(), texture->height(), file);
    atlas->SetTexture(texture);
    // The plain pointer is taken before the move, which leaves atlas null.
    out.asset = atlas.get();
    out.owned = std::move(atlas);
    return out;
}

}  // namespace

void UIAtlas::ReadRecords(std::string_view json, const std::string& file) {
    const RecordReader read(file);
    const nlohmann::json root = ParseJsonText(json, file);
    if (!root.is_object()) read.Fail("(top)", "expected an object");
    // Values are gathered in locals and assigned at the end, so a throw on the way leaves the
    // atlas as it was.
    float size = 1;
    if (const auto it = root.find("pixelSize"); it != root.end()) {
        if (!it->is_number()) read.Fail("pixelSize", "expected a number");
        const double v = it->get<double>();
        // The range is tested as a double, before narrowing, because a larger number would not fit
        // a float.
        if (!std::isfinite(v) || v <= 0 || v > std::numeric_limits<float>::max()) read.Fail("pixelSize", "expected a positive number");
        size = static_cast<float>(v);
    }
    bool premultiplied = false;
    if (const auto it = root.find("premultipliedAlpha"); it != root.end()) {
        if (!it->is_boolean()) read.Fail("premultipliedAlpha", "expected true or false");
        premultiplied = it->get<bool>();
    }
    const auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_array()) read.Fail("sprites", "expected a list");
    std::vector<UISpriteData> list;
    list.reserve(sprites->size());
    for (size_t i = 0; i < sprites->size(); ++i) list.push_back(read.Sprite((*sprites)[i], "sprites[" + std::to_string(i) + "]"));
    spriteList = std::move(list);
    pixelSize = size;
    premultipliedAlpha = premultiplied;
}

void UIAtlas::CheckInside(int textureWidth, int textureHeight, const std::string& file) const {
    for (size_t i = 0; i < spriteList.size(); ++i) {
        const UISpriteData& s = spriteList[i];
        // Just the far edges need a test, since Count lets no negative number through. In a
        // picture 64 wide, a sprite at x 48 may be 16 wide, ending exactly on the edge, but not
        // 17.
        if (static_cast<int64_t>(s.x) + s.width > textureWidth || static_cast<int64_t>(s.y) + s.height > textureHeight)
            throw InvalidDataException(file + ": sprites[" + std::to_string(i) + "] (" + s.name + "): outside the " +
                                       std::to_string(textureWidth) + " x " + std::to_string(textureHeight) + " picture");
    }
}

// Has to run before an atlas is first asked for, as the store finds LoadAtlas by this type key.
void UIAtlas::RegisterLoader() { ResourceStore::RegisterLoader(std::type_index(typeid(UIAtlas)), LoadAtlas); }

}  // namespace korv::engine
