// The game's data folder as the core carries it: each file's name (with "/" between folders)
// and its bytes, made from data/ when the core is built.
#pragma once

#include <cstddef>

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    size_t size;
};

extern const EmbeddedFile EMBEDDED_FILES[];
extern const size_t EMBEDDED_FILE_COUNT;
