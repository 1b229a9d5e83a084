// A game played on the headless kit with a listener where a port's speech would be: the whole
// screen as the game last went to wait with something new on it, as it is said, with the
// meanings of the screens open then.
#pragma once

#include "core/random.h"
#include "game/game.h"
#include "gfx/words.h"
#include "tests/support/fixture.h"

#include <string>
#include <vector>

struct LastScreen : kit::Announcer {
    std::vector<std::string> lines;
    void announce(const std::vector<std::string>&) override { lines = kit::screenLines(); }
};

// The slots probed and the generator seeded as the manual's game starts.
class HeardGameTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
        seedGenerator(1990);
        kit::useAnnouncer(&lastScreen);
    }
    void TearDown() override {
        kit::useAnnouncer(nullptr);
        HeadlessTest::TearDown();
    }
    LastScreen lastScreen;
};
