/*
 * Builds a world's table of glyph pictures from its configuration asset and keeps it for later
 * calls. GlyphPicturesOf asks the world's service, which on the first call loads the asset, checks
 * each entry, loads its texture and copies the pixels into the table. Callers share the finished
 * table as const, so it no longer changes once handed out.
 */
#include "engine/ui/GlyphPictures.h"

#include <atomic>
#include <optional>

#include <glib.h>

#include "core/Log.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/World.h"

namespace korv::engine {

// Lets the asset's "glyphs" list be read and written as records with these two members.
template <>
struct FieldCodec<GlyphPictures::Glyph> : RecordCodec<GlyphPictures::Glyph> {
    static const RecordMembers<GlyphPictures::Glyph>& Members() {
        static const RecordMembers<GlyphPictures::Glyph> members = {Member("character", &GlyphPictures::Glyph::character),
                                                                    Member("picture", &GlyphPictures::Glyph::picture)};
        return members;
    }
};

namespace {

// One counter for the tables of all worlds; atomic, so tables made on different threads still get
// different ids.
std::atomic<uint64_t> nextTableId{1};

// The world's table, made at the first text that asks.
class GlyphPictureService : public WorldService {
public:
    explicit GlyphPictureService(World& world) : world_(world) {}
    std::shared_ptr<const GlyphPictureTable> Table() {
        // The outer optional tells "not read yet" from "read, but no asset". A missing asset is
        // stored as a null pointer, so it is not looked up again.
        if (!table_) table_ = Read();
        return *table_;
    }

private:
    std::shared_ptr<const GlyphPictureTable> Read() {
        const auto* asset = static_cast<const GlyphPictures*>(world_.resources().Load(typeid(GlyphPictures), kGlyphPicturesPath));
        if (!asset) return nullptr;
        auto table = std::make_shared<GlyphPictureTable>();
        for (const GlyphPictures::Glyph& glyph : asset->glyphs) {
            const std::string where = std::string(kGlyphPicturesPath) + ": \"" + glyph.character + "\": ";
            const char* text = glyph.character.c_str();
            // The order matters: g_utf8_strlen expects valid text, so validation comes first. "¾"
            // is two bytes but one character and passes; "ab" is logged and skipped.
            if (glyph.character.empty() || !g_utf8_validate(text, static_cast<gssize>(glyph.character.size()), nullptr) ||
                g_utf8_strlen(text, static_cast<gssize>(glyph.character.size())) != 1) {
                Log::Error(where + "expected one character");
                continue;
            }
            const auto* texture = static_cast<const Texture2D*>(world_.resources().Load(typeid(Texture2D), glyph.picture));
            if (!texture || texture->width() < 1 || texture->height() < 1) {
                Log::Error(where + "no picture \"" + glyph.picture + "\"");
                continue;
            }
            table->Add(g_utf8_get_char(text), texture->ToFrame());
        }
        return table;
    }

    World& world_;
    std::optional<std::shared_ptr<const GlyphPictureTable>> table_;
};

}  // namespace

GlyphPictureTable::GlyphPictureTable() : id_(nextTableId++) {}

void GlyphPictureTable::Add(uint32_t codePoint, PixelFrame picture) {
    if (picture.width < 1 || picture.height < 1) return;
    for (Glyph& g : glyphs_)
        if (g.codePoint == codePoint) {
            // Replaces in place, so of two entries for one character the later wins and the table
            // holds a single picture for it.
            g.picture = std::move(picture);
            return;
        }
    glyphs_.push_back({codePoint, std::move(picture)});
}

// The pointer leads into the table's own storage and may dangle after a later Add.
const PixelFrame* GlyphPictureTable::Find(uint32_t codePoint) const {
    for (const Glyph& g : glyphs_)
        if (g.codePoint == codePoint) return &g.picture;
    return nullptr;
}

void GlyphPictures::RegisterType() {
    ResourceStore::RegisterConfigAsset<GlyphPictures>("GlyphPictures").Field("glyphs", &GlyphPictures::glyphs);
}

std::shared_ptr<const GlyphPictureTable> GlyphPicturesOf(World& world) { return world.Service<GlyphPictureService>().Table(); }

}  // namespace korv::engine
