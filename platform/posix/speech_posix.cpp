// The window's speech on Linux: the screen's words said through speech-dispatcher, the
// desktop's speech service that the Orca screen reader speaks through, over the service's own
// socket protocol (SSIP). Nothing is linked: the socket is looked for at the start, the
// service started as its own clients start it when it is not running, and without it the game
// plays on silent.
#include "platform/sdl/speech.h"

#include "gfx/words.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace speech {

const char* const VARIABLES_HELP =
    "  SPEECHD_ADDRESS           where --speak finds speech-dispatcher (unix_socket:<path>),\n"
    "                            else in XDG_RUNTIME_DIR\n";

namespace {

constexpr int REPLY_TIMEOUT_MS = 2000;
constexpr int START_TRIES = 20, START_TRY_MS = 100; // the service's own start takes a moment

// $SPEECHD_ADDRESS ("unix_socket:<path>") when set, else the service's place in the
// session's runtime folder. Empty when neither names one.
std::string socketPath(bool& named) {
    named = false;
    if (const char* address = std::getenv("SPEECHD_ADDRESS"); address && *address) {
        named = true;
        const std::string a = address;
        const std::string prefix = "unix_socket:";
        return a.rfind(prefix, 0) == 0 ? a.substr(prefix.size()) : "";
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::string(runtime) + "/speech-dispatcher/speechd.sock" : "";
}

int connectTo(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// The service started as its clients start it: it forks its daemon and returns.
bool startService(const std::string& path) {
    std::vector<std::string> args = {"speech-dispatcher", "--spawn",       "--communication-method",
                                     "unix_socket",       "--socket-path", path};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

class Service : public kit::Announcer {
  public:
    bool open() {
        bool named = false;
        const std::string path = socketPath(named);
        fd = connectTo(path);
        if (fd < 0 && !named && !path.empty() && startService(path))
            for (int i = 0; i < START_TRIES && fd < 0; i++) {
                usleep(START_TRY_MS * 1000);
                fd = connectTo(path);
            }
        if (fd < 0) {
            std::fprintf(stderr,
                         "stockgame: --speak: no speech service (speech-dispatcher) at %s; the "
                         "game goes on silent\n",
                         path.empty() ? "no socket named by SPEECHD_ADDRESS or XDG_RUNTIME_DIR"
                                      : path.c_str());
            return false;
        }
        return command("SET SELF CLIENT_NAME " +
                           std::string(getenv("USER") ? getenv("USER") : "user") +
                           ":stockgame:main",
                       '2') &&
               command("SET SELF PRIORITY TEXT", '2');
    }

    void close() {
        if (fd < 0) return;
        command("QUIT", '2');
        ::close(fd);
        fd = -1;
    }

    // Polite: each announcement waits for what is being said to end.
    void announce(const std::vector<std::string>& lines) override { say(lines); }

    void sayAfresh(const std::vector<std::string>& lines) {
        if (fd >= 0 && command("CANCEL SELF", '2')) say(lines);
    }

  private:
    int fd = -1;
    std::string pending; // what came back past the reply read

    void say(const std::vector<std::string>& lines) {
        if (fd < 0 || lines.empty() || !command("SPEAK", '2')) return;
        std::string text;
        for (const std::string& l : lines) {
            const std::string s = kit::speakable(l);                // ASCII, as UTF-8 takes it
            text += (s.rfind('.', 0) == 0 ? "." : "") + s + "\r\n"; // a line of "." ends it
        }
        command(text + ".", '2');
    }

    // One command and its reply (the last line of which has a space after its code): true
    // when the code starts with `expected`. A service that stops answering is let go.
    bool command(const std::string& line, char expected) {
        const std::string out = line + "\r\n";
        for (size_t sent = 0; sent < out.size();) {
            const ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return lost();
            sent += static_cast<size_t>(n);
        }
        for (;;) {
            const size_t end = pending.find("\r\n");
            if (end != std::string::npos) {
                const std::string reply = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (reply.size() >= 4 && reply[3] == ' ') return reply[0] == expected;
                continue;
            }
            pollfd p{fd, POLLIN, 0};
            char buffer[512];
            if (poll(&p, 1, REPLY_TIMEOUT_MS) <= 0) return lost();
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return lost();
            pending.append(buffer, static_cast<size_t>(n));
        }
    }

    bool lost() {
        std::fprintf(stderr, "stockgame: --speak: the speech service stopped answering; the "
                             "game goes on silent\n");
        ::close(fd);
        fd = -1;
        return false;
    }
};

Service service;
bool speaking = false;

} // namespace

void start() {
    speaking = service.open();
    if (speaking) kit::useAnnouncer(&service);
}

void sayWholeScreen() {
    if (speaking) service.sayAfresh(kit::screenLines());
}

void sayButton(const std::string& name) {
    if (speaking) service.sayAfresh({name.empty() ? "NO BUTTON TO CLICK" : name});
}

void stop() {
    if (!speaking) return;
    kit::useAnnouncer(nullptr);
    service.close();
    speaking = false;
}

} // namespace speech
