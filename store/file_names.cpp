// Files of the current directory reached by relative name, a name matching an existing file in any
// letter case.
#include "store/file_names.h"

#include <cstring>

#if !defined(_WIN32)
#include <dirent.h>
#endif

namespace {

#if !defined(_WIN32)
// Windows matches names without regard to case itself; elsewhere the unit compares them.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameNoCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    }
    return *a == *b;
}
#endif

bool CopyName(const char* name, char (&out)[FILE_NAME_MAX]) {
    std::size_t length = std::strlen(name);
    if (length >= FILE_NAME_MAX) return false;
    std::memcpy(out, name, length + 1);
    return true;
}

}  // namespace

#if defined(_WIN32)

// Windows matches names without regard to case by itself.
bool FindFileNoCase(const char* name, char (&found)[FILE_NAME_MAX]) {
    if (!CopyName(name, found)) {
        found[0] = '\0';
        return false;
    }
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

std::FILE* OpenFileNoCase(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

#else

bool FindFileNoCase(const char* name, char (&found)[FILE_NAME_MAX]) {
    if (!CopyName(name, found)) {
        found[0] = '\0';
        return false;
    }
    DIR* directory = opendir(".");
    if (directory == nullptr) return false;
    bool any = false;
    while (dirent* entry = readdir(directory)) {
        if (!SameNameNoCase(entry->d_name, name)) continue;
        if (any && std::strcmp(entry->d_name, found) >= 0) continue;
        CopyName(entry->d_name, found);   // same length as `name`, so it fits
        any = true;
    }
    closedir(directory);
    return any;
}

std::FILE* OpenFileNoCase(const char* name, const char* mode) {
    char found[FILE_NAME_MAX];
    if (FindFileNoCase(name, found)) return std::fopen(found, mode);
    return std::fopen(name, mode);
}

#endif

bool RemoveFileNoCase(const char* name) {
    char found[FILE_NAME_MAX];
    if (!FindFileNoCase(name, found)) return false;
    return std::remove(found) == 0;
}
