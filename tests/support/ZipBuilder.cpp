/*
 * Points libzip at an in-memory buffer source, lets zip_close write the archive into it, then
 * reads that buffer back from the start as the result.
 */
#include "support/ZipBuilder.h"

#include <stdexcept>
#include <zip.h>

namespace korv::testing {

Bytes ZipArchive(const std::vector<std::pair<std::string, Bytes>>& entries) {
    // libzip writes nothing for an archive without entries: an empty archive is
    // its end-of-central-directory record alone.
    if (entries.empty()) {
        // The four signature bytes are followed by 18 zeros, which state zero entries, an empty
        // directory and no comment.
        Bytes empty(22, 0);
        empty[0] = 'P', empty[1] = 'K', empty[2] = 5, empty[3] = 6;
        return empty;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive gives up its reference to the source in zip_close. This extra reference keeps
    // the buffer readable until zip_source_free below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create a zip archive");
    for (const auto& [name, content] : entries) {
        // The entry borrows the caller's bytes, which libzip reads in zip_close, so they must stay
        // alive until then.
        zip_source_t* entry = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), entry, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    Bytes out;
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    out.resize(static_cast<size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

}  // namespace korv::testing
