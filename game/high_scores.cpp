// The ten-place high-score table: a finished (or abandoned) game is scored as cash minus loan,
// a score above the tenth place asks for a name, and the table is shown until a key or a
// mouse button. "Hiscore.dat" holds ten entries of a 15-character name and a double.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "trading/trading.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace {

const char* const SCORE_FILE = "Hiscore.dat";
constexpr size_t NAME_BYTES = 15;
constexpr size_t ENTRY_BYTES = 23; // the name, then the score as a little-endian double
constexpr size_t FILE_BYTES = ENTRY_BYTES * HISCORE_PLACES;

const char* const SCORE_PICTURE = "pcx\\score.pcx";
constexpr int BACKGROUND = 0;
constexpr int BEATEN_X = 58, BEATEN_Y = 60, BEATEN_COLOUR = 14;
constexpr int NAME_X = 89, NAME_Y = 70;
constexpr int LETTER_COLOUR = 4;
constexpr int RETYPED_COLOUR = 47, RETYPED_BACKGROUND = 27; // the name after a Backspace
constexpr int LETTER_W = 5;
constexpr int NAME_FULL_X = NAME_X + 8 * LETTER_W; // eight letters are on the row
constexpr int TABLE_X1 = 57, TABLE_Y1 = 57, TABLE_X2 = 262, TABLE_Y2 = 142;
constexpr int ROW_Y = 53, ROW_STEP = 9;
constexpr int ROW_NAME_X = 64, ROW_NAME_COLOUR = 2;
constexpr int ROW_SCORE_X = 169, ROW_SCORE_COLOUR = 14;

// A missing or short file gives a fresh table: ten empty names, all at 0.
void readScoreFile() {
    uint8_t bytes[FILE_BYTES];
    size_t got = 0;
    if (std::FILE* f = std::fopen(ownFilePath(SCORE_FILE).c_str(), "rb")) {
        got = std::fread(bytes, 1, FILE_BYTES, f);
        std::fclose(f);
    }
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        hiscoreName[i].clear();
        hiscoreScore[i] = 0;
    }
    if (got != FILE_BYTES) return;
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        const uint8_t* entry = bytes + ENTRY_BYTES * (i - 1);
        hiscoreName[i].assign(reinterpret_cast<const char*>(entry), NAME_BYTES);
        uint64_t bits = 0;
        for (size_t b = 0; b < 8; b++) bits |= uint64_t{entry[NAME_BYTES + b]} << (8 * b);
        hiscoreScore[i] = std::bit_cast<double>(bits);
    }
}

// The table goes into a new file beside the old one, which it then replaces in one step, so
// a failed write never leaves a damaged or missing table behind.
void writeScoreFile() {
    uint8_t bytes[FILE_BYTES];
    std::memset(bytes, ' ', sizeof bytes);
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        uint8_t* entry = bytes + ENTRY_BYTES * (i - 1);
        std::memcpy(entry, hiscoreName[i].data(), std::min(hiscoreName[i].size(), NAME_BYTES));
        const auto bits = std::bit_cast<uint64_t>(hiscoreScore[i]);
        for (size_t b = 0; b < 8; b++)
            entry[NAME_BYTES + b] = static_cast<uint8_t>(bits >> (8 * b));
    }
    replaceFile(ownFilePath(SCORE_FILE), std::vector<uint8_t>(bytes, bytes + FILE_BYTES));
}

// The first place whose score is below the whole part of the new one; a tie stays above.
// 0 when there is none.
size_t placeFor(double wholeScore) {
    for (size_t p = 1; p <= HISCORE_PLACES; p++)
        if (hiscoreScore[p] < wholeScore) return p;
    return 0;
}

