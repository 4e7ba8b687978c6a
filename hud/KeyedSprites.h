#pragma once
// Keyed sprite records that designers fill in lists (card, reward, offer,
// language and slot widgets share them). Code looks an entry up by key with a
// linear search and takes the first match. A sprite is a resource path.

#include <string>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/FieldRecord.h"
#include "engine/maths/Color.h"

struct IndexedSprite {
    int32_t Key = 0;
    std::string Sprite;
};

struct StringIndexedSprite {
    std::string Key;
    std::string Sprite;
};

struct ColoredIndexedSprite : IndexedSprite {
    korv::engine::Color Color = korv::engine::Color::white();
    korv::engine::Color BackgroundColor = korv::engine::Color::white();
    std::string HeaderLocString;
};

struct RaritySprite {
    KorvaneServer::GameData::CardData::Rarity Rarity = KorvaneServer::GameData::CardData::Rarity::Common;
    std::string Sprite;
};

// The first entry whose Key equals the key; null when none.
template <class Entry, class K>
const Entry* FindKeyed(const std::vector<Entry>& entries, const K& key) {
    for (const Entry& entry : entries)
        if (entry.Key == key) return &entry;
    return nullptr;
}

namespace korv::engine {
template <>
struct FieldCodec<IndexedSprite> : RecordCodec<IndexedSprite> {
    static const RecordMembers<IndexedSprite>& Members() {
        static const RecordMembers<IndexedSprite> members = {Member("Key", &IndexedSprite::Key),
                                                             Member("Sprite", &IndexedSprite::Sprite)};
        return members;
    }
};
template <>
struct FieldCodec<StringIndexedSprite> : RecordCodec<StringIndexedSprite> {
    static const RecordMembers<StringIndexedSprite>& Members() {
        static const RecordMembers<StringIndexedSprite> members = {Member("Key", &StringIndexedSprite::Key),
                                                                   Member("Sprite", &StringIndexedSprite::Sprite)};
        return members;
    }
};
template <>
struct FieldCodec<ColoredIndexedSprite> : RecordCodec<ColoredIndexedSprite> {
    using C = ColoredIndexedSprite;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {
            Member<C, int32_t>("Key", &C::Key), Member<C, std::string>("Sprite", &C::Sprite), Member("Color", &C::Color),
            Member("BackgroundColor", &C::BackgroundColor), Member("HeaderLocString", &C::HeaderLocString)};
        return members;
    }
};
template <>
struct FieldCodec<RaritySprite> : RecordCodec<RaritySprite> {
    static const RecordMembers<RaritySprite>& Members() {
        static const RecordMembers<RaritySprite> members = {Member("Rarity", &RaritySprite::Rarity),
                                                            Member("Sprite", &RaritySprite::Sprite)};
        return members;
    }
};
}  // namespace korv::engine
