#pragma once
// The small bar chart of a deck's card costs: one bar per effort range, each
// filled in proportion to the deck's cards whose effort lies in it. Every
// configured effort value closes a range that starts one above the next lower
// configured value (or at 0), and the highest value opens an unbounded last
// range. T is the bar's view component, an IEquilizerItem.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "decks/DeckEditorViews.h"
#include "decks/IEquilizerItem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

namespace KorvaneClient {

// Effort from low to high, both inclusive; the map key of a bar by identity.
using EffortRange = std::array<int32_t, 2>;

template <class T>
class DeckEffortEquilizerController {
public:
    using CardData = KorvaneServer::GameData::CardData;

    // The owners pass the common configuration's bar template, full count and animation time.
    DeckEffortEquilizerController(DeckEffortEquilizerView* deckEffortEquilizerView, const T* deckEffortEquilizerItemPrefab,
                                  int32_t maxEquilizerValueAmount, float animationsDuration)
        : _deckEffortEquilizerView(deckEffortEquilizerView),
          _deckEffortEquilizerItemPrefab(deckEffortEquilizerItemPrefab),
          _maxEquilizerValueAmount(maxEquilizerValueAmount),
          _animationsDuration(animationsDuration) {}
    ~DeckEffortEquilizerController() { Clear(); }
    DeckEffortEquilizerController(const DeckEffortEquilizerController&) = delete;
    DeckEffortEquilizerController& operator=(const DeckEffortEquilizerController&) = delete;

    // One bar per distinct value, in first-appearance order, under the view's
    // parent node; a second call replaces the bars.
    void Init(const std::vector<int32_t>& effortValues);
    // Counts the deck's copies per range and fills each bar to its count over
    // the full count; at a full count below 1 the fullest bar is full, and a
    // deck with no card in any range leaves the bars as they are.
    void Setup(const korv::Dictionary<const CardData*, int32_t>& unitDeck);
    // The slider of that range's bar (the bars' animators report here).
    void UpdateSliderValue(const EffortRange* effortRange, float value);
    // Removes the bars.
    void Clear();
    void Dispose() { Clear(); }

    bool IsInited() const { return _isInited; }
    // The ranges in bar order.
    std::vector<const EffortRange*> Ranges() const { return _effortCardsAmount.Keys(); }
    int32_t CardsAmount(const EffortRange* range) const { return _effortCardsAmount.GetValueOrDefault(range); }
    T* Bar(const EffortRange* range) const {
        const korv::engine::Ref<T>* bar = _equilizerItemViews.Find(range);
        return bar ? bar->get() : nullptr;
    }

    static constexpr const char* NAME = "DeckEffortEquilizerController";

private:
    std::string KnownRanges() const {
        std::string known;
        for (const EffortRange* range : _effortCardsAmount.Keys())
            known += std::to_string((*range)[0]) + "-" + std::to_string((*range)[1]) + " ";
        return known;
    }

