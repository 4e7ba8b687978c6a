// A sprite's "<path>.sprite.json" (its border and pivot) over a picture of four
// by two pixels, drawn by canvas images: the first byte picks the image's kind
// and whether it keeps its aspect, the next sixteen a raw image's region of the
// same picture (uv position and size, four floats), the rest is the sprite
// file. A bad file is refused with an error naming it; whatever loads, every
// image draws, a region off its picture drawing only its part on it.

#include <cstdint>
#include <cstring>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/FuzzSupport.h"

using namespace korv::engine;

namespace {

constexpr size_t kRegionBytes = 4 * sizeof(float);

// The folders, with the picture "Fuzz.png" written once.
const korv::fuzz::TempFolders& Folders() {
    static const korv::fuzz::TempFolders folders;
    static const bool written = [] {
        Texture2D picture(4, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) picture.SetPixel(x, y, Color(x / 3.0f, y, 1 - x / 3.0f, 1));
        korv::fuzz::WriteFile(folders.Resources() / "Fuzz.png", picture.EncodeToPNG());
        return true;
    }();
    (void)written;
    return folders;
}

template <class G>
G* Drawn(World& world, GameObject* canvas, const char* name, Vector2 at) {
    GameObject* o = world.CreateGameObject(name);
    auto* rect = o->AddComponent<RectTransform>();
    o->transform()->SetParent(canvas->transform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({20, 12});
    return o->AddComponent<G>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 + kRegionBytes || size > 4096) return 0;
    const korv::fuzz::TempFolders& folders = Folders();
    korv::fuzz::WriteFile(folders.Resources() / "Fuzz.sprite.json", {data + 1 + kRegionBytes, size - 1 - kRegionBytes});
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    CapturingLogSink log;
    {
        World world;
        Screen::SetResolution(48, 16);
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* image = Drawn<Image>(world, canvas, "Image", {12, 8});
        image->sprite = "Fuzz";
        image->type = static_cast<Image::Type>(data[0] % 4);
        image->preserveAspect = (data[0] & 4) != 0;
        image->fillMethod = static_cast<Image::FillMethod>((data[0] >> 3) % 5);
        image->SetFillAmount(0.6f);
        float region[4];
        std::memcpy(region, data + 1, kRegionBytes);
        auto* raw = Drawn<RawImage>(world, canvas, "Raw", {36, 8});
        raw->texture = "Fuzz";
        raw->uvPosition = {region[0], region[1]};
        raw->uvSize = {region[2], region[3]};
        world.Step(0.02f);
        RenderFrame(world);
        if (!Resources::Load<Sprite>("Fuzz"))
            for (const std::string& line : log.Messages(LogLevel::Error))
                korv::fuzz::Expect(line.find("Fuzz.sprite.json") != std::string::npos, "a refusal that names no file: " + line);
    }
    return 0;
}
