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
static_assert(ENTRY_BYTES * HISCORE_PLACES == SCORE_FILE_SIZE);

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
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(ownFilePath(SCORE_FILE).c_str(), "rb")) {
        bytes.resize(SCORE_FILE_SIZE);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    ScoreTable table{};
    decodeScoreFile(bytes, table);
    hiscoreName = table.name;
    hiscoreScore = table.score;
}

// The table goes into a new file beside the old one, which it then replaces in one step, so
// a failed write never leaves a damaged or missing table behind.
void writeScoreFile() {
    replaceFile(ownFilePath(SCORE_FILE), encodeScoreFile({hiscoreName, hiscoreScore}));
}

// The first place whose score is below the whole part of the new one; a tie stays above.
// 0 when there is none.
size_t placeFor(const ScoreTable& table, double wholeScore) {
    for (size_t p = 1; p <= HISCORE_PLACES; p++)
        if (table.score[p] < wholeScore) return p;
    return 0;
}

// Places before p stay, p takes the new entry, the rest move down one and the tenth drops.
void insertAt(ScoreTable& table, size_t p, const std::string& name, double wholeScore) {
    for (size_t i = HISCORE_PLACES; i > p; i--) {
        table.name[i] = table.name[i - 1];
        table.score[i] = table.score[i - 1];
    }
    table.name[p] = name;
    table.score[p] = wholeScore;
}

// Two entries are one when the file holds the same bytes for them: the name as its 15
// characters, blanks included, and the score.
bool sameEntry(const ScoreTable& a, size_t i, const ScoreTable& b, size_t j) {
    auto stored = [](const std::string& name) {
        std::string s = name.substr(0, NAME_BYTES);
        s.resize(NAME_BYTES, ' ');
        return s;
    };
    return stored(a.name[i]) == stored(b.name[j]) &&
           std::bit_cast<uint64_t>(a.score[i]) == std::bit_cast<uint64_t>(b.score[j]);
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

} // namespace

bool decodeScoreFile(const std::vector<uint8_t>& bytes, ScoreTable& table) {
    if (bytes.size() < SCORE_FILE_SIZE) return false;
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        const uint8_t* entry = bytes.data() + ENTRY_BYTES * (i - 1);
        table.name[i].assign(reinterpret_cast<const char*>(entry), NAME_BYTES);
        uint64_t bits = 0;
        for (size_t b = 0; b < 8; b++) bits |= uint64_t{entry[NAME_BYTES + b]} << (8 * b);
        table.score[i] = std::bit_cast<double>(bits);
    }
    return true;
}

std::vector<uint8_t> encodeScoreFile(const ScoreTable& table) {
    std::vector<uint8_t> bytes(SCORE_FILE_SIZE, ' ');
    for (size_t i = 1; i <= HISCORE_PLACES; i++) {
        uint8_t* entry = bytes.data() + ENTRY_BYTES * (i - 1);
        std::memcpy(entry, table.name[i].data(), std::min(table.name[i].size(), NAME_BYTES));
        const auto bits = std::bit_cast<uint64_t>(table.score[i]);
        for (size_t b = 0; b < 8; b++)
            entry[NAME_BYTES + b] = static_cast<uint8_t>(bits >> (8 * b));
    }
    return bytes;
}

ScoreTable mergeScoreTables(const ScoreTable& kept, const ScoreTable& other) {
    ScoreTable merged = kept;
    for (size_t j = 1; j <= HISCORE_PLACES; j++) {
        bool there = false;
        for (size_t i = 1; i <= HISCORE_PLACES && !there; i++)
            there = sameEntry(merged, i, other, j);
        if (there) continue;
        if (const size_t p = placeFor(merged, other.score[j]))
            insertAt(merged, p, other.name[j], other.score[j]);
    }
    return merged;
}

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
    const size_t place = qualifies ? placeFor({hiscoreName, hiscoreScore}, wholeScore) : 0;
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
            ScoreTable table{hiscoreName, hiscoreScore};
            if (const size_t at = placeFor(table, wholeScore)) {
                insertAt(table, at, name, wholeScore);
                newHiscoreName = table.name;
                newHiscoreScore = table.score;
                hiscoreName = newHiscoreName;
                hiscoreScore = newHiscoreScore;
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
