// Files of the current directory, reached by relative name. The unit's file names are fixed,
// but a file written under one spelling must be found under another: where the file system
// matches letter case, an existing file whose name differs from the asked name only in case
// is the same file. A new file takes the asked spelling.
#pragma once

#include <cstddef>
#include <cstdio>

inline constexpr std::size_t FILE_NAME_MAX = 256;   // bytes, terminating zero included

// Finds the file `name` in the current directory without regard to letter case and writes the
// name it has there into `found`. When several spellings exist, the byte-wise smallest wins, so
// every spelling of a name reaches the same file. Returns false, with `name` in `found`, when
// there is no such file (or `name` does not fit).
bool FindFileNoCase(const char* name, char (&found)[FILE_NAME_MAX]);

// std::fopen of `name` that reaches an existing file of any letter case.
std::FILE* OpenFileNoCase(const char* name, const char* mode);

// Deletes the file `name` in whatever letter case it exists. Returns true when one was deleted.
bool RemoveFileNoCase(const char* name);
