/*
 * Parses a banner's animation description and later tests it against the loaded atlas. Read takes
 * six required elements through ReadNumber and stops at the first bad one. Fits is separate
 * because the atlas size is not known while the XML is being read.
 */
#include "services/crosspromo/AnimationParams.h"

#include <charconv>
#include <cmath>

#include "engine/xml/XmlDocument.h"

namespace {

template <class T>
bool ReadNumber(const korv::engine::XmlNode& root, const char* name, T& value, std::string* error) {
    const korv::engine::XmlNode node = root.SelectSingleNode(name);
    std::string text = node ? node.Text() : std::string();
    // from_chars accepts no leading blanks, so the text is trimmed first; text made only of blanks
    // becomes empty and is refused below.
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr check demands that the whole text be used: "12px" stops at "p" and is refused, as is
    // "12.5" for a whole number.
    if (!node || text.empty() || ec != std::errc() || ptr != end) {
        if (error) *error = std::string("animfile/") + name + (node ? ": \"" + text + "\" is no number" : " is missing");
        return false;
    }
    return true;
}

}  // namespace

std::optional<AnimationParams> AnimationParams::Read(const std::string& xml, std::string* error) {
    std::optional<korv::engine::XmlDocument> document = korv::engine::XmlDocument::TryParse(xml, error);
    if (!document) return std::nullopt;
    const korv::engine::XmlNode root = document->SelectSingleNode("animfile");
    if (!root) {
        if (error) *error = "no root element \"animfile\"";
        return std::nullopt;
    }
    AnimationParams params;
    if (!ReadNumber(root, "width", params.width, error) || !ReadNumber(root, "height", params.height, error) ||
        !ReadNumber(root, "framesX", params.framesX, error) || !ReadNumber(root, "framesY", params.framesY, error) ||
        !ReadNumber(root, "speed", params.speed, error) || !ReadNumber(root, "loop", params.loops, error))
        return std::nullopt;
    // from_chars also reads "inf" and "nan" into a float, so speed is checked here; width and
    // height get the same check in Fits.
    if (!std::isfinite(params.speed) || params.speed < 0) {
        if (error) *error = "animfile/speed: not a time";
        return std::nullopt;
    }
    return params;
}

bool AnimationParams::Fits(int atlasWidth, int atlasHeight) const {
    if (framesX < 1 || framesX > kMaxFramesASide || framesY < 1 || framesY > kMaxFramesASide) return false;
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) return false;
    // Four columns of width 128 need an atlas at least 512 wide; an exact fit passes.
    return width * static_cast<float>(framesX) <= static_cast<float>(atlasWidth) &&
           height * static_cast<float>(framesY) <= static_cast<float>(atlasHeight);
}
