/*
 * Reads and writes zip archives in memory through libzip. Input bytes are wrapped in a libzip
 * source without being copied, so they must outlive the archive opened on them. Reading checks an
 * entry's recorded size first and then counts the bytes really inflated, so the limit holds in
 * both cases. Writing queues the entries, lets zip_close compress them into a growing buffer, and
 * reads that buffer back. Much of the care here is about ownership: libzip takes over a source
 * only when the call it is passed to succeeds.
 */
#include "core/ZipArchive.h"

#include <memory>
#include <string>
#include <zip.h>

#include "core/Exceptions.h"

namespace korv {

namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing anything, which suits both read-only archives
    // and a write given up halfway.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// Uses up the error: the text is copied before zip_error_fini, which may free the memory it points
// to.
std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

Bytes ReadFirstZipEntry(std::span<const uint8_t> archive, size_t maxSize) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the caller's bytes.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) throw InvalidDataException("Cannot read the zip archive: " + ErrorText(error));
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!zip) {
        // A failed open leaves the source with the caller; after a successful one the archive
        // frees it.
        zip_source_free(source);
        throw InvalidDataException("Not a zip archive: " + ErrorText(error));
    }
    zip_error_fini(&error);

    if (zip_get_num_entries(zip.get(), 0) < 1) throw InvalidDataException("The zip archive has no entry");
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Refuses an oversized entry before inflating anything; a size that is not recorded is left to
    // the loop below.
    if (zip_stat_index(zip.get(), 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > maxSize)
        throw InvalidDataException("The zip entry inflates to " + std::to_string(stat.size) + " bytes, more than the " +
                                   std::to_string(maxSize) + " allowed");

    // Declared after zip, so it is destroyed first: the entry is closed before its archive is
    // discarded.
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), 0, 0));
    if (!entry) throw InvalidDataException(std::string("Cannot open the zip entry: ") + zip_strerror(zip.get()));

    // The recorded size may lie: the bound holds for the bytes actually inflated.
    Bytes content;
    uint8_t chunk[65536];
    for (;;) {
        zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if (n < 0) throw InvalidDataException(std::string("Cannot inflate the zip entry: ") + zip_file_strerror(entry.get()));
        if (n == 0) break;
        // content never exceeds maxSize, so the subtraction cannot wrap. With maxSize 100000, a
        // first chunk of 65536 leaves 34464, and a next chunk of 40000 throws before it is
        // appended.
        if (static_cast<size_t>(n) > maxSize - content.size())
            throw InvalidDataException("The zip entry inflates to more than the " + std::to_string(maxSize) +
                                       " bytes allowed");
        content.insert(content.end(), chunk, chunk + n);
    }
    return content;
}

}  // namespace korv

namespace korv {

namespace {

// Does for an entry of an already open archive what ReadFirstZipEntry does for index 0, with the
// entry's name in the messages. The archive stays open and belongs to the caller.
Bytes InflateEntry(zip_t* zip, zip_int64_t index, const std::string& name, size_t maxSize) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > maxSize)
        throw InvalidDataException("The zip entry " + name + " inflates to " + std::to_string(stat.size) +
                                   " bytes, more than the " + std::to_string(maxSize) + " allowed");
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip, index, 0));
    if (!entry) throw InvalidDataException("Cannot open the zip entry " + name + ": " + zip_strerror(zip));
    Bytes content;
    uint8_t chunk[65536];
    for (;;) {
        zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if (n < 0)
            throw InvalidDataException("Cannot inflate the zip entry " + name + ": " + zip_file_strerror(entry.get()));
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxSize - content.size())
            throw InvalidDataException("The zip entry " + name + " inflates to more than the " +
                                       std::to_string(maxSize) + " bytes allowed");
        content.insert(content.end(), chunk, chunk + n);
    }
    return content;
}

}  // namespace

// The order of the fields matters: zip reads from bytes, and members are destroyed in reverse
// order, so the archive goes before its data.
struct ZipReader::Impl {
    Bytes bytes;
    std::unique_ptr<zip_t, ArchiveCloser> zip;
};

ZipReader::ZipReader(Bytes archive) : impl_(std::make_unique<Impl>()) {
    // The bytes must reach their final place before the source takes their address.
    impl_->bytes = std::move(archive);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(impl_->bytes.data(), impl_->bytes.size(), 0, &error);
    if (!source) throw InvalidDataException("Cannot read the zip archive: " + ErrorText(error));
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive that
    // ReadFirstZipEntry opens may be refused here.
    impl_->zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!impl_->zip) {
        zip_source_free(source);
        throw InvalidDataException("Not a zip archive: " + ErrorText(error));
    }
    zip_error_fini(&error);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ZipReader::~ZipReader() = default;

const Bytes& ZipReader::ArchiveBytes() const { return impl_->bytes; }

std::vector<std::string> ZipReader::EntryNames() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(impl_->zip.get(), 0);
    // An entry whose name libzip cannot give is skipped, so a position in the list need not be the
    // entry's index.
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(impl_->zip.get(), i, 0)) names.emplace_back(name);
    return names;
}

bool ZipReader::HasEntry(const std::string& name) const {
    // Without flags the name must match exactly, letter case and folders included; a missing name
    // gives -1.
    return zip_name_locate(impl_->zip.get(), name.c_str(), 0) >= 0;
}

Bytes ZipReader::ReadEntry(const std::string& name, size_t maxSize) const {
    zip_int64_t index = zip_name_locate(impl_->zip.get(), name.c_str(), 0);
    if (index < 0) throw InvalidDataException("The zip archive has no entry " + name);
    return InflateEntry(impl_->zip.get(), index, name, maxSize);
}

Bytes WriteZipArchive(const std::vector<std::pair<std::string, Bytes>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw IOException("Cannot make a zip archive: " + ErrorText(error));
    // The archive will own one reference and drop it on closing; this second one keeps the buffer
    // alive to be read back.
    zip_source_keep(target);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, zip_source_free);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) throw IOException("Cannot make a zip archive: " + ErrorText(error));
    std::unique_ptr<zip_t, ArchiveCloser> open(zip);
    for (const auto& [name, content] : entries) {
        // Only the address is stored: libzip reads the content in zip_close, so entries must stay
        // unchanged until then.
        zip_source_t* data = zip_source_buffer(zip, content.data(), content.size(), 0);
        if (!data) throw IOException("Cannot add " + name + " to the zip archive: " + zip_strerror(zip));
        // Without ZIP_FL_OVERWRITE a name already in the archive is refused, so duplicate names
        // end in the IOException below.
        zip_int64_t index = zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A failed add leaves the source with us; after a successful one the archive frees it.
            zip_source_free(data);
            throw IOException("Cannot add " + name + " to the zip archive: " + zip_strerror(zip));
        }
        // 1 January 1980, 00:00 (the first date the format holds).
        zip_file_set_dostime(zip, index, 0, (0 << 9) | (1 << 5) | 1, 0);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 9);
    }
    // The compression happens here. On failure the archive stays open, and its guard discards it.
    if (zip_close(open.get()) != 0) throw IOException(std::string("Cannot write the zip archive: ") + zip_strerror(zip));
    // A successful close has already freed the archive; without the release the guard would free
    // it again.
    open.release();

    Bytes bytes;
    // Opening the source for reading starts at its first byte.
    if (zip_source_open(target) != 0) throw IOException("Cannot read back the zip archive");
    uint8_t chunk[65536];
    for (zip_int64_t n; (n = zip_source_read(target, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    zip_source_close(target);
    return bytes;
}

}  // namespace korv
