#include "store/file_replace.h"

#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The temporary file's name: the target's name with a suffix, in the same directory.
bool MakeTempName(const char* target, const char* suffix, char (&out)[FILE_NAME_MAX]) {
    std::size_t target_length = std::strlen(target);
    std::size_t suffix_length = std::strlen(suffix);
    if (target_length + suffix_length >= FILE_NAME_MAX) return false;
    std::memcpy(out, target, target_length);
    std::memcpy(out + target_length, suffix, suffix_length + 1);
    return true;
}

void Clear(FileReplacement* replacement) {
    replacement->stream = nullptr;
    replacement->temp_name[0] = '\0';
    replacement->target_name[0] = '\0';
}

#if defined(_WIN32)

bool OpenTemp(FileReplacement* replacement, bool /*target_exists*/) {
    if (!MakeTempName(replacement->target_name, ".tmp", replacement->temp_name)) return false;
    replacement->stream = std::fopen(replacement->temp_name, "w");
    return replacement->stream != nullptr;
}

bool SyncStream(std::FILE* stream) {
    return std::fflush(stream) == 0;   // the move below writes through
}

bool MoveIntoPlace(const char* temp_name, const char* target_name) {
    return MoveFileExA(temp_name, target_name,
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

#else

// The new file keeps the old one's permissions; a new file gets those fopen would give it.
mode_t PermissionsFor(const char* target_name, bool target_exists) {
    struct stat old_file;
    if (target_exists && stat(target_name, &old_file) == 0) return old_file.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool OpenTemp(FileReplacement* replacement, bool target_exists) {
    if (target_exists && access(replacement->target_name, W_OK) != 0) return false;
    if (!MakeTempName(replacement->target_name, ".XXXXXX", replacement->temp_name)) return false;
    int descriptor = mkstemp(replacement->temp_name);
    if (descriptor < 0) return false;
    fchmod(descriptor, PermissionsFor(replacement->target_name, target_exists));
    replacement->stream = fdopen(descriptor, "w");
    if (replacement->stream != nullptr) return true;
    close(descriptor);
    unlink(replacement->temp_name);
    return false;
}

bool SyncStream(std::FILE* stream) {
    return std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
}

bool MoveIntoPlace(const char* temp_name, const char* target_name) {
    if (std::rename(temp_name, target_name) != 0) return false;
    // Make the new directory entry durable as well; the replacement has happened either way.
    int directory = open(".", O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

#endif

}  // namespace

bool BeginReplacement(const char* name, FileReplacement* replacement) {
    Clear(replacement);
    bool target_exists = FindFileNoCase(name, replacement->target_name);
    if (replacement->target_name[0] == '\0') return false;
    if (OpenTemp(replacement, target_exists)) return true;
    Clear(replacement);
    return false;
}

bool CommitReplacement(FileReplacement* replacement) {
    if (replacement->stream == nullptr) return false;
    bool written = SyncStream(replacement->stream) && !std::ferror(replacement->stream);
    bool closed = std::fclose(replacement->stream) == 0;
    replacement->stream = nullptr;
    if (written && closed && MoveIntoPlace(replacement->temp_name, replacement->target_name)) {
        Clear(replacement);
        return true;
    }
    std::remove(replacement->temp_name);
    Clear(replacement);
    return false;
}

void AbandonReplacement(FileReplacement* replacement) {
    if (replacement->stream != nullptr) {
        std::fclose(replacement->stream);
        std::remove(replacement->temp_name);
    }
    Clear(replacement);
}
