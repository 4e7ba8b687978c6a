#pragma once
// Posters and event pictures named by an address, taken out of the bundle
// "<group>/<object name in lower case>"; and a file-cached web download of
// images kept in the persistent data folder.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

class WebImageLoader : public korv::engine::Behaviour {
public:
    // The address's text after its last "/", cut before its last ".".
    static std::string ObjectName(const std::string& url);
    korv::engine::Routine GetTexture(std::string url, std::function<void(korv::engine::Texture2D*)> callback,
                                     std::string group);
    korv::engine::Routine LoadImage(std::string url, std::function<void(korv::engine::WebRequest&)> callback);
};
