/*
 * Registers the mate data as a configuration asset; a static flag makes repeated calls do nothing
 * after the first.
 */
#include "lobby/MateLocalData.h"

#include "engine/FieldCodecList.h"

namespace KorvaneCommon::UI {

void MateLocalData::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    korv::engine::ResourceStore::RegisterConfigAsset<MateLocalData>("MateLocalData").Field("_mates", &MateLocalData::_mates);
}

}  // namespace KorvaneCommon::UI
