/*
 * Moves bytes between memory, files and callers, with failures of the file system thrown as
 * exceptions that name the path. Writing a file goes through a temporary sibling that replaces the
 * target only when Close() succeeds, so the target holds either its old content or the whole new
 * one. Reading a whole file opens a descriptor first and asks that descriptor for type and size,
 * so the checks and the bytes concern the same file. A process-wide injected fault can make writes
 * below one folder fail for a scope.
 */
#include "core/Stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Exceptions.h"
#include "core/FolderFiles.h"

namespace korv {

void Stream::Write(const uint8_t*, size_t) { throw NotSupportedException("Stream does not support writing."); }

// Gives what lies between the current position and the end; bytes read earlier are not included.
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

// Bounded by length_ and not by the vector's size, which Grow() makes larger than what was
// written.
size_t MemoryStream::Read(uint8_t* buffer, size_t count) {
    if (position_ >= length_) return 0;
    size_t n = std::min(count, length_ - position_);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::Grow(size_t count) {
    const size_t needed = position_ + count;
    // The unsigned sum wraps when it overflows, which shows as a result below position_.
    if (needed < position_) throw IOException("Stream was too long.");
    // At least doubling keeps many small writes linear in total. A first write of 10 bytes makes
    // room for 256; needing 300 with a size and capacity of 256 makes room for 512.
    data_.resize(std::max({needed, data_.capacity(), data_.size() * 2, size_t{256}}));
}

std::span<const uint8_t> MemoryStream::Remaining() const {
    if (position_ >= length_) return {};
    return std::span<const uint8_t>(data_.data() + position_, length_ - position_);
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

// The temporary file sits beside its target because rename cannot cross file systems. Process id
// and counter keep the names of simultaneous writers apart.
std::string MakeTempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

// The lock guards both fields, since writers on other threads read them; an errorNumber of 0 means
// no fault is set.
struct InjectedWriteFault {
    std::mutex lock;
    std::string folder;
    int errorNumber = 0;
};

InjectedWriteFault& WriteFault() {
    static InjectedWriteFault fault;
    return fault;
}

// The error a write of the path fails with now (0: none), at the open or at the writes.
int InjectedWriteError(const std::string& path, bool atOpen) {
    InjectedWriteFault& fault = WriteFault();
    std::lock_guard<std::mutex> guard(fault.lock);
    // The folder ends with a slash, so "/a/b/" matches "/a/b/x" but not "/a/bc".
    if (!fault.errorNumber || path.compare(0, fault.folder.size(), fault.folder) != 0) return 0;
    // A full disk shows at the writes and any other error at the open: ENOSPC gives 0 when atOpen
    // is true, while EACCES gives 0 when it is false.
    return (fault.errorNumber == ENOSPC) != atOpen ? fault.errorNumber : 0;
}

}  // namespace

ScopedWriteFault::ScopedWriteFault(std::string folder, int errorNumber) {
    InjectedWriteFault& fault = WriteFault();
    std::lock_guard<std::mutex> guard(fault.lock);
    fault.folder = folder.ends_with('/') ? std::move(folder) : folder + "/";
    fault.errorNumber = errorNumber;
}

ScopedWriteFault::~ScopedWriteFault() {
    InjectedWriteFault& fault = WriteFault();
    std::lock_guard<std::mutex> guard(fault.lock);
    fault.folder.clear();
    fault.errorNumber = 0;
}

AtomicFileOutputStream::AtomicFileOutputStream(const std::string& path) : path_(path), tempPath_(MakeTempPath(path)) {
    // The injected error goes through errno so that the throw below reports it like a real one.
    if (const int injected = InjectedWriteError(path, true)) errno = injected;
    else file_ = std::fopen(tempPath_.c_str(), "wb");
    if (!file_) throw IOException("Could not open file '" + path + "' for writing: " + std::strerror(errno));
}

// A stream destroyed without Close() is dropped: its temporary file is removed and the target
// stays as it was.
AtomicFileOutputStream::~AtomicFileOutputStream() {
    if (file_) {
        std::fclose(file_);
        std::remove(tempPath_.c_str());
    }
}

size_t AtomicFileOutputStream::Read(uint8_t*, size_t) { throw NotSupportedException("Stream does not support reading."); }

void AtomicFileOutputStream::Write(const uint8_t* buffer, size_t count) {
    if (!file_) throw IOException("Cannot write to a closed file: " + path_);
    // After the first failure later writes do nothing; the caller learns of it from Close().
    if (!count || failedWith_) return;
    if (const int injected = InjectedWriteError(path_, false)) failedWith_ = injected;
    else if (std::fwrite(buffer, 1, count, file_) != count) failedWith_ = errno ? errno : EIO;
}

void AtomicFileOutputStream::Close() {
    if (!file_) return;
    // When a write failed before, the flush below is skipped and the error is taken from errno, so
    // the kept one is put there first.
    errno = failedWith_;
    // fflush hands the buffered bytes to the system and fsync puts them on the disk. Both come
    // before the rename, or a crash could leave the new name on incomplete data.
    bool ok = !failedWith_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    int error = ok ? 0 : errno;
    // The file is closed even after a failure, but the close's own error counts only when there
    // was none before.
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // Cleared before anything can throw, so neither the destructor nor a second Close() closes the
    // file again.
    file_ = nullptr;
    // The rename replaces the target in one step, so a reader sees the old file or the complete
    // new one.
    if (ok && std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(tempPath_.c_str());
        throw IOException("Could not write file '" + path_ + "': " + std::strerror(error ? error : EIO));
    }
}

namespace {

// Owns one descriptor for a scope. A failed open does not throw: Fd() is negative and errno holds
// the reason, so the caller must check before another call changes errno.
class OpenFile {
public:
    // Non-blocking, so that opening a pipe or device cannot hang; regular files ignore it.
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    // The file of that name in an open folder.
    OpenFile(int folder, const std::string& name) : fd_(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void ThrowOpenFailed(const std::string& path) {
    throw IOException("Could not open file '" + path + "': " + std::strerror(errno));
}

size_t ReadSome(int fd, uint8_t* buffer, size_t count, const std::string& path) {
    for (;;) {
        ssize_t n = ::read(fd, buffer, count);
        if (n >= 0) return static_cast<size_t>(n);
        // A signal that interrupts the read before any byte arrived only causes another try.
        if (errno != EINTR) throw IOException("Could not read file '" + path + "': " + std::strerror(errno));
    }
}

// Reads the file into a buffer of its size: a file that shrank since its size
// was taken is read as it now is. A file whose size is unknown (0, as for many
// special files) is read to its end, its buffer growing as the bytes arrive.
Bytes ReadOpenFile(const OpenFile& file, size_t size, const std::string& path) {
    Bytes out(size);
    size_t got = 0;
    // One read may give fewer bytes than asked for, so it repeats until the buffer is full or the
    // file ends.
    while (got < out.size()) {
        const size_t n = ReadSome(file.Fd(), out.data() + got, out.size() - got, path);
        if (n == 0) {
            out.resize(got);
            return out;
        }
        got += n;
    }
    // A file of known size is read only that far, even when it has grown since.
    if (size > 0) return out;
    uint8_t more[4096];
    while (const size_t n = ReadSome(file.Fd(), more, sizeof more, path)) out.insert(out.end(), more, more + n);
    return out;
}

}  // namespace

Bytes ReadAllBytes(const std::string& path) {
    OpenFile file(path);
    if (file.Fd() < 0) ThrowOpenFailed(path);
    struct stat info {};
    // Only a regular file's size is used; anything else passes 0 and is read until its end.
    const bool sized = ::fstat(file.Fd(), &info) == 0 && S_ISREG(info.st_mode);
    return ReadOpenFile(file, sized ? static_cast<size_t>(info.st_size) : 0, path);
}

namespace {

// The bytes of an opened file (its open failure checked here): nullopt when it
// does not exist or is no regular file. A bound refuses a larger file unread.
std::optional<Bytes> ReadIfRegularFile(const OpenFile& file, const std::string& path,
                                       std::optional<size_t> maxBytes = std::nullopt, const std::string& name = "") {
    if (file.Fd() < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowOpenFailed(path);
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) throw IOException("Could not read file '" + path + "': " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<size_t>(info.st_size);
    // The bound is inclusive: a file of exactly maxBytes is read. Checking here avoids allocating
    // a buffer for a larger one.
    if (maxBytes && size > *maxBytes)
        throw InvalidDataException(name + ": " + std::to_string(size) + " bytes, more than the " +
                                   std::to_string(*maxBytes) + " a file of its kind may hold");
    return ReadOpenFile(file, size, path);
}

}  // namespace

std::optional<Bytes> ReadFileIfExists(const std::string& path) {
    const OpenFile file(path);
    return ReadIfRegularFile(file, path);
}

std::optional<Bytes> ReadFileIfExists(const std::string& path, size_t maxBytes, const std::string& name) {
    const OpenFile file(path);
    return ReadIfRegularFile(file, path, maxBytes, name);
}

std::string MoveFileAside(const std::string& path) {
    const std::string aside = path + ".corrupt";
    // The rename replaces an earlier file of the aside name, so only the latest one is kept.
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        throw IOException("Could not move '" + path + "' aside to '" + aside + "': " + std::strerror(errno));
    return aside;
}

// path_ must be declared before fd_, since the open uses the member after the parameter was moved
// into it. A failed open leaves fd_ negative without throwing.
OpenFolder::OpenFolder(std::string path)
    : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

// Separators and dot names could lead out of the folder, and a null character would cut the name
// short when passed as a C string.
bool OpenFolder::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<Bytes> OpenFolder::ReadFileIfExists(const std::string& name) const {
    if (!Valid() || !IsPlainName(name)) throw ArgumentException("Not a file name of the open folder: '" + name + "'");
    const std::string path = path_ + "/" + name;
    // Looked up through the held descriptor, so the folder opened at the start is used even if it
    // was renamed since. The joined path serves only for messages.
    const OpenFile file(fd_, name);
    return ReadIfRegularFile(file, path);
}

void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFileOutputStream out(path);
    out.Write(bytes);
    // Without this call the destructor would discard the bytes; it is also where a failed write
    // throws.
    out.Close();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error code overload gives false instead of throwing when the path cannot be examined.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace korv
