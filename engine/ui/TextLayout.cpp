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

struct Span {
    enum Kind { Bold, Italic, Colour, Size } kind;
    size_t start, end;
    Color colour;
    int size;
};

struct ParsedText {
    std::string plain;
    std::vector<Span> spans;
};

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
    auto closing = [](Span::Kind k) { return k == Span::Bold ? "</b>" : k == Span::Italic ? "</i>" : k == Span::Colour ? "</color>" : "</size>"; };
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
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
    // Unclosed tags: written back as text where they stood (later ones first keeps earlier indices right).
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        std::string tag = text.substr(it->source, it->length);
        out.plain.insert(it->at, tag);
        for (Span& s : out.spans) {
            if (s.start >= it->at) s.start += tag.size();
            if (s.end > it->at) s.end += tag.size();
        }
    }
    return out;
}

struct Key {
    std::string text, font;
    int size;
    int style;
    bool rich;
    float width, spacing;
    int alignment;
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
        return h;
    }
};

}  // namespace

struct TextLayoutEngine::Impl {
    FcConfig* config = nullptr;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    // Only looked up, never iterated: its order is never seen.
    std::unordered_map<Key, TextMetrics, KeyHash> cache;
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
}

TextLayoutEngine::~TextLayoutEngine() {
    g_object_unref(impl_->context);
    g_object_unref(impl_->fontMap);
    FcConfigDestroy(impl_->config);
    delete impl_;
}

void TextLayoutEngine::ClearCache() { impl_->cache.clear(); }
size_t TextLayoutEngine::CacheSize() const { return impl_->cache.size(); }

std::string TextLayoutEngine::StripTags(const std::string& text) { return ParseRichText(text).plain; }

TextMetrics TextLayoutEngine::Measure(const TextSettings& s) {
    if (!cacheEnabled_) return MeasureNow(s);
    Key key{s.text, s.font, s.fontSize, static_cast<int>(s.style), s.richText, s.wrapWidth > 0 ? s.wrapWidth : 0, s.lineSpacing,
            static_cast<int>(s.alignment)};
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end()) return it->second;
    TextMetrics m = MeasureNow(s);
    // A bound on memory: a full cache starts again.
    if (impl_->cache.size() >= 20000) impl_->cache.clear();
    impl_->cache.emplace(std::move(key), m);
    return m;
}

PangoLayout* TextLayoutEngine::MakeLayout(const TextSettings& s) {
    // Text from outside may hold bad UTF-8: measured with replacement characters.
    std::string text = s.text;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        text = valid;
        g_free(valid);
    }
    ParsedText parsed = s.richText ? ParseRichText(text) : ParsedText{text, {}};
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
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    if (s.wrapWidth > 0 && s.wrapWidth < kMaxWrapWidth) {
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
