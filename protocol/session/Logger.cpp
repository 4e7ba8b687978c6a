/*
 * Turns the play log held in memory into numbered text messages for the server: header and log are
 * joined, compressed, encoded and cut, in that order.
 */
#include "protocol/session/Logger.h"

#include <zlib.h>

#include <string>

#include "core/Base64.h"
#include "core/Exceptions.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

void Logger::Send() {
    if (!_isActive || _log.empty()) return;
    const std::string text = std::string(HEADER) + NEW_LINE + _log;
    const std::string encoded =
        korv::Base64::Encode(Compress({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    const std::vector<std::string> parts = CutIntoParts(encoded);
    for (size_t i = 0; i < parts.size(); ++i) {
        korv::Dictionary<std::string, std::string> parameters;
        parameters.Add("part", std::to_string(i + 1) + "/" + std::to_string(parts.size()));
        parameters.Add("msg", parts[i]);
        ServerRequest::LogEvent("PlayLog", std::move(parameters));
    }
}

std::vector<std::string> Logger::CutIntoParts(const std::string& text) {
    std::vector<std::string> parts;
    // Text of 2500 characters gives parts of 1024, 1024 and 452; an exact multiple leaves no empty
    // tail, and empty text gives no parts.
    for (size_t start = 0; start < text.size(); start += MAX_MSG_LENGTH) parts.push_back(text.substr(start, MAX_MSG_LENGTH));
    return parts;
}

korv::Bytes Logger::Compress(std::span<const uint8_t> data) {
    // Checked before the casts below, which narrow the size to zlib's smaller integer types.
    if (data.size() > 0x7FFFFFFF) throw korv::IOException("Logger: the play log is too large to compress");
    z_stream stream{};
    // Window bits 15 + 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw korv::IOException("Logger: the compressor could not start");
    korv::Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // The buffer is sized from deflateBound, so a single finishing call is expected to write the
    // whole stream; any result but Z_STREAM_END counts as failure.
    const int result = deflate(&stream, Z_FINISH);
    // The count is read while the stream is still open, and the compressor is freed before the
    // throw.
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw korv::IOException("Logger: compressing the play log failed");
    out.resize(written);
    return out;
}

}  // namespace KorvaneServer
