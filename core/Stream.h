#pragma once
// Byte streams: an in-memory stream, a read-only view over bytes, a file
// reader, and a file writer that replaces its target atomically on Close().

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// A growable in-memory stream with a position (a MemoryStream).
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes bytes) : data_(std::move(bytes)) {}

    size_t Read(uint8_t* buffer, size_t count) override;
    void Write(const uint8_t* buffer, size_t count) override;
    using Stream::Write;

    size_t Position() const { return position_; }
    void SetPosition(size_t position) { position_ = position; }
    size_t Length() const { return data_.size(); }
    const Bytes& Buffer() const { return data_; }
    Bytes ToArray() const { return data_; }
    // Hands the bytes out, leaving the stream empty.
    Bytes TakeBytes() {
        position_ = 0;
        return std::exchange(data_, Bytes());
    }
    // The unread bytes, for readers that decode in place.
    std::span<const uint8_t> Remaining() const;
    void Skip(size_t count) { position_ += count; }

private:
    Bytes data_;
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
    bool failed_ = false;
};

// Whole-file helpers. WriteAllBytes is atomic. The readers open the file once
// and read it into a buffer of its size; a failed read throws IOException.
Bytes ReadAllBytes(const std::string& path);
// The whole file, or nullopt when no regular file is at the path.
std::optional<Bytes> ReadFileIfExists(const std::string& path);
void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
bool FileExists(const std::string& path);

}  // namespace korv
