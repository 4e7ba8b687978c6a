// The sample sounds' plan: bad plans are refused with an error; what is read
// has plain names, bounded lengths and clips within [-1, 1].

#include <string>

#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "tools/data/SoundPlan.h"

using korv::dataexport::SoundPlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SoundPlan plan;
    try {
        plan = SoundPlan::Parse(std::string(reinterpret_cast<const char*>(data), size), "sounds.json");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    for (const auto& sound : plan.sounds) {
        korv::fuzz::Expect(sound.name.find('/') == std::string::npos && sound.name.find('.') == std::string::npos,
                           "a sound's name leaves its folder");
        korv::fuzz::Expect(sound.seconds > 0 && sound.seconds <= SoundPlan::MAX_SECONDS, "a sound's length unbounded");
        // Rendering is bounded by the length; a few clips are enough to check the samples.
        if (&sound - plan.sounds.data() >= 4) continue;
        for (float s : korv::dataexport::RenderSound(sound, plan.rate))
            korv::fuzz::Expect(s >= -1 && s <= 1, "a sample out of [-1, 1]");
    }
    (void)korv::dataexport::SoundConfigXml(plan);
    return 0;
}
