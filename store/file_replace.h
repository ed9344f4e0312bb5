// A file rewritten without ever being half-written: the new contents go to a temporary file in
// the same directory (the target's name with ".tmp" added), which takes the old file's place in
// one step only after it has been written, flushed and synced in full. On any failure the old
// file stays byte for byte and the temporary file is removed.
#pragma once

#include <cstdio>

#include "store/file_names.h"

struct FileReplacement {
    std::FILE* stream;                  // the temporary file, open for writing in text mode
    char temp_name[FILE_NAME_MAX];      // its name, beside the target
    char target_name[FILE_NAME_MAX];    // the file it replaces, as spelt in the directory
};

// Opens a temporary file beside the file `name` (found without regard to case; a new file takes
// `name`'s spelling), replacing one a crashed writer left. Fails, leaving nothing behind, when the temporary file cannot be made or
// an existing target is not writable.
bool BeginReplacement(const char* name, FileReplacement* replacement);

// Flushes, syncs and closes the temporary file, then puts it in the target's place. On failure
// the temporary file is removed and the target left as it was. Returns true when replaced.
bool CommitReplacement(FileReplacement* replacement);

// Closes and removes the temporary file; the target stays as it was.
void AbandonReplacement(FileReplacement* replacement);
