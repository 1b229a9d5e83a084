// The screens of the player's manual (docs/manual.md), played as a player meets them: a new
// TO EASY game on the first scenario, some days of trading, the dialogs and views, the bill,
// help and the ruin. Each screen is checked for what the manual says of it and left as a PNG
// in the test's folder, from where the manual's pictures are copied, with the lines the kit says
// of it; every text the kit keeps of it is held against its pixels.
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "gfx/frame.h"
#include "gfx/keys.h"
#include "gfx/pad.h"
#include "market/market.h"
#include "shell/shell.h"
#include "tests/game/heard_screen.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"
#include "tests/support/screen_words.h"
#include "trading/trading.h"

#include <fstream>

using headless::click;
using headless::extended;
using headless::key;
using headless::Step;

namespace {

class ManualScreens : public HeardGameTest {
  protected:
    // Runs `body` on `steps` and leaves its screen open when the script runs out; the shot is
    // taken with the screen faded in.
    template <class F> void shoot(const std::string& name, const std::vector<Step>& steps, F body) {
        headless::script(steps);
        lastScreen.lines.clear();
        runUntilScriptEnds(body);
        setPalette(palette, 0, 255);
        snapshot(name);
        holdWordsAgainstPixels(name);
    }
    // Never a word the picture does not show: each text kept is in the pixels at its place, in
    // its font and colours. The lines said are left beside the picture.
    void holdWordsAgainstPixels(const std::string& name) {
        EXPECT_EQ(keptTextsNotShown(), "") << name;
        std::ofstream said(workFolder + "/" + name + ".txt");
        // a screen that never waited with news (the ruin's end) as it is left
        for (const std::string& line :
             lastScreen.lines.empty() ? kit::screenLines() : lastScreen.lines)
            said << line << "\n";
    }
    // The picture as the ports show it, the pad's picker over it.
    void snapshotShown(const std::string& name) {
        std::vector<uint32_t> frame(SCREEN_W * SCREEN_H);
        kit::composeFrame(frame.data(), kit::PixelLayout::XRGB8888);
        std::vector<uint8_t> rgb;
        for (const uint32_t p : frame)
            rgb.insert(rgb.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                   static_cast<uint8_t>(p)});
        writeRgbPng(workFolder + "/" + name + ".png", rgb.data(), SCREEN_W, SCREEN_H);
    }
    void play(const std::vector<Step>& steps) {
        ProgramMode = MODE_CONTINUE;
        headless::script(steps);
        EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
        restartKit();
    }
    static std::vector<Step> days(int n) {
        std::vector<Step> steps;
        // O closes a dividend and the weekly bill when they come, and does nothing on the game
        // screen
        for (int i = 0; i < n; i++) steps.insert(steps.end(), {key("N"), key("O"), key("O")});
        return steps;
    }
};

} // namespace

TEST_F(ManualScreens, AGameAsThePlayerMeetsIt) {
    ProgramMode = MODE_MAIN_MENU;
    shoot("manual_menu", {}, mainMenu);
    restartKit();

    ProgramMode = MODE_NEW_GAME;
    shoot("manual_skill", {extended(SCAN_DOWN)}, runGameScreen);
    EXPECT_EQ(pixelAt(94, 86), 32); // the box stands on the second skill
    restartKit();
    ProgramMode = MODE_NEW_GAME;
    shoot("manual_scenario", {key(KEY_ENTER), key("V")}, runGameScreen);
    EXPECT_TRUE(showsText(" 5", 207, 142, 46, 25));
    restartKit();

    // the game itself: TO EASY, the first scenario, one year
    ProgramMode = MODE_NEW_GAME;
    headless::script({key(KEY_ENTER), key("O")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    restartKit();
    ASSERT_EQ(game.cash, 5000);
    play({key(" "), key("3"), key(KEY_ENTER), key("+"), key("+"), key("+"), key("B")});
    ASSERT_EQ(game.stock[3].sharesOwned, 30);
    play(days(12));
    ASSERT_EQ(game.dayNumber, 13);

    // the ticker strip on, and time for its text to come in from the right
    ProgramMode = MODE_CONTINUE;
    std::vector<Step> waiting = {key("I")};
    for (int i = 0; i < 160; i++) waiting.push_back(headless::move(150, 100));
    shoot("manual_game", waiting, runGameScreen);
    EXPECT_TRUE(showsText(game.stock[1].name, 14, 37, 45, 0));
    restartKit();
    play({key("I")}); // the strip off again for the other screens

    ProgramMode = MODE_CONTINUE;
    shoot("manual_trade", {click(50, 54), key("+"), key("+")}, runGameScreen);
    EXPECT_TRUE(showsText(numberText(game.stock[3].sharesOwned), 75, 61, 0, 28));
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_graph", {click(50, 54), key("G")}, runGameScreen);
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_newspaper", {key("J")}, runGameScreen);
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_changes", {key("K")}, runGameScreen);
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_portfolio", {key("T")}, runGameScreen);
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_loan", {key("L")}, runGameScreen);
    restartKit();
    // a loan typed with the pad: its first press on the open field brings up the picker
    ProgramMode = MODE_CONTINUE;
    {
        using kit::PadButton;
        auto tap = [](PadButton b) { return headless::padHold(b, 0.01); };
        headless::script({key("L"), key("B"), tap(PadButton::RIGHT), tap(PadButton::RIGHT),
                          tap(PadButton::SOUTH), tap(PadButton::LEFT), tap(PadButton::SOUTH),
                          tap(PadButton::SOUTH), tap(PadButton::SOUTH)});
        runUntilScriptEnds(runGameScreen);
        setPalette(palette, 0, 255);
        EXPECT_TRUE(kit::padPickerOpen());
        EXPECT_TRUE(showsText("1000", 168, 92, 45, 0));
        snapshotShown("manual_pad_typing");
        holdWordsAgainstPixels("manual_pad_typing");
    }
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_help", {key("H")}, runGameScreen);
    restartKit();
    ProgramMode = MODE_CONTINUE;
    shoot("manual_save", {key("G")}, runGameScreen);
    restartKit();

    // the next bill: the days up to the seventh of the week
    play(days(6 - game.weekDay));
    ProgramMode = MODE_CONTINUE;
    shoot("manual_bill", {key("N")}, runGameScreen);
    EXPECT_TRUE(showsText(" 10", 114, 84, 0, 15));
    restartKit();

    // the ruin runs to its end; the figure is put back on its ledge as the screen opens with it
    shoot("manual_ruin", {}, [] {
        ruinScreen();
        putSprite(MODE_COPY, 0, 165, 47, ruinSpriteA);
    });
    // the texts that tell each screen are said
    for (const auto& [screen, line] :
         std::vector<std::pair<std::string, std::string>>{{"manual_menu", "NEW GAME"},
                                                          {"manual_game", game.stock[1].name},
                                                          {"manual_loan", "PAY ALL BORROW"},
                                                          {"manual_ruin", "you lost all"}}) {
        std::ifstream said(workFolder + "/" + screen + ".txt");
        std::string all((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
        EXPECT_NE(all.find(line), std::string::npos) << screen << " does not say " << line;
    }
    EXPECT_TRUE(showsText("you lost all", 260, 104, 140, 209));
}
