// The stockgame executable: the real window around the whole program.
#include "platform/sdl/kit_sdl.h"
#include "shell/shell.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (const int status = commandLine(argc, argv); status != RUN_GAME) return status;
    if (!startWindowKit()) return 1;
    int status = 0;
    try {
        runProgram();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    stopWindowKit();
    return status;
}
