#include "core/ZipArchive.h"

#include <memory>
#include <string>
#include <zip.h>

#include "core/Exceptions.h"

namespace korv {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

Bytes ReadFirstZipEntry(std::span<const uint8_t> archive, size_t maxSize) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) throw InvalidDataException("Cannot read the zip archive: " + ErrorText(error));
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!zip) {
        zip_source_free(source);
        throw InvalidDataException("Not a zip archive: " + ErrorText(error));
    }
    zip_error_fini(&error);

    if (zip_get_num_entries(zip.get(), 0) < 1) throw InvalidDataException("The zip archive has no entry");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > maxSize)
        throw InvalidDataException("The zip entry inflates to " + std::to_string(stat.size) + " bytes, more than the " +
                                   std::to_string(maxSize) + " allowed");

    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), 0, 0));
    if (!entry) throw InvalidDataException(std::string("Cannot open the zip entry: ") + zip_strerror(zip.get()));

    // The recorded size may lie: the bound holds for the bytes actually inflated.
    Bytes content;
    uint8_t chunk[65536];
    for (;;) {
        zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if (n < 0) throw InvalidDataException(std::string("Cannot inflate the zip entry: ") + zip_file_strerror(entry.get()));
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxSize - content.size())
            throw InvalidDataException("The zip entry inflates to more than the " + std::to_string(maxSize) +
                                       " bytes allowed");
        content.insert(content.end(), chunk, chunk + n);
    }
    return content;
}

}  // namespace korv
