#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/maths/Color.h"
#include "engine/ui/GlyphPictures.h"

#ifndef KORVANE_FONT_DIR
#define KORVANE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace korv::engine {

namespace {

// Pango holds sizes and widths in an int of 1/1024 pixels: font sizes are
// bounded as the size tags bound theirs (at most 9999 pixels), and a wrap
// width beyond what Pango holds does not wrap.
constexpr int kMaxFontSize = 9999;
int PangoFontSize(int pixels) { return std::clamp(pixels, 1, kMaxFontSize) * PANGO_SCALE; }
constexpr float kMaxWrapWidth = static_cast<float>(INT_MAX / PANGO_SCALE);

constexpr size_t kMaxCacheEntries = 20000;
constexpr size_t kMaxCacheTextBytes = size_t{32} << 20;

const char* const kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr const char* kFamily = "DejaVu Sans";

std::optional<Color> NamedColour(const std::string& name) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"aqua", "00FFFF"},   {"black", "000000"},     {"blue", "0000FF"},  {"brown", "A52A2A"},  {"cyan", "00FFFF"},
        {"darkblue", "0000A0"}, {"fuchsia", "FF00FF"}, {"green", "008000"}, {"grey", "808080"},   {"lightblue", "ADD8E6"},
        {"lime", "00FF00"},   {"magenta", "FF00FF"},   {"maroon", "800000"}, {"navy", "000080"},  {"olive", "808000"},
        {"orange", "FFA500"}, {"purple", "800080"},    {"red", "FF0000"},   {"silver", "C0C0C0"}, {"teal", "008080"},
        {"white", "FFFFFF"},  {"yellow", "FFFF00"}};
    for (const auto& [n, hex] : kNames)
        if (name == n) return ColorUtility::TryParseHtmlString(hex);
    return std::nullopt;
}

// The longest tag there is: <color="#RRGGBBAA">; a longer "<...>" is text.
constexpr size_t kMaxTagLength = 32;

struct Span {
    enum Kind { Bold, Italic, Colour, Size, Strike } kind;
    size_t start, end;
    Color colour;
    int size;
};

struct ParsedText {
    std::string plain;
    std::vector<Span> spans;
};

// Puts each text at its index of the plain text (indices ascending; equal ones
// keep their order), moving the spans: a span starting at an index starts
// after what is put there, and one ending at it ends before. Linear in the
// text and the spans (with a search per span).
void InsertIntoPlain(ParsedText& parsed, const std::vector<std::pair<size_t, std::string>>& inserts) {
    if (inserts.empty()) return;
    std::string plain;
    size_t added = 0;
    for (const auto& [at, text] : inserts) added += text.size();
    plain.reserve(parsed.plain.size() + added);
    // shiftUpTo[k]: the bytes put in by the first k inserts.
    std::vector<size_t> shiftUpTo(inserts.size() + 1, 0);
    size_t from = 0;
    for (size_t k = 0; k < inserts.size(); ++k) {
        const size_t at = std::min(inserts[k].first, parsed.plain.size());
        plain.append(parsed.plain, from, at - from);
        plain += inserts[k].second;
        from = at;
        shiftUpTo[k + 1] = shiftUpTo[k] + inserts[k].second.size();
    }
    plain.append(parsed.plain, from, std::string::npos);
    auto shift = [&](size_t index, bool atCounts) {
        auto bound = atCounts ? std::upper_bound(inserts.begin(), inserts.end(), index,
                                                 [](size_t i, const auto& insert) { return i < insert.first; })
                              : std::lower_bound(inserts.begin(), inserts.end(), index,
                                                 [](const auto& insert, size_t i) { return insert.first < i; });
        return index + shiftUpTo[static_cast<size_t>(bound - inserts.begin())];
    };
    for (Span& s : parsed.spans) {
        s.start = shift(s.start, true);
        s.end = shift(s.end, false);
    }
    parsed.plain = std::move(plain);
}

