/*
 * Keeps the editable polylines and index set apart from the drawn copy. Edits reach drawn_ through
 * SetVerticesDirty, except for Clear, which empties all three at once.
 */
#include "engine/ui/UIPolyline.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace korv::engine {

void UIPolyline::RegisterType() {
    RegisterBaseType();
    ComponentTypes::Register<UIPolyline>("UIPolyline")
        .Base<Graphic>()
        .Field("lineWidth", &UIPolyline::lineWidth)
        .Field("indexMode", &UIPolyline::indexMode)
        .Field("polylines", &UIPolyline::polylines)
        .Field("indices", &UIPolyline::indices);
}

void UIPolyline::Clear() {
    polylines.clear();
    indices.clear();
    drawn_.clear();
}

bool UIPolyline::HasIndex(int index) const { return std::find(indices.begin(), indices.end(), index) != indices.end(); }

void UIPolyline::AddIndex(int index) {
    if (!HasIndex(index)) indices.push_back(index);
}

void UIPolyline::RemoveIndex(int index) { std::erase(indices, index); }

void UIPolyline::SetVerticesDirty() {
    drawn_.clear();
    for (size_t i = 0; i < polylines.size(); ++i) {
        const bool listed = HasIndex(static_cast<int>(i));
        // With polylines 0 to 3 and indices {1, 3}, DrawAlone copies 1 and 3, LeaveOut 0 and 2.
        // With no indices, DrawAlone copies nothing and LeaveOut everything.
        if (listed == (indexMode == IndexMode::DrawAlone)) drawn_.push_back(polylines[i]);
    }
}

}  // namespace korv::engine
