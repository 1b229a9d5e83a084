// The game's own files on a disk, Linux's or Windows': every copy of the game sees them as
// they are, so there is nothing to read in again and no turn to wait for.
#include "gfx/kit.h"

// A disk shows every process the files as they are, and the game takes no turns on it.
bool refreshOwnFiles() {
    return false;
}

OwnFilesTurn::OwnFilesTurn() = default;
OwnFilesTurn::~OwnFilesTurn() = default;
