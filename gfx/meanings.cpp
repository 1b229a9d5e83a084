// What the open screens say their words mean: the areas that read together and their labels,
// the keys, the signs, and the buttons only a click works, which a player without a mouse
// steps through and clicks from a key of the port's own.
#include "gfx/meanings.h"
#include "gfx/backend.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {

std::vector<const ScreenMeanings*> shown; // the screen below first
uint64_t version = 0;

int levelOf(size_t entry) {
    int level = 0;
    for (size_t i = 0; i <= entry; i++) level += shown[i]->window ? 1 : 0;
    return level;
}

int topLevel() {
    return shown.empty() ? 0 : levelOf(shown.size() - 1);
}

// The entries of the window on top (the screen and its parts when no window is open).
template <class F> void forTop(F f) {
    const int top = topLevel();
    for (size_t i = 0; i < shown.size(); i++)
        if (levelOf(i) == top) f(*shown[i]);
}

std::vector<ClickButton> topButtons() {
    std::vector<ClickButton> out;
    forTop([&out](const ScreenMeanings& m) {
        out.insert(out.end(), m.buttons.begin(), m.buttons.end());
    });
    return out;
}

// The button pointed at last, by its place in topButtons(); -1 for none.
int pointed = -1;
uint64_t pointedVersion = 0; // the meanings it was pointed in

// The backend in charge with a click of the pointed button added to its buttons: read once,
// with the pointer put back on the button first, so that the screen reads the click there.
struct Clicking : Backend {
    Backend* inner = nullptr;
    int16_t click = 0;
    int x = 0, y = 0;

    double clock_s() override { return inner->clock_s(); }
    void waitForInput() override {
        if (!click) inner->waitForInput();
    }
    void sleepSeconds(double s) override { inner->sleepSeconds(s); }
    void waitRetrace() override { inner->waitRetrace(); }
    void countEmptyLoop(double n) override { inner->countEmptyLoop(n); }
    int16_t mouseButtons() override {
        const int16_t buttons = inner->mouseButtons();
        if (!click) return buttons;
        placePointer(x, y);
        const int16_t clicked = click;
        click = 0;
        return static_cast<int16_t>(buttons | clicked);
    }
    void dropPresses() override {
        inner->dropPresses();
        click = 0;
    }
    void pointerPlaced() override { inner->pointerPlaced(); }
    void beep() override { inner->beep(); }
    void message(const std::string& text) override { inner->message(text); }
    std::array<std::string, 3> builtWith() const override { return inner->builtWith(); }
};
Clicking clicking;

std::string wordsOfButton(const ClickButton& b) {
    std::string said = b.name;
    for (const ShownText& t : wordsInside(b.x1, b.y1, b.x2, b.y2)) {
        const std::string s = visibleText(t);
        const size_t first = s.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        said += ' ';
        said.append(s, first, s.find_last_not_of(' ') + 1 - first);
    }
    return said;
}

} // namespace

TextOwner ownerAt(int x, int y) {
    int group = 0;
    std::vector<int> firstGroup(shown.size());
    for (size_t i = 0; i < shown.size(); i++) {
        firstGroup[i] = group;
        group += static_cast<int>(shown[i]->areas.size());
    }
    // the window on top first; a screen's parts in the order they were shown
    const int top = topLevel();
    for (int level = top; level >= 0; level--)
        for (size_t i = 0; i < shown.size(); i++) {
            if (levelOf(i) != level) continue;
            const auto& areas = shown[i]->areas;
            for (size_t a = 0; a < areas.size(); a++) {
                const ReadAs& r = areas[a];
                if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2)
                    return {level, firstGroup[i] + static_cast<int>(a), &r};
            }
        }
    return {};
}

std::string withSignsSaid(const std::string& text) {
    std::vector<GlyphSaid> signs;
    forTop([&signs](const ScreenMeanings& m) {
        signs.insert(signs.end(), m.glyphs.begin(), m.glyphs.end());
    });
    if (signs.empty()) return text;
    std::string out;
    for (const char c : text) {
        const auto sign = std::find_if(signs.begin(), signs.end(),
                                       [c](const GlyphSaid& g) { return g.code == c; });
        if (sign == signs.end()) {
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
            continue;
        }
        if (!out.empty() && out.back() != ' ') out += ' ';
        out += sign->word;
        out += ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string keysLine() {
    std::string line;
    forTop([&line](const ScreenMeanings& m) {
        for (const KeySaid& k : m.keys) {
            line += line.empty() ? "KEYS: " : ", ";
            line += k.key;
            if (*k.does) line += std::string(" ") + k.does;
        }
    });
    return line;
}

uint64_t meaningsVersion() {
    return version;
}

std::string pointAtNextButton() {
    const std::vector<ClickButton> buttons = topButtons();
    if (buttons.empty()) {
        pointed = -1;
        return "";
    }
    pointed = pointedVersion == version && pointed >= 0
                  ? (pointed + 1) % static_cast<int>(buttons.size())
                  : 0;
    pointedVersion = version;
    const ClickButton& b = buttons[static_cast<size_t>(pointed)];
    placePointer((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    backend().pointerPlaced();
    return wordsOfButton(b);
}

void meaningsPowerOn() {
    shown.clear();
    pointed = -1;
    clicking.click = 0;
    if (&backend() == &clicking) useBackend(clicking.inner);
    version++;
}

bool clickPointedButton() {
    const std::vector<ClickButton> buttons = topButtons();
    if (pointed < 0 || pointedVersion != version || pointed >= static_cast<int>(buttons.size()))
        return false;
    const ClickButton& b = buttons[static_cast<size_t>(pointed)];
    if (&backend() != &clicking) {
        clicking.inner = &backend();
        useBackend(&clicking);
    }
    clicking.click = b.button;
    clicking.x = (b.x1 + b.x2) / 2;
    clicking.y = (b.y1 + b.y2) / 2;
    return true;
}

} // namespace kit

void meaningsShown(const ScreenMeanings& meanings) {
    kit::shown.push_back(&meanings);
    kit::version++;
}

void meaningsDone(const ScreenMeanings& meanings) {
    // the last one shown of these meanings, wherever it stands
    const auto it = std::find(kit::shown.rbegin(), kit::shown.rend(), &meanings);
    if (it != kit::shown.rend()) kit::shown.erase(std::next(it).base());
    kit::version++;
}

MeaningsShown::MeaningsShown(const ScreenMeanings& meanings) : shown(&meanings) {
    meaningsShown(meanings);
}

MeaningsShown::~MeaningsShown() {
    meaningsDone(*shown);
}
