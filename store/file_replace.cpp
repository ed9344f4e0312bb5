// Rewrites a file through a synced temporary file beside it that takes its place in one step.
#include "store/file_replace.h"

#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "host/unit_files.h"

namespace {

// The temporary file's name: the target's name with a fixed suffix, in the same directory. The
// name never changes, so a temporary file left by a process that died mid-write is the one the
// next replacement starts from and moves away.
bool MakeTempName(const char* target, char (&out)[FILE_NAME_MAX]) {
    std::size_t target_length = std::strlen(target);
    if (target_length + sizeof REPLACEMENT_SUFFIX > FILE_NAME_MAX) return false;
    std::memcpy(out, target, target_length);
    std::memcpy(out + target_length, REPLACEMENT_SUFFIX, sizeof REPLACEMENT_SUFFIX);
    return true;
}

void Clear(FileReplacement* replacement) {
    replacement->stream = nullptr;
    replacement->temp_name[0] = '\0';
    replacement->target_name[0] = '\0';
}

#if defined(_WIN32)

bool OpenTemp(FileReplacement* replacement, bool /*target_exists*/) {
    if (!MakeTempName(replacement->target_name, replacement->temp_name)) return false;
    replacement->stream = std::fopen(replacement->temp_name, "w");
    return replacement->stream != nullptr;
}

// The data reaches the disk before the name is switched; the move's write-through covers only
// the directory entry.
bool SyncStream(std::FILE* stream) {
    return std::fflush(stream) == 0 && _commit(_fileno(stream)) == 0;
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
    if (!MakeTempName(replacement->target_name, replacement->temp_name)) return false;
    // A stale temporary file goes first; whatever then holds the name is not followed.
    unlink(replacement->temp_name);
    int descriptor = open(replacement->temp_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
