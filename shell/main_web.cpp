// The game in a web browser: the page's canvas around the whole program.
#include "gfx/kit_web.h"
#include "shell/shell.h"

int main() {
    startWebKit();
    int status = 0;
    try {
        runProgram();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    stopWebKit(status);
    return status;
}
