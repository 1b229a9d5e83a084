// Whether OpenGL is worth it: a graphics card scales our small frame for nothing, but OpenGL
// drawn by the processor (Mesa's llvmpipe or softpipe, as on a virtual display or a machine
// without a card) costs several times what our own scaling does, and loading it keeps some
// 70 MiB in the process for good. So a short-lived child process opens an OpenGL context and
// reports its renderer's name; the game itself loads OpenGL only when that is a card. The
// child runs while the game calibrates its speed, so the answer costs no start-up time.
#include "platform/sdl/kit_sdl_probe.h"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

constexpr int ANSWER_TIMEOUT_MS = 4000;
constexpr unsigned GL_RENDERER_NAME = 0x1F01;

pid_t child = -1;
int answerFd = -1;
bool answered = false;
bool onCard = false;

bool softwareRasteriser(const std::string& name) {
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// In the child: the renderer's name on the pipe, or nothing when there is no OpenGL.
[[noreturn]] void probeInChild(int fd) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* w =
            SDL_CreateWindow("stockgame probe", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = w ? SDL_GL_CreateContext(w) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString =
            context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        const auto* name =
            getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
        if (name && *name) {
            const ssize_t written = write(fd, name, std::strlen(name));
            (void)written;
        }
    }
    _exit(0); // nothing of the game's to clean up; the display connection goes with us
}

void readAnswer() {
    answered = true;
    if (answerFd < 0) return;
    std::string name;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_TIMEOUT_MS);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{answerFd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            kill(child, SIGKILL); // a driver that hangs: no OpenGL then
            break;
        }
        char buffer[256];
        const ssize_t n = read(answerFd, buffer, sizeof buffer);
        if (n <= 0) break;
        name.append(buffer, static_cast<size_t>(n));
    }
    close(answerFd);
    answerFd = -1;
    waitpid(child, nullptr, 0);
    onCard = !name.empty() && !softwareRasteriser(name);
}

} // namespace

namespace sdlprobe {

void startOpenGlProbe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    child = fork();
    if (child == 0) {
        close(fds[0]);
        probeInChild(fds[1]);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return;
    }
    answerFd = fds[0];
}

bool openGlOnCard() {
    if (!answered) readAnswer();
    return onCard;
}

} // namespace sdlprobe
