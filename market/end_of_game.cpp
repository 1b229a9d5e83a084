// The end of the period: a closing word on the skill just played, then a wait for the player.
// The high-score table follows in the day advance.
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "market/market.h"

#include <string>
#include <vector>

namespace {
const std::string PICTURE = "pcx/zfin.pcx";
constexpr int TEXT_X = 30, COMMENT_Y = 30, LINE_STEP = 7, TEXT_FG = 0, TEXT_BG = 21;
constexpr int CLOSING_Y = 86, ADDRESS_Y = 107;

// The skill is known by the single the skill choice stored.
constexpr float TO_EASY = 2.1f, SEEMS_NORMAL = 1.8f, IM_A_PRO = 0.9f;

const std::vector<std::string> TO_EASY_COMMENT = {
    "   You have got across the TO EASY skill. Now you",
    "should try SEEMS NORMAL. This one could give you",
    "some work. I hope you will get to the I'M A PRO",
    "skill with out to mutch trouble.",
};
const std::vector<std::string> SEEMS_NORMAL_COMMENT = {
    "   Excellent !! You seem to know a lot about stock",
    "exchange. If you think your good enought, then try",
    "the I'M A PRO skill. This one will give you action",
    "and some thinking.",
};
const std::vector<std::string> IM_A_PRO_COMMENT = {
    "   Very Good !! You have beaten the hardest skill",
    "in this game but don't think you are out of action",
    "since Quorvane Soft. will maybe create RUVADEDU DAD",
    "EXPERTS. If you are interested then inform us. This",
    "expert copy would represent the real stock exchange",
    "life. So tell us to start it !!",
};
const std::vector<std::string> CLOSING = {
    "   If you like this game and have ideas, sugestions",
    "or bugs reports then write at this address.",
};
// The maker's name, then where ideas and bug reports reach us now.
const std::vector<std::string> ADDRESS = {
    "                 QUORVANE SOFTWARE.",
    "                 Today: the stockgame project,",
    "                 an issue in its tracker.",
    "",
};

void drawLines(const std::vector<std::string>& lines, int y, int step) {
    for (const std::string& line : lines) {
        drawText(MODE_COPY, TEXT_FG, TEXT_BG, line, TEXT_X, y);
        y += step;
    }
}

const std::vector<std::string>* commentForSkill(float skillBias) {
    if (skillBias == TO_EASY) return &TO_EASY_COMMENT;
    if (skillBias == SEEMS_NORMAL) return &SEEMS_NORMAL_COMMENT;
    if (skillBias == IM_A_PRO) return &IM_A_PRO_COMMENT;
    return nullptr;
}

} // namespace

void endOfGameScreen() {
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    fadeIn();
    // For a skill the game does not know, the picture stands alone.
    if (const auto* comment = commentForSkill(game.skillBias)) {
        drawLines(*comment, COMMENT_Y, LINE_STEP);
        drawLines(CLOSING, CLOSING_Y, LINE_STEP);
        drawLines(ADDRESS, ADDRESS_Y, LINE_STEP);
    }
    busyDelay(6);
    waitForKeyOrButton();
    busyDelay(10);
    fadeOut();
}
