// Writes the knowledge files for the pictures of the simulated game's default flow: "mps.txt"
// names every hidden-object and spot-the-difference picture by the hash of its region, and
// "questions.txt" holds the answer points: one record per word line of a list (keyed by the
// line's signature), per magnifying-glass spot and per difference, relative to the anchor.
// Hashes and signatures come from the reader itself, run on each picture as the browser shows
// it, so that the files hold exactly what the program computes.
//
// Usage: knowledge_gen <folder> [rounds] [seed]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "screen/screen_regions.h"
#include "screen/screen_state.h"
#include "sim/browser.h"
#include "sim/game.h"
#include "toolkit/message_wait.h"

namespace {

constexpr int kDefaultRounds = 20;
// The search walks six parts of the window, one per tick.
constexpr int kLocateTicks = 8;

struct Record {
    std::string question;
    std::string answer;
};

struct Knowledge {
    std::vector<std::string> nameLines;
    std::vector<Record> records;
    std::set<std::string> hashes;
};

// The name the knowledge files give the picture of a scene; the tests rely on it.
std::string PictureName(int state, std::uint32_t seed) {
    return (state == 11 ? "objects-" : "differences-") + std::to_string(seed);
}

std::string Answer(const sim::Box& box, win::POINT anchor) {
    const int x = (box.left + box.right) / 2 - anchor.x;
    const int y = (box.top + box.bottom) / 2 - anchor.y;
    ui::CString text;
    text.Format("(%d,%d)", x, y);
    return text;
}

sim::Game GameAt(std::uint32_t seed, int round, int scene) {
    sim::Game game = sim::Game::DefaultFlow(seed);
    for (int r = 0; r < round; ++r)
        game.GoTo(sim::kNextRound);
    game.GoTo(scene);
    return game;
}

bool Locate(GameScreen& screen, int state) {
    for (int tick = 0; tick < kLocateTicks; ++tick) {
        if (screen.LocateGame() && g_screenState == state) return true;
    }
    return false;
}

ui::CString HashOf(GameScreen& screen, Rect region) {
    const Rect r = FromAnchor(screen.Anchor(), region);
    return screen.HashRegion(r.left, r.top, r.right, r.bottom);
}

// The records of a hidden-object picture: the keys the reader makes of the list, top line
// first, pair with the words in the order the game lists them.
bool ReadObjects(GameScreen& screen, const sim::Game& game, const std::string& name,
                 Knowledge& out) {
    const Rect list = FromAnchor(screen.Anchor(), kObjectListArea);
    screen.FindTextLines(list.left, list.top, list.right, list.bottom);
    screen.UpdateTextSignatures();
    const size_t words = game.Words().size();
    if (g_textLineRects.size() != words || g_screenKeys.size() != words) {
        std::fprintf(stderr, "%s: %zu words, but %zu lines and %zu keys\n", name.c_str(), words,
                     g_textLineRects.size(), g_screenKeys.size());
        return false;
    }
    size_t line = 0;
    for (const sim::HiddenObject& object : game.Objects()) {
        const std::string key = object.word.empty() ? "mgnfyglss" : g_screenKeys[line++];
        out.records.push_back({name + ":" + key, Answer(object.box, game.Anchor())});
    }
    return true;
}

void ReadDifferences(const sim::Game& game, const std::string& name, Knowledge& out) {
    for (const sim::Difference& d : game.Differences()) {
        out.records.push_back({name + ":spotdiff", Answer(d.left, game.Anchor())});
    }
}

bool ReadPicture(std::uint32_t seed, int round, int scene, Knowledge& out) {
    sim::Browser browser(GameAt(seed, round, scene));
    PumpMessages();
    const sim::Game& game = browser.GetGame();
    const std::string name = PictureName(game.State(), game.Seed());
    GameScreen screen;
    if (!Locate(screen, game.State())) {
        std::fprintf(stderr, "%s: the reader does not find the game\n", name.c_str());
        return false;
    }
    const bool objects = game.State() == kHiddenObjects;
    const ui::CString hash = HashOf(screen, objects ? kObjectHashRegion : kDifferenceHashRegion);
    if (hash == "unknown" || !out.hashes.insert(hash).second) {
        std::fprintf(stderr, "%s: no hash of its own (%s)\n", name.c_str(), hash.c_str());
        return false;
    }
    out.nameLines.push_back(name + ":" + hash);
    if (objects) return ReadObjects(screen, game, name, out);
    ReadDifferences(game, name, out);
    return true;
}

// Written beside the target and renamed into place only when complete.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!(file << text) || !file.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

bool WriteKnowledge(const std::filesystem::path& folder, const Knowledge& knowledge) {
    std::string names;
    for (const std::string& line : knowledge.nameLines)
        names += line + "\n";
    std::string questions;
    for (const Record& r : knowledge.records)
        questions += r.question + "\n" + r.answer + "\n";
    return WriteFile(folder / "mps.txt", names) && WriteFile(folder / "questions.txt", questions);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s <folder> [rounds] [seed]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : kDefaultRounds;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
    if (rounds < 1) {
        std::fprintf(stderr, "rounds must be at least 1\n");
        return 2;
    }

    desktop::Reset();
    resources::Install();
    const std::vector<sim::Scene> round = sim::Game::DefaultRound(seed);
    Knowledge knowledge;
    for (int r = 0; r < rounds; ++r) {
        for (size_t scene = 0; scene < round.size(); ++scene) {
            const int state = round[scene].state;
            if (state != kHiddenObjects && state != kSpotTheDifference) continue;
            if (!ReadPicture(seed, r, static_cast<int>(scene), knowledge)) return 1;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !WriteKnowledge(folder, knowledge)) {
        std::fprintf(stderr, "cannot write the knowledge files into %s\n", folder.string().c_str());
        return 1;
    }
    std::printf("%zu pictures, %zu records\n", knowledge.nameLines.size(),
                knowledge.records.size());
    return 0;
}
