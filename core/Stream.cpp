#include "core/Stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "core/Exceptions.h"

namespace korv {

void Stream::Write(const uint8_t*, size_t) { throw NotSupportedException("Stream does not support writing."); }

Bytes Stream::ReadToEnd() {
    MemoryStream out;
    uint8_t chunk[4096];
    CopyStream(*this, out, chunk);
    return out.TakeBytes();
}

void CopyStream(Stream& input, Stream& output, std::span<uint8_t> buffer) {
    size_t n;
    while ((n = input.Read(buffer.data(), buffer.size())) > 0) output.Write(buffer.data(), n);
}

size_t MemoryStream::Read(uint8_t* buffer, size_t count) {
    if (position_ >= data_.size()) return 0;
    size_t n = std::min(count, data_.size() - position_);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::Write(const uint8_t* buffer, size_t count) {
    if (count == 0) return;
    if (position_ + count > data_.size()) data_.resize(position_ + count);
    std::memcpy(data_.data() + position_, buffer, count);
    position_ += count;
}

std::span<const uint8_t> MemoryStream::Remaining() const {
    if (position_ >= data_.size()) return {};
    return std::span<const uint8_t>(data_).subspan(position_);
}

size_t SpanStream::Read(uint8_t* buffer, size_t count) {
    if (position_ >= bytes_.size()) return 0;
    size_t n = std::min(count, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

FileInputStream::FileInputStream(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw IOException("Could not open file '" + path + "': " + std::strerror(errno));
}

FileInputStream::~FileInputStream() { Close(); }

size_t FileInputStream::Read(uint8_t* buffer, size_t count) {
    if (!file_) return 0;
    return std::fread(buffer, 1, count, file_);
}

void FileInputStream::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

namespace {
std::string MakeTempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}
}  // namespace

AtomicFileOutputStream::AtomicFileOutputStream(const std::string& path) : path_(path), tempPath_(MakeTempPath(path)) {
    file_ = std::fopen(tempPath_.c_str(), "wb");
    if (!file_) throw IOException("Could not open file '" + path + "' for writing: " + std::strerror(errno));
}

AtomicFileOutputStream::~AtomicFileOutputStream() {
    if (file_) {
        std::fclose(file_);
        std::remove(tempPath_.c_str());
    }
}

size_t AtomicFileOutputStream::Read(uint8_t*, size_t) { throw NotSupportedException("Stream does not support reading."); }

void AtomicFileOutputStream::Write(const uint8_t* buffer, size_t count) {
    if (!file_) throw IOException("Cannot write to a closed file: " + path_);
    if (count && std::fwrite(buffer, 1, count, file_) != count) failed_ = true;
}

void AtomicFileOutputStream::Close() {
    if (!file_) return;
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok || std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        std::remove(tempPath_.c_str());
        throw IOException("Could not write file '" + path_ + "': " + reason);
    }
}

Bytes ReadAllBytes(const std::string& path) {
    FileInputStream in(path);
    return in.ReadToEnd();
}

void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFileOutputStream out(path);
    out.Write(bytes);
    out.Close();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace korv