bool isLetter(const std::string& key) {
    if (key.size() != 1) return false;
    const char c = key[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name row under the message: letters only, at most eight (a ninth starts the name
// over), Backspace, and Enter only once there is a name. Other keys do nothing.
std::string typedName() {
    std::string name;
    int nextX = NAME_X;
    for (;;) {
        const std::string key = waitForKey();
        if (key == KEY_BACKSPACE) {
            if (name.empty()) continue;
            name.pop_back();
            drawText(MODE_COPY, BACKGROUND, BACKGROUND, std::string(10, ' '), NAME_X, NAME_Y);
            drawText(MODE_COPY, RETYPED_COLOUR, RETYPED_BACKGROUND, name, NAME_X, NAME_Y);
            nextX -= LETTER_W;
        } else if (key == KEY_ENTER) {
            if (!name.empty()) return name;
        } else if (isLetter(key)) {
            name += key;
            if (nextX == NAME_FULL_X) {
                name.clear();
                nextX = NAME_X;
                drawText(MODE_COPY, BACKGROUND, BACKGROUND, std::string(8, ' '), NAME_X, NAME_Y);
            } else {
                drawText(MODE_COPY, LETTER_COLOUR, BACKGROUND, key, nextX, NAME_Y);
                nextX += LETTER_W;
            }
        }
    }
}

std::string enterName() {
    textWanted("ABCDEFGHIJKLMNOPQRSTUVWXYZ", NAME_Y);
    std::string name = typedName();
    textDone();
    return name;
}

// Places before p stay, p takes the new entry, the rest move down one and the tenth drops.
void insertAt(size_t p, const std::string& name, double wholeScore) {
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        if (i < p) {
            newHiscoreName[i] = hiscoreName[i];
            newHiscoreScore[i] = hiscoreScore[i];
        } else if (i == p) {
            newHiscoreName[i] = name;
            newHiscoreScore[i] = wholeScore;
        } else {
            newHiscoreName[i] = hiscoreName[i - 1];
            newHiscoreScore[i] = hiscoreScore[i - 1];
        }
    }
    hiscoreName = newHiscoreName;
    hiscoreScore = newHiscoreScore;
}

} // namespace

void showHighScores() {
    refreshOwnFiles();
    readScoreFile();
    showPictureOrDie(MODE_COPY, 0, 0, SCORE_PICTURE);
    fadeIn();

    // Shares and savings do not count. A score above the tenth place whose whole part is
    // not would find no place in the table: it is not asked for a name. A game is scored
    // once: the menu's quit after M or the last day only shows the table.
    const double score = game.cash - game.loan;
    const double wholeScore = INT(score);
    const bool qualifies = !gameScored && score > hiscoreScore[HISCORE_PLACES];
    const size_t place = qualifies ? placeFor(wholeScore) : 0;
    gameScored = true;
    if (place != 0) {
        drawText(MODE_COPY, BEATEN_COLOUR, BACKGROUND, "You've beaten a HI SCORE; Enter your name",
                 BEATEN_X, BEATEN_Y);
        const std::string name = enterName();
        // Another copy of the game may have added a score while the name was typed: the new
        // one goes into the table as it is kept now, and none comes between the two steps.
        const OwnFilesTurn turn;
        if (refreshOwnFiles()) readScoreFile();
        if (score > hiscoreScore[HISCORE_PLACES]) {
            if (const size_t at = placeFor(wholeScore)) {
                insertAt(at, name, wholeScore);
                writeScoreFile();
            }
        }
    }

    fillRect(MODE_COPY, BACKGROUND, TABLE_X1, TABLE_Y1, TABLE_X2, TABLE_Y2);
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        const int y = ROW_Y + ROW_STEP * static_cast<int>(i - 1);
        drawText(MODE_COPY, ROW_NAME_COLOUR, BACKGROUND, hiscoreName[i], ROW_NAME_X, y);
        drawText(MODE_COPY, ROW_SCORE_COLOUR, BACKGROUND, numberText(hiscoreScore[i]), ROW_SCORE_X,
                 y);
    }
    busyDelay(6);
    waitForKeyOrButton();
    busyDelay(10);
    fadeOut();
}