// Tags open and close in nested order; an opening tag without its close, or a close without its open, stays text.
ParsedText ParseRichText(const std::string& text) {
    struct Open {
        Span::Kind kind;
        size_t at;       // index in plain
        size_t source;   // index of the tag in the source
        size_t length;   // of the tag
        Color colour;
        int size;
    };
    ParsedText out;
    std::vector<Open> open;
    std::vector<std::pair<size_t, std::string>> literal;  // unmatched tags re-inserted later
    size_t i = 0;
    auto closing = [](Span::Kind k) {
        return k == Span::Bold ? "</b>" : k == Span::Italic ? "</i>" : k == Span::Colour ? "</color>" : k == Span::Strike ? "[/s]" : "</size>";
    };
    // The first '>' at or after i, looked up again only once i has passed it.
    size_t close = text.find('>');
    while (i < text.size()) {
        // The older labels' struck-through text: "[s]" to "[/s]".
        if (text.compare(i, 3, "[s]") == 0) {
            open.push_back(Open{Span::Strike, out.plain.size(), i, 3, {}, 0});
            i += 3;
            continue;
        }
        if (text.compare(i, 4, "[/s]") == 0 && !open.empty() && open.back().kind == Span::Strike) {
            out.spans.push_back({Span::Strike, open.back().at, out.plain.size(), {}, 0});
            open.pop_back();
            i += 4;
            continue;
        }
        if (text[i] == '<') {
            if (close != std::string::npos && close < i) close = text.find('>', i);
            if (close != std::string::npos && close - i < kMaxTagLength) {
                std::string tag = text.substr(i, close - i + 1);
                std::optional<Open> opened;
                if (tag == "<b>") opened = Open{Span::Bold, out.plain.size(), i, tag.size(), {}, 0};
                else if (tag == "<i>") opened = Open{Span::Italic, out.plain.size(), i, tag.size(), {}, 0};
                else if (tag.rfind("<color=", 0) == 0) {
                    std::string value = tag.substr(7, tag.size() - 8);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                    std::optional<Color> c = !value.empty() && value[0] == '#' ? ColorUtility::TryParseHtmlString(value) : NamedColour(value);
                    if (c) opened = Open{Span::Colour, out.plain.size(), i, tag.size(), *c, 0};
                } else if (tag.rfind("<size=", 0) == 0) {
                    std::string value = tag.substr(6, tag.size() - 7);
                    bool digits = !value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
                    if (digits) opened = Open{Span::Size, out.plain.size(), i, tag.size(), {}, std::stoi(value)};
                }
                if (opened) {
                    open.push_back(*opened);
                    i = close + 1;
                    continue;
                }
                if (!open.empty() && tag == closing(open.back().kind)) {
                    const Open& o = open.back();
                    out.spans.push_back({o.kind, o.at, out.plain.size(), o.colour, o.size});
                    open.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        out.plain += text[i++];
    }
    // Unclosed tags: written back as text where they stood (the stack holds them in the text's order).
    std::vector<std::pair<size_t, std::string>> unclosed;
    unclosed.reserve(open.size());
    for (const Open& o : open) unclosed.emplace_back(o.at, text.substr(o.source, o.length));
    InsertIntoPlain(out, unclosed);
    return out;
}

// Line feeds as line separators (U+2028): one paragraph with forced breaks.
// (A carriage return stays a paragraph break, as it is rare in the game's texts.)
// The layout counts the characters from the text's start for every paragraph
// it begins, so a text of many short lines cost time quadratic in its length;
// a line separator breaks the line the same way within one paragraph. The
// spans keep their characters: an index moves by the bytes added before it.
constexpr const char* kLineSeparator = "\xE2\x80\xA8";

void SeparateLines(ParsedText& parsed) {
    // A separator ending its paragraph makes no line of its own, where a feed
    // does: a feed before another, or at the end, stays; so does one that ends a
    // carriage return's pair (the pair is one break).
    const std::string& text = parsed.plain;
    std::vector<size_t> feeds;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\n' && text[i + 1] != '\n' && text[i + 1] != '\r' && (i == 0 || text[i - 1] != '\r'))
            feeds.push_back(i);
    if (feeds.empty()) return;
    std::string plain;
    plain.reserve(parsed.plain.size() + 2 * feeds.size());
    size_t from = 0;
    for (size_t feed : feeds) {
        plain.append(parsed.plain, from, feed - from);
        plain += kLineSeparator;
        from = feed + 1;
    }
    plain.append(parsed.plain, from, std::string::npos);
    // Each feed before an index adds two bytes.
    auto moved = [&](size_t index) {
        return index + 2 * static_cast<size_t>(std::lower_bound(feeds.begin(), feeds.end(), index) - feeds.begin());
    };
    for (Span& span : parsed.spans) {
        span.start = moved(span.start);
        span.end = moved(span.end);
    }
    parsed.plain = std::move(plain);
}

// A break opportunity without width (U+200B) after every kUnbrokenRun
// characters of a run without white space: the layout's fall-back breaking of
// a word wider than its line costs time quadratic in the word's length, and
// within such runs it then stays bounded. A run's pieces are each wider than
// any ordinary line, so lines still break where the width ends.
constexpr size_t kUnbrokenRun = 256;
constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

void BreakLongRuns(ParsedText& parsed) {
    std::vector<std::pair<size_t, std::string>> breaks;
    size_t run = 0;
    for (size_t i = 0; i < parsed.plain.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(parsed.plain[i]);
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        const bool separator = parsed.plain.compare(i, 3, kLineSeparator) == 0;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || separator) {
            run = 0;
            continue;
        }
        if (run == kUnbrokenRun) {
            breaks.emplace_back(i, kZeroWidthSpace);
            run = 0;
        }
        ++run;
    }
    InsertIntoPlain(parsed, breaks);
}

// The text within the layout's bound, cut at a character's start.
std::string BoundedText(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

struct Key {
    std::string text, font;
    int size;
    int style;
    bool rich;
    float width, spacing;
    int alignment;
    uint64_t pictures;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<std::string>()(k.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>()(k.font));
        mix(std::hash<int>()(k.size));
        mix(std::hash<int>()(k.style * 4 + (k.rich ? 1 : 0) + k.alignment * 16));
        mix(std::hash<float>()(k.width));
        mix(std::hash<float>()(k.spacing));
        mix(std::hash<uint64_t>()(k.pictures));
        return h;
    }
};

// A glyph picture spans this share of the font size above the baseline and the
// rest below it: the font's line keeps its height.
constexpr double kPictureHeight = 0.95, kPictureAscent = 0.8;

// The font size of each character of the plain text at the indices (ascending):
// the innermost size tag around it, else the text's size. The tags nest, so the
// innermost one is the one begun last of those not yet ended.
std::vector<int> SizesAt(const ParsedText& parsed, const std::vector<size_t>& indices, int fontSize) {
    std::vector<const Span*> sizes;
    for (const Span& span : parsed.spans)
        if (span.kind == Span::Size) sizes.push_back(&span);
    std::stable_sort(sizes.begin(), sizes.end(), [](const Span* a, const Span* b) { return a->start < b->start; });
    std::vector<int> out;
    out.reserve(indices.size());
    std::vector<const Span*> open;
    size_t next = 0;
    for (size_t index : indices) {
        while (next < sizes.size() && sizes[next]->start <= index) open.push_back(sizes[next++]);
        while (!open.empty() && open.back()->end <= index) open.pop_back();
        out.push_back(open.empty() ? fontSize : open.back()->size);
    }
    return out;
}

// Each character of the plain text that the table holds becomes its picture.
void AddGlyphPictures(PangoAttrList* attrs, const ParsedText& parsed, const GlyphPictureTable& table, int fontSize) {
    std::vector<size_t> indices, lengths;
    std::vector<const PixelFrame*> pictures;
    const char* const text = parsed.plain.c_str();
    const char* const end = text + parsed.plain.size();
    for (const char* p = text; p < end; p = g_utf8_next_char(p))
        if (const PixelFrame* picture = table.Find(g_utf8_get_char(p))) {
            indices.push_back(static_cast<size_t>(p - text));
            lengths.push_back(static_cast<size_t>(g_utf8_next_char(p) - p));
            pictures.push_back(picture);
        }
    if (indices.empty()) return;
    const std::vector<int> sizes = SizesAt(parsed, indices, fontSize);
    for (size_t k = 0; k < indices.size(); ++k) {
        const PixelFrame& picture = *pictures[k];
        const double size = std::clamp(sizes[k], 1, kMaxFontSize);
        // At most four times as wide as the font is high, so that a line's width stays within Pango's range.
        const double height = size * kPictureHeight, width = std::min(height * picture.width / picture.height, 4 * size);
        PangoRectangle box;
        box.x = 0;
        box.y = static_cast<int>(std::lround(-size * kPictureAscent * PANGO_SCALE));
        box.width = static_cast<int>(std::lround(width * PANGO_SCALE));
        box.height = static_cast<int>(std::lround(height * PANGO_SCALE));
        PangoAttribute* a = pango_attr_shape_new_with_data(&box, &box, const_cast<PixelFrame*>(&picture), nullptr, nullptr);
        a->start_index = static_cast<guint>(indices[k]);
        a->end_index = static_cast<guint>(indices[k] + lengths[k]);
        pango_attr_list_insert(attrs, a);
    }
}

// Pango's call for a shape: the picture over the shape's box, whose origin is cairo's current point.
void DrawGlyphPicture(cairo_t* cr, PangoAttrShape* attr, gboolean doPath, gpointer) {
    if (doPath || !attr->data || attr->ink_rect.width <= 0 || attr->ink_rect.height <= 0) return;
    const auto* picture = static_cast<const PixelFrame*>(attr->data);
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture->argb.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, picture->width, picture->height, picture->width * 4);
    cairo_save(cr);
    cairo_translate(cr, x + static_cast<double>(attr->ink_rect.x) / PANGO_SCALE, y + static_cast<double>(attr->ink_rect.y) / PANGO_SCALE);
    cairo_scale(cr, static_cast<double>(attr->ink_rect.width) / PANGO_SCALE / picture->width,
                static_cast<double>(attr->ink_rect.height) / PANGO_SCALE / picture->height);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Smoothly down to the small sizes of text.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, picture->width, picture->height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

struct TextLayoutEngine::Impl {
    FcConfig* config = nullptr;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    // Only looked up, never iterated: its order is never seen.
    std::unordered_map<Key, TextMetrics, KeyHash> cache;
    size_t cacheTextBytes = 0;
};

std::string TextLayoutEngine::FontFolder() { return KORVANE_FONT_DIR; }

TextLayoutEngine& TextLayoutEngine::Instance() {
    static TextLayoutEngine engine;
    return engine;
}

TextLayoutEngine::TextLayoutEngine() : impl_(new Impl) {
    impl_->config = FcConfigCreate();
    for (const char* file : kFontFiles) {
        std::string path = FontFolder() + "/" + file;
        FcConfigAppFontAddFile(impl_->config, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
    impl_->fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!impl_->fontMap) throw std::runtime_error("text layout: no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(impl_->fontMap), impl_->config);
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(impl_->fontMap), 72.0);
    impl_->context = pango_font_map_create_context(impl_->fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(impl_->context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(impl_->context, FALSE);
    pango_cairo_context_set_shape_renderer(impl_->context, DrawGlyphPicture, nullptr, nullptr);
}

TextLayoutEngine::~TextLayoutEngine() {
    g_object_unref(impl_->context);
    g_object_unref(impl_->fontMap);
    FcConfigDestroy(impl_->config);
    delete impl_;
}

void TextLayoutEngine::ClearCache() {
    impl_->cache.clear();
    impl_->cacheTextBytes = 0;
}
size_t TextLayoutEngine::CacheSize() const { return impl_->cache.size(); }

std::string TextLayoutEngine::StripTags(const std::string& text) { return ParseRichText(text).plain; }

void TextLayoutEngine::SetMaxTextLength(size_t bytes) {
    maxTextLength_ = std::max<size_t>(bytes, 1);
    ClearCache();
}

TextMetrics TextLayoutEngine::Measure(const TextSettings& s) {
    if (!cacheEnabled_) return MeasureNow(s);
    Key key{BoundedText(s.text, maxTextLength_), s.font, s.fontSize, static_cast<int>(s.style), s.richText, s.wrapWidth > 0 ? s.wrapWidth : 0, s.lineSpacing,
            static_cast<int>(s.alignment), s.glyphPictures && !s.glyphPictures->empty() ? s.glyphPictures->id() : 0};
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end()) return it->second;
    TextMetrics m = MeasureNow(s);
    // A bound on memory: a full cache starts again.
    if (impl_->cache.size() >= kMaxCacheEntries || impl_->cacheTextBytes + key.text.size() > kMaxCacheTextBytes) ClearCache();
    impl_->cacheTextBytes += key.text.size();
    impl_->cache.emplace(std::move(key), m);
    return m;
}

PangoLayout* TextLayoutEngine::MakeLayout(const TextSettings& s) {
    // Text from outside may hold bad UTF-8: measured with replacement characters.
    std::string text = BoundedText(s.text, maxTextLength_);
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        text = valid;
        g_free(valid);
    }
    ParsedText parsed = s.richText ? ParseRichText(text) : ParsedText{text, {}};
    SeparateLines(parsed);
    const bool wraps = s.wrapWidth > 0 && s.wrapWidth < kMaxWrapWidth;
    if (wraps) BreakLongRuns(parsed);
    PangoLayout* layout = pango_layout_new(impl_->context);
    PangoFontDescription* font = pango_font_description_new();
    // The project has one font: every name resolves to it.
    pango_font_description_set_family(font, kFamily);
    pango_font_description_set_absolute_size(font, PangoFontSize(s.fontSize));
    bool bold = s.style == FontStyle::Bold || s.style == FontStyle::BoldAndItalic;
    bool italic = s.style == FontStyle::Italic || s.style == FontStyle::BoldAndItalic;
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, parsed.plain.c_str(), static_cast<int>(parsed.plain.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    for (const Span& span : parsed.spans) {
        PangoAttribute* a = nullptr;
        switch (span.kind) {
            case Span::Bold: a = pango_attr_weight_new(PANGO_WEIGHT_BOLD); break;
            case Span::Italic: a = pango_attr_style_new(PANGO_STYLE_OBLIQUE); break;
            case Span::Size: a = pango_attr_size_new_absolute(PangoFontSize(span.size)); break;
            case Span::Strike: a = pango_attr_strikethrough_new(TRUE); break;
            case Span::Colour: {
                auto channel = [](float v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
                a = pango_attr_foreground_new(channel(span.colour.r), channel(span.colour.g), channel(span.colour.b));
                break;
            }
        }
        a->start_index = static_cast<guint>(span.start);
        a->end_index = static_cast<guint>(span.end);
        pango_attr_list_insert(attrs, a);
    }
    if (s.glyphPictures) AddGlyphPictures(attrs, parsed, *s.glyphPictures, s.fontSize);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    if (wraps) {
        pango_layout_set_width(layout, static_cast<int>(std::floor(s.wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, s.alignment == TextAlignment::Center  ? PANGO_ALIGN_CENTER
                                       : s.alignment == TextAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
    return layout;
}

void TextLayoutEngine::Draw(const TextSettings& s, cairo_t* cr, const Color& colour) {
    PangoLayout* layout = MakeLayout(s);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

TextMetrics TextLayoutEngine::MeasureNow(const TextSettings& s) {
    PangoLayout* layout = MakeLayout(s);
    TextMetrics m;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    float width = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        width = std::max(width, static_cast<float>(logical.width) / PANGO_SCALE);
        m.lineHeights.push_back(static_cast<float>(logical.height) / PANGO_SCALE * s.lineSpacing);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    g_object_unref(layout);
    m.width = width;
    for (float h : m.lineHeights) m.height += h;
    return m;
}

}  // namespace korv::engine
