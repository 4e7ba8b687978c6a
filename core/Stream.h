#pragma once
// Byte streams: an in-memory stream, a read-only view over bytes, a file
// reader, and a file writer that replaces its target atomically on Close().

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace korv {

using Bytes = std::vector<uint8_t>;

class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to count bytes; 0 at the end.
    virtual size_t Read(uint8_t* buffer, size_t count) = 0;
    // Writes all bytes; a stream that cannot be written throws NotSupportedException.
    virtual void Write(const uint8_t* buffer, size_t count);
    virtual void Close() {}

    void Write(std::span<const uint8_t> bytes) { Write(bytes.data(), bytes.size()); }
    // Everything left to read.
    Bytes ReadToEnd();
};

// Copies everything readable from input into output through buffer.
void CopyStream(Stream& input, Stream& output, std::span<uint8_t> buffer);

// A growable in-memory stream with a position (a MemoryStream). Its buffer
// keeps spare room past the written length, so that appending a few bytes is
// a bounds check and a copy; Buffer(), ToArray() and TakeBytes() give exactly
// the written bytes.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes bytes) : data_(std::move(bytes)), length_(data_.size()) {}
    // A stream moved from is left empty.
    MemoryStream(MemoryStream&& other) noexcept
        : data_(std::move(other.data_)),
          length_(std::exchange(other.length_, 0)),
          position_(std::exchange(other.position_, 0)) {
        other.data_.clear();
    }
    MemoryStream& operator=(MemoryStream&& other) noexcept {
        if (this != &other) {
            data_ = std::move(other.data_);
            other.data_.clear();
            length_ = std::exchange(other.length_, 0);
            position_ = std::exchange(other.position_, 0);
        }
        return *this;
    }
    MemoryStream(const MemoryStream&) = default;
    MemoryStream& operator=(const MemoryStream&) = default;

    size_t Read(uint8_t* buffer, size_t count) override;
    void Write(const uint8_t* buffer, size_t count) override { Append(buffer, count); }
    using Stream::Write;
    // Write without the virtual call, for writers that know the stream is in memory.
    void Append(const void* buffer, size_t count) {
        if (count == 0) return;
        std::memcpy(AppendRoom(count), buffer, count);
    }
    // Makes room for count bytes at the position, for the caller to fill in
    // place: where they go. Position and length are already past them.
    uint8_t* AppendRoom(size_t count) {
        const size_t at = position_;
        if (count > data_.size() - std::min(at, data_.size())) Grow(count);
        position_ = at + count;
        length_ = std::max(length_, position_);
        return data_.data() + at;
    }

    size_t Position() const { return position_; }
    void SetPosition(size_t position) { position_ = position; }
    size_t Length() const { return length_; }
    // The written bytes (the spare room is given back first).
    const Bytes& Buffer() const {
        data_.resize(length_);
        return data_;
    }
    Bytes ToArray() const { return Bytes(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(length_)); }
    // Hands the bytes out, leaving the stream empty.
    Bytes TakeBytes() {
        data_.resize(length_);
        position_ = 0;
        length_ = 0;
        return std::exchange(data_, Bytes());
    }
    // The unread bytes, for readers that decode in place.
    std::span<const uint8_t> Remaining() const;
    void Skip(size_t count) { position_ += count; }

private:
    // Makes room for count bytes at the position (a gap before it reads as zeros).
    void Grow(size_t count);

    // Past length_ the buffer holds zeros: spare room, never written bytes.
    mutable Bytes data_;
    size_t length_ = 0;
    size_t position_ = 0;
};

// A read-only stream over bytes it does not own.
class SpanStream : public Stream {
public:
    explicit SpanStream(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    size_t Read(uint8_t* buffer, size_t count) override;
    std::span<const uint8_t> Remaining() const { return bytes_.subspan(position_); }
    void Skip(size_t count) { position_ += count; }
    size_t Position() const { return position_; }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

class FileInputStream : public Stream {
public:
    // Throws IOException when the file cannot be opened.
    explicit FileInputStream(const std::string& path);
    ~FileInputStream() override;
    size_t Read(uint8_t* buffer, size_t count) override;
    void Close() override;

private:
    std::FILE* file_ = nullptr;
};

// Writes to a temporary file beside the target; Close() renames it over the
// target, so readers see the old file or the whole new one, never a part.
// Destroyed without Close(), or after a write error, the target is left as it was.
class AtomicFileOutputStream : public Stream {
public:
    explicit AtomicFileOutputStream(const std::string& path);
    ~AtomicFileOutputStream() override;
    size_t Read(uint8_t* buffer, size_t count) override;
    void Write(const uint8_t* buffer, size_t count) override;
    using Stream::Write;
    // Throws IOException when the file cannot be completed.
    void Close() override;

private:
    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    // The error of the first write that failed (0: none).
    int failedWith_ = 0;
};

// Tests: while it lives, the atomic writer fails for files under the folder as
// a disk does that is full (ENOSPC: at the writes) or takes no new files
// (EROFS, EACCES: at the open).
class ScopedWriteFault {
public:
    ScopedWriteFault(std::string folder, int errorNumber);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// Whole-file helpers. WriteAllBytes is atomic. The readers open the file once
// and read it into a buffer of its size; a failed read throws IOException.
Bytes ReadAllBytes(const std::string& path);
// The whole file, or nullopt when no regular file is at the path.
std::optional<Bytes> ReadFileIfExists(const std::string& path);
// The same for a file that may hold at most maxBytes: a larger one throws
// InvalidDataException "NAME: N bytes, more than the M a file of its kind may hold".
std::optional<Bytes> ReadFileIfExists(const std::string& path, size_t maxBytes, const std::string& name);
// Renames a damaged file to "<path>.corrupt" (replacing an older one there), so
// that the game goes on without it and nothing of it is lost: the new path.
// IOException when it cannot be moved.
std::string MoveFileAside(const std::string& path);
void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
bool FileExists(const std::string& path);

}  // namespace korv