    korv::engine::Ref<DeckEffortEquilizerView> _deckEffortEquilizerView;
    korv::Dictionary<const EffortRange*, int32_t> _effortCardsAmount;
    korv::Dictionary<const EffortRange*, korv::engine::Ref<T>> _equilizerItemViews;
    bool _isInited = false;
    korv::engine::Ref<const T> _deckEffortEquilizerItemPrefab;
    int32_t _maxEquilizerValueAmount;
    float _animationsDuration;
    // The ranges the maps name.
    std::vector<std::unique_ptr<EffortRange>> _ranges;
};

template <class T>
void DeckEffortEquilizerController<T>::Init(const std::vector<int32_t>& effortValues) {
    if (_isInited) Clear();
    std::vector<int32_t> values;
    for (int32_t v : effortValues)
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    const int32_t largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    korv::engine::Transform* parent = _deckEffortEquilizerView ? _deckEffortEquilizerView->EquilizerItemsContent() : nullptr;
    for (int32_t v : values) {
        // One above the next lower value from 0 up, else 0 (a value of 0 or below is its own low end).
        int32_t low = v;
        if (v > 0) {
            low = 0;
            for (int32_t other : values)
                if (other >= 0 && other < v) low = std::max(low, other + 1);
        }
        T* bar = _deckEffortEquilizerItemPrefab ? korv::engine::Instantiate(_deckEffortEquilizerItemPrefab.get(), parent) : nullptr;
        std::string label;
        int32_t high = v;
        if (v == largest) {
            label = std::to_string(low) + "+";
            high = std::numeric_limits<int32_t>::max();
        } else {
            label = low == v ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(v);
        }
        _ranges.push_back(std::make_unique<EffortRange>(EffortRange{low, high}));
        const EffortRange* range = _ranges.back().get();
        // Recorded first, so that the animator's report of its start value finds the bar.
        _equilizerItemViews.Set(range, korv::engine::Ref<T>(bar));
        _effortCardsAmount.Set(range, 0);
        if (bar) {
            if (korv::engine::Text* text = bar->LabelText().get()) text->SetText(label);
            if (korv::engine::Slider* slider = bar->ValueSlider().get()) {
                slider->SetValue(0);
                if (::SmoothValue* smooth = bar->SmoothValue().get()) {
                    smooth->Init([this, range](float value) { UpdateSliderValue(range, value); });
                    smooth->SetStartValue(0);
                    smooth->duration = _animationsDuration;
                }
            }
        }
    }
    _isInited = true;
}

template <class T>
void DeckEffortEquilizerController<T>::Setup(const korv::Dictionary<const CardData*, int32_t>& unitDeck) {
    if (!_isInited) {
        Log::Error(std::string(NAME) + ": Deck equilizer is not initiated");
        return;
    }
    for (auto& [range, count] : _effortCardsAmount) count = 0;
    for (const auto& [card, copies] : unitDeck)
        for (auto& [range, count] : _effortCardsAmount)
            if (card && (*range)[0] <= card->effort && card->effort <= (*range)[1]) count += copies;
    int32_t full = _maxEquilizerValueAmount;
    if (full < 1) {
        full = 0;
        for (const auto& [range, count] : _effortCardsAmount) full = std::max(full, count);
        if (full < 1) return;
    }
    for (const auto& [range, count] : _effortCardsAmount) {
        const float fill = std::min(static_cast<float>(count) / static_cast<float>(full), 1.0f);
        const korv::engine::Ref<T>* bar = _equilizerItemViews.Find(range);
        if (!bar) {
            Log::Warning(std::string(NAME) + ": in Setup range " + std::to_string((*range)[0]) + "-" +
                         std::to_string((*range)[1]) + " is not in range " + KnownRanges());
            continue;
        }
        T* item = bar->get();
        if (!item) continue;
        if (::SmoothValue* smooth = item->SmoothValue().get())
            smooth->SetTargetValue(fill);
        else if (korv::engine::Slider* slider = item->ValueSlider().get())
            slider->SetValue(fill);
    }
}

template <class T>
void DeckEffortEquilizerController<T>::UpdateSliderValue(const EffortRange* effortRange, float value) {
    const korv::engine::Ref<T>* bar = _equilizerItemViews.Find(effortRange);
    if (!bar) {
        const std::string range =
            effortRange ? std::to_string((*effortRange)[0]) + "-" + std::to_string((*effortRange)[1]) : std::string("-");
        Log::Warning(std::string(NAME) + ": in UpdateSliderValue range " + range + " is not in range " + KnownRanges());
        return;
    }
    if (T* item = bar->get())
        if (korv::engine::Slider* slider = item->ValueSlider().get()) slider->SetValue(value);
}

template <class T>
void DeckEffortEquilizerController<T>::Clear() {
    _isInited = false;
    _effortCardsAmount.Clear();
    for (auto& [range, bar] : _equilizerItemViews) {
        T* item = bar.get();
        if (!item) continue;
        // A bar's animator ends with its object at the frame's end: it reports to nothing meanwhile.
        if (::SmoothValue* smooth = item->SmoothValue().get()) smooth->Init({});
        if (korv::engine::GameObject* object = item->ViewObject().get()) korv::engine::Destroy(object);
    }
    _equilizerItemViews.Clear();
    _ranges.clear();
}

}  // namespace KorvaneClient
