// A new player playing the real game from an empty data directory by taps
// only: it sees the shown tappable elements (the --list-taps list) and the
// texts on screen, and taps through the same pointer events a click makes.
// Sessions of 20 simulated minutes end with the normal quit (save and exit);
// the next starts after two hours away on the game's wall clock.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/DesktopServices.h"
#include "core/boot/GameScenes.h"
#include "core/boot/GameServices.h"
#include "engine/AppRunner.h"
#include "engine/Engine.h"
#include "engine/StaticReset.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/input/TapTargets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace {

using namespace vellora::engine;
using Target = TapTargets::Target;

// A power of two, so a float holds it exactly and adding up frames brings no rounding drift; a
// session of 1200 seconds is 76800 frames.
constexpr float kDt = 1.0f / 64.0f;
constexpr double kSessionSeconds = 20 * 60;
constexpr double kAwaySeconds = 2 * 60 * 60;
// In seconds of play: at 64 frames a second, one look in 16 frames.
constexpr double kLookEvery = 0.25;

// What the player reaches, in order, with the most simulated play it may take.
struct Milestone {
    // Also the key that Reach compares and the first column of the table, so a new wording has to
    // change in the Reach calls and the golden file as well.
    const char* name;
    // Checked by main after the run, and only against milestones that were reached; the others
    // show up in the table as "not reached".
    double boundSeconds;
    // In seconds of play; below 0 means not reached yet.
    double reachedAt = -1;
};

// Judges by the centre alone, because that is the point TapOn touches.
bool OnScreen(const Target& t) {
    const Vec2 c = t.bounds.centre();
    return c.x >= 0 && c.y >= 0 && c.x < 1080 && c.y < 1920;
}
// For a path without '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string_view Leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The text of a shown label, empty when it is not on screen.
std::string TextAt(const std::string& path) {
    // A missing object, a hidden one and one without a Text component all read as empty, so the
    // title bar can be asked for before it exists.
    GameObject* go = TapTargets::Find(path);
    if (!go || !go->activeInHierarchy()) return {};
    auto* text = go->GetComponent<Text>();
    return text ? text->text : std::string();
}
// A title-bar figure as a number ("1.5K" is 1500); nullopt when unreadable.
std::optional<double> Figure(const std::string& text) {
    // Digits and points are gathered and other characters left out, so "1,250" reads as 1250.
    std::string digits;
    double scale = 1;
    for (char c : text) {
        // Setting this bit turns an ASCII capital into its small letter, so "K" and "k" scale
        // alike.
        const char lower = static_cast<char>(c | 0x20);
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
        else if (lower == 'k') scale = 1e3;
        else if (lower == 'm') scale = 1e6;
        else if (lower == 'b') scale = 1e9;
        else if (lower == 't') scale = 1e12;
        else if (lower >= 'a' && lower <= 'z' && !digits.empty()) scale = 1e15; // the letter pairs beyond
    }
    // Without digits there is no figure, whatever letters were met: "MAX" sets a scale on its way
    // through and still ends here.
    if (digits.empty()) return std::nullopt;
    try {
        // The digits may still not form a number: a lone "." passes the check above and makes
        // std::stod throw.
        return std::stod(digits) * scale;
    } catch (...) {
        return std::nullopt;
    }
}

// The price shown on a button (its cost or price label), if any.
std::optional<double> PriceOf(const std::string& path) {
    GameObject* go = TapTargets::Find(path);
    if (!go) return std::nullopt;
    // A label that does not read as a number is passed over and the search goes on, so the first
    // readable cost or price wins.
    for (Text* t : go->GetComponentsInChildren<Text>())
        if (Contains(t->gameObject()->name(), "Cost") || Contains(t->gameObject()->name(), "Price"))
            if (auto figure = Figure(t->text)) return figure;
    return std::nullopt;
}
// Every shown text under an element, joined: what a player reads in a window.
std::string TextOf(const std::string& path) {
    GameObject* go = TapTargets::Find(path);
    std::string all;
    if (go)
        for (Text* t : go->GetComponentsInChildren<Text>()) all += t->text + " ";
    return all;
}
bool Shown(const std::string& path) {
    GameObject* go = TapTargets::Find(path);
    return go && go->activeInHierarchy();
}

// Lives through the whole run while the game is shut down and started again around it. BeforeFrame
// drives it: it either carries on a tap or, when one is due, takes a look at the screen, which
// notes progress, judges the tap before and chooses the next.
class Player {
public:
    std::vector<Milestone> milestones{
        {"first coins", 10 * 60},
        {"first quest claimed", 20 * 60},
        {"first station window opened by a tap", 30 * 60},
        {"first level bought", 40 * 60},
        {"first manager", 2 * 3600},
        {"factory unlocked", 4 * 3600},
        {"first star", 4 * 3600},
        {"first star-up", 4 * 3600},
        {"shop opened and free box claimed", 6 * 3600},
        {"first champion card", 8 * 3600},
        {"first battle won", 8 * 3600},
        {"world 2 reached", 10 * 3600},
        {"first monument stage", 14 * 3600},
        {"world 3 reached", 20 * 3600},
    };
    // Main installs this same clock for the game, so advancing it here moves the game's wall time.
    // The fixed start date keeps runs comparable.
    std::shared_ptr<FakeWallClock> clock =
        std::make_shared<FakeWallClock>(DateTime::FromCivil(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc), 0);
    // Time away is not part of it; milestones, bounds and cooldowns are measured on this count.
    double played = 0; // simulated play over all sessions
    int session = 0;
    // When a session after the first ends with this still false, main stops the run as stuck.
    bool changedThisSession = false;
    // The tap list as of the latest look, kept as text because main prints it after the game has
    // ended.
    std::string lastList;
    std::map<std::string, int> tapsByPath;

    // Clears what belongs to one run of the game; a tap left pending must not reach into the next
    // one. The elements seen, the cooldowns and the first coins figure stay, as they describe the
    // player's whole history.
    void StartSession() {
        ++session;
        changedThisSession = false;
        sessionTime_ = 0;
        nextLook_ = 0;
        lastBar_.clear();
        barAtStart_.clear();
        pending_.reset();
    }

    void BeforeFrame(Engine& engine, float dt) {
        // The wall clock moves in step with the game's frames, so time-based rewards see the time
        // that was played.
        clock->AdvanceSeconds(dt);
        played += dt;
        sessionTime_ += dt;
        if (pending_) {
            pending_->BeforeFrame(engine, dt);
            // A tap gets two frames and is then dropped. No look happens in those frames, so the
            // result is read, and another tap chosen, only after this one has had both.
            if (++pendingFrames_ >= 2) pending_.reset();
            return;
        }
        if (sessionTime_ < nextLook_) return;
        nextLook_ = sessionTime_ + kLookEvery;
        Look();
    }

    void Reach(std::string_view name) {
        // Only the first call for a name sets the time, so the callers may report a milestone
        // again at each look. A name that is not in the list does nothing.
        for (auto& m : milestones)
            if (m.name == name && m.reachedAt < 0) {
                m.reachedAt = played;
                std::printf("  %8.1f min  %s\n", played / 60, m.name);
                // Flushed so that the progress of a long run shows at once even when the output
                // goes to a file or a pipe.
                std::fflush(stdout);
            }
    }

private:
    double sessionTime_ = 0, nextLook_ = 0;
    std::unique_ptr<ScriptedTaps> pending_;
    int pendingFrames_ = 0;
    // Paths of the elements listed at some look, over all sessions: an element counts as new once
    // in the whole run, not once per session.
    std::set<std::string> seen_;
    std::string lastBar_;
    std::string barAtStart_;
    // The figure that "first coins" is measured from; empty until a readable one has been seen.
    std::string firstCoins_;
    // What a tap was meant for, checked at the next look.
    std::string lastTap_;
    std::string barAtTap_;
    double coinsAtTap_ = -1;
    // For each key, the value of `played` from which it may be tapped again.
    std::map<std::string, double> cooldown_;

    // The separators keep neighbouring figures apart. With no title bar on screen this reads "||",
    // not an empty text, so an empty barAtStart_ can only mean that no bar has been taken yet.
    static std::string Bar() {
        return TextAt("HUD/TitleBar/Content/Coins/Text") + "|" + TextAt("HUD/TitleBar/Content/Stars/Text") + "|" +
               TextAt("HUD/TitleBar/Content/Gems/Text");
    }
    // Without a readable figure this is -1, which lies below any price Figure can read, so nothing
    // looks affordable then.
    static double Coins() { return Figure(TextAt("HUD/TitleBar/Content/Coins/Text")).value_or(-1); }

    // Only prepares the tap: BeforeFrame plays it from the next frame on. The coins are noted now,
    // before the tap can spend any, for Judge to compare with.
    void TapOn(const Target& t) {
        std::vector<ScriptedTap> one(1);
        one[0].time = Time::time();
        one[0].pixel = t.bounds.centre();
        pending_ = std::make_unique<ScriptedTaps>(std::move(one));
        pendingFrames_ = 0;
        lastTap_ = t.path;
        barAtTap_ = Bar();
        coinsAtTap_ = Coins();
        // The test for exactly 200 prints the note once per path, however often it is tapped after
        // that.
        if (++tapsByPath[t.path] == 200 && std::getenv("VELLORA_PLAYER_DEBUG"))
            std::printf("200th tap on %s: '%s' coins %g\n", t.path.c_str(), TextOf(t.path).c_str(), Coins());
    }

    // A true answer starts the next wait, so it has to be the last condition before the tap; asked
    // earlier, it would use up the turn of an element that is then not tapped. A key granted at
    // 100 s with a wait of 60 is refused until 160 s.
    bool Ready(const std::string& key, double every) {
        auto it = cooldown_.find(key);
        if (it != cooldown_.end() && played < it->second) return false;
        cooldown_[key] = played + every;
        return true;
    }

    // What the last tap did, read from the screen.
    void Judge(const std::vector<Target>& shown) {
        // The tap is forgotten as soon as it is taken up, so its effect is judged at one look
        // only. Look passes the full list, so elements under another window count here too.
        if (lastTap_.empty()) return;
        const std::string tap = lastTap_;
        lastTap_.clear();
        auto any = [&](std::string_view part) {
            return std::any_of(shown.begin(), shown.end(), [&](const Target& t) { return Contains(t.path, part); });
        };
        // Both readings must be good and the coins lower than at the tap: 500 then and 380 now
        // counts as paid. It is a net fall, so coins earned meanwhile work against it.
        const bool paid = coinsAtTap_ >= 0 && Coins() >= 0 && Coins() < coinsAtTap_;
        if (Contains(tap, "IslandHUD/QuestBar/Content/Quests/") && any("BoxWindowPrefab")) Reach("first quest claimed");
        if ((Contains(tap, "LevelButton") || Contains(tap, "ActionButton")) && any("/UpgradeButton"))
            Reach("first station window opened by a tap");
        if (Contains(tap, "/UpgradeButton") && paid) {
            Reach("first level bought");
            // windowTitle_ still holds the texts of the window the tapped button belonged to,
            // because Choose sets it before it taps and has not run again yet.
            if (Contains(windowTitle_, "FACTORY") || Contains(tap, "Factory")) Reach("factory unlocked");
        }
        if (Contains(tap, "/AutomateButton") && paid) Reach("first manager");
        if (Contains(tap, "FreeBox/OpenButton") && any("BoxWindowPrefab")) Reach("shop opened and free box claimed");
        if (Contains(tap, "Monument") && paid) Reach("first monument stage");
    }
    // All the texts of the station window last looked at, not just its heading.
    std::string windowTitle_;

    void Look() {
        // The steps below have a fixed order: Judge needs the last tap, and Choose replaces it
        // with the next one. The full list serves the milestones and the judging, while only what
        // a finger could really reach is offered to Choose.
        const std::vector<Target> all = TapTargets::List();
        std::vector<Target> shown;
        for (const Target& t : all) {
            if (t.interactable && !t.covered && OnScreen(t)) shown.push_back(t);
        }
        lastList = TapTargets::ListText();
        // Progress: an element never shown before, or a title bar unlike the session's first.
        for (const Target& t : all)
            if (seen_.insert(t.path).second && session > 1) changedThisSession = true;
        const std::string bar = Bar();
        // The first look past 30 s sets the bar to compare with, so changes early in the session
        // do not pass for progress.
        if (barAtStart_.empty() && sessionTime_ > 30) barAtStart_ = bar;
        if (!barAtStart_.empty() && bar != barAtStart_) changedThisSession = true;
        lastBar_ = bar;
        ReadMilestones(all);
        Judge(all);
        Choose(shown);
    }

    void ReadMilestones(const std::vector<Target>& all) {
        const std::string coins = TextAt("HUD/TitleBar/Content/Coins/Text");
        // While the greeting is up, the coins figure is not taken as the starting one.
        const bool greeted = std::any_of(all.begin(), all.end(), [](const Target& t) {
            return Contains(t.path, "WelcomeBackWindowPrefab(Clone)/");
        });
        // The first readable figure is the baseline, and only a higher one later counts: after
        // "100", "120" reaches the milestone and "80" does not.
        if (firstCoins_.empty()) firstCoins_ = Figure(coins) && !greeted ? coins : std::string();
        else if (!coins.empty() && coins != firstCoins_ && Coins() > Figure(firstCoins_).value_or(0))
            Reach("first coins");
        if (Figure(TextAt("HUD/TitleBar/Content/Stars/Text")).value_or(0) >= 1) Reach("first star");
        for (const Target& t : all) {
            if (Contains(t.path, "StarUpWindowPrefab(Clone)/TapArea")) Reach("first star-up");
            if (Contains(t.path, "ChampionCard")) Reach("first champion card");
        }
    }

    // The first match in list order wins. The pointer leads into the caller's vector and is good
    // only as long as that vector is unchanged.
    const Target* Find(const std::vector<Target>& shown, std::string_view part) {
        for (const Target& t : shown)
            if (Contains(t.path, part)) return &t;
        return nullptr;
    }
    // For buttons known by their last part whatever window they are in; a child below such a
    // button does not match.
    const Target* EndsWith(const std::vector<Target>& shown, std::string_view end) {
        for (const Target& t : shown)
            if (t.path.ends_with(end)) return &t;
        return nullptr;
    }

    // The policy, in the order a player looks.
    void Choose(const std::vector<Target>& shown) {
        // The guide's dialog covers the screen: read it on.
        if (auto* t = Find(shown, "HUD/TutorialDialog/MainClick")) return TapOn(*t);
        // Boxes and the star-up are tapped through.
        if (auto* t = Find(shown, "BoxWindowPrefab(Clone)/BackgroundButton")) return TapOn(*t);
        if (auto* t = Find(shown, "StarUpWindowPrefab(Clone)/TapArea")) return TapOn(*t);
        // The greeting: collect, else close.
        if (auto* t = Find(shown, "WelcomeBackWindowPrefab(Clone)/EarningsRow/SimplePanel/Button")) return TapOn(*t);
        if (auto* t = Find(shown, "WelcomeBackWindowPrefab(Clone)/FullScreenPanel/Frame/CloseButton")) return TapOn(*t);
        if (auto* t = Find(shown, "WelcomeBackWindowPrefab(Clone)/FirstWelcomePanel")) return TapOn(*t);
        // A station window: the cheapest affordable level, manager or stage, else close it.
        if (const Target* up = EndsWith(shown, "/UpgradeButton")) {
            // Cuts the path after "(Clone)", which has 7 characters:
            // "Root/Window(Clone)/Panel/UpgradeButton" gives "Root/Window(Clone)". The searches
            // below then stay within this one window.
            const std::string window = up->path.substr(0, up->path.find("(Clone)/") + 7);
            windowTitle_ = TextOf(window);
            const Target* cheapest = nullptr;
            // Starting from the coins held leaves out whatever cannot be paid, and each find
            // lowers the mark: with 500 coins and prices 600, 300 and 200, the last is chosen. Of
            // equal prices the later one wins.
            double best = Coins();
            for (const Target& t : shown)
                if (t.path.starts_with(window) &&
                    (Contains(Leaf(t.path), "Button") || Leaf(t.path).starts_with("Panel")))
                    if (const auto price = PriceOf(t.path); price && *price <= best) cheapest = &t, best = *price;
            if (cheapest) return TapOn(*cheapest);
            // Nothing here can be paid, so the window is closed; left open, it would be met again
            // at each look and hold the player up.
            for (const Target& t : shown)
                if (t.path.starts_with(window) && t.path.ends_with("CloseButton")) return TapOn(t);
        }
        // A battle: enter, place champions, fight, take the result and its reward.
        if (auto* t = Find(shown, "BattleStartWindowPrefab(Clone)/Panel/EnterButton")) return TapOn(*t);
        if (auto* t = Find(shown, "BattleWindowPrefab(Clone)/LowerPanel/CardsScrollView/ChampionCardGrid/BattleCard_"))
            if (Ready(t->path, 5)) return TapOn(*t);
        // Reached when no card is shown or the one found is still waiting out its 5 seconds, so
        // placing champions and starting the fight take turns.
        if (auto* t = Find(shown, "BattleWindowPrefab(Clone)/LowerPanel/BattleButton"))
            if (Ready(t->path, 3)) return TapOn(*t);
        if (auto* t = Find(shown, "WonPanel/WonButton")) {
            // The button itself is the proof of a win, so the milestone is noted on sight, before
            // the tap.
            Reach("first battle won");
            return TapOn(*t);
        }
        if (auto* t = EndsWith(shown, "/LostButton")) return TapOn(*t);
        if (auto* t = Find(shown, "GrantAnimationWindowPrefab(Clone)/Panel/ClaimButton")) return TapOn(*t);
        // The battle map: the next island, the one with its active title banner.
        for (const Target& t : shown)
            if (Contains(t.path, "BattleMap/Content/IslandsPanel/BattleMapIsland_") &&
                Leaf(t.path).starts_with("BattleMapIsland_") && Shown(t.path + "/TitleBannerActivatedPanel") &&
                Ready(t.path, 20))
                return TapOn(t);
        // Other windows: what they offer, else close.
        if (auto* t = Find(shown, "FreeBox/OpenButton")) return TapOn(*t);
        // Has to come after the windows with steps of their own: placed earlier, it would close
        // the shop before its free box was opened.
        for (const Target& t : shown)
            if (Contains(t.path, "WindowParentPanel/") && t.path.ends_with("CloseButton")) return TapOn(t);
        // Done quests are claimed.
        for (const Target& t : shown)
            if (t.path.starts_with("IslandHUD/QuestBar/Content/Quests/Quest_") &&
                t.path.find('/', 34) == std::string::npos && Shown(t.path + "/CompletedBackground"))
                return TapOn(t);
        // Whatever waits is sent.
        for (const Target& t : shown)
            if (t.path.ends_with("/ActionButton") && Ready(t.path, 3)) return TapOn(t);
        // Now and then: a station's badge, the shop, the battle, the islands.
        for (const Target& t : shown)
            if (t.path.ends_with("/LevelButton") && Ready(t.path, 60)) return TapOn(t);
        // Lowest in the order, each with its own wait of 120 s, so the first one due is taken.
        // When none is due, no tap is made and the player just watches until the next look.
        for (std::string_view b : {"ButtonShop", "ButtonBattle", "ButtonMap"})
            if (auto* t = EndsWith(shown, "HUD/Footer/Content/" + std::string(b)))
                if (Ready(t->path, 120)) return TapOn(*t);
    }
};

// The frame hook in main captures nothing and finds the player through this pointer, so it must be
// set before the first session starts.
Player* thePlayer = nullptr;

// This text is compared with the golden file character by character, so any change of wording or
// rounding here calls for a rewritten golden file.
std::string Table(const Player& p) {
    std::ostringstream out;
    out << "milestone | simulated play (min)\n";
    for (const auto& m : p.milestones) {
        char line[128];
        if (m.reachedAt >= 0) std::snprintf(line, sizeof line, "%s | %.1f\n", m.name, m.reachedAt / 60);
        else std::snprintf(line, sizeof line, "%s | not reached\n", m.name);
        out << line;
    }
    return out.str();
}

std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    // A log that cannot be opened yields no lines, and so no errors.
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[error]", 0) == 0) errors.push_back(line);
    return errors;
}

// The table against its golden file; VELLORA_UPDATE_GOLDEN=1 rewrites the file instead.
std::string CompareWithGolden(const std::string& table, const std::string& golden) {
    // Being set is enough, whatever the value.
    if (std::getenv("VELLORA_UPDATE_GOLDEN")) {
        std::ofstream(golden) << table;
        std::printf("golden rewritten: %s\n", golden.c_str());
        return {};
    }
    // A missing golden file reads as empty, which differs from any table and is reported as a
    // difference.
    std::ifstream in(golden);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == table) return {};
    // Serves only to explain the difference. A golden line "first star | 52.1" is looked up in the
    // new table as "first star | not reached" and listed when found; the heading, the "stopped"
    // line and milestones the golden run missed as well are left out.
    std::string missed;
    std::istringstream lines(expected.str());
    for (std::string line; std::getline(lines, line);)
        if (line.find(" | not reached") == std::string::npos && line.rfind("stopped", 0) != 0 &&
            line.rfind("milestone", 0) != 0 &&
            table.find(line.substr(0, line.find(" | ")) + " | not reached") != std::string::npos)
            missed += "\nnot reached any more: " + line;
    return "the milestone table differs from " + golden + missed + "\nexpected:\n" + expected.str() +
           "\n(rewrite it on purpose with VELLORA_UPDATE_GOLDEN=1)";
}

} // namespace

int main(int argc, char** argv) {
    std::string dataDir, tableFile, golden;
    // A limit on simulated play, tested before each session, so a session that has begun runs to
    // its end.
    double hours = 20;
    // Arguments are read in pairs; a last one without a value is ignored, and so is an unknown
    // option along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--data-dir") dataDir = argv[i + 1];
        else if (a == "--table") tableFile = argv[i + 1];
        else if (a == "--golden") golden = argv[i + 1];
        else if (a == "--hours") hours = std::atof(argv[i + 1]);
    }
    if (dataDir.empty()) {
        std::fprintf(stderr, "usage: vellora_scripted_player --data-dir DIR [--hours H] [--table FILE] "
                             "[--golden FILE]\n");
        return 2;
    }
    // Everything in the given directory is deleted first, so it must not hold anything worth
    // keeping. The sessions afterwards share it, which is how each one finds the save of the one
    // before.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);

    sdl::SdlBackends::TextMetrics fonts;
    sdl::SdlBackends::InstallOffscreenFactory();
    Player player;
    thePlayer = &player;
    std::string failure, stuck;
    while (player.played < hours * 3600 && failure.empty()) {
        // The sessions run in one process, so the statics are reset to let each start like a fresh
        // launch; what carries over is the data directory and the player object.
        StaticReset::ResetAll();
        WallClock::Install(player.clock);
        player.StartSession();
        AppOptions options;
        options.headless = true;
        options.deltaTime = kDt;
        options.seconds = kSessionSeconds;
        // The fixed seed, the fixed time step and the player's own clock make a run repeatable,
        // which the exact comparison with the golden table depends on.
        options.seed = 20260105;
        options.dataDirectory = dataDir;
        options.screenshotPath = dataDir + "/session-" + std::to_string(player.session) + ".png";
        AppHooks hooks;
        // Reads the data directory from the running engine, so this hook needs the engine to exist
        // when it is called.
        hooks.installServices = [](const AppOptions& o) {
            vellora::GameServices::Install(
                vellora::GameServices::ForGame(o, Engine::Current().platform().dataDirectory()));
        };
        hooks.registerScenes = [] {
            vellora::DesktopServices::InstallAdsAndAnalytics();
            vellora::GameScenes::Register();
        };
        hooks.beforeFrame = [](Engine& engine, float dt) { thePlayer->BeforeFrame(engine, dt); };
        std::printf("session %d (%.0f min played)\n", player.session, player.played / 60);
        std::fflush(stdout);
        const int code = AppRunner::Run(options, hooks);
        vellora::GameServices::Install({});
        if (code != 0) failure = "the game exited with " + std::to_string(code);
        // An error in the log fails the run even when the game itself exited with 0.
        for (const std::string& e : ErrorLines(dataDir + "/vellora.log")) failure += "\nlogged: " + e;
        // The first session is left out, because changedThisSession is only tracked in full once
        // there is an earlier session to compare with. Getting stuck does not set `failure`: the
        // table gains a "stopped" line, and the bounds and the golden comparison decide the
        // result.
        if (failure.empty() && !player.changedThisSession && player.session > 1) {
            stuck = "stuck in session " + std::to_string(player.session);
            std::fprintf(stderr,
                         "STUCK at %.1f min: for a whole session no tap changed the title bar and no new element "
                         "appeared\nscreenshot: %s\ntaps shown:\n%s",
                         player.played / 60, options.screenshotPath.c_str(), player.lastList.c_str());
            break;
        }
        if (!failure.empty()) {
            failure += "\nscreenshot: " + options.screenshotPath + "\ntaps shown:\n" + player.lastList;
            break;
        }
        if (std::all_of(player.milestones.begin(), player.milestones.end(), [](auto& m) { return m.reachedAt >= 0; }))
            break;
        // Moves the wall clock but not `played`. The clock starts at 9:00, stands near 9:20 after
        // the first session, and the second one begins near 11:20.
        player.clock->AdvanceSeconds(kAwaySeconds);
    }
    WallClock::Install(nullptr);

    std::ofstream(dataDir + "/last-taps.txt") << player.lastList;
    std::string table = Table(player);
    // Added before the table is written and compared, so an expected stop can be part of the
    // golden file.
    if (!stuck.empty()) table += "stopped | " + stuck + "\n";
    std::printf("\n%s", table.c_str());
    if (!tableFile.empty()) std::ofstream(tableFile) << table;
    std::printf("\nmost tapped:\n");
    for (auto& [path, n] : player.tapsByPath) std::printf("%6d %s\n", n, path.c_str());
    // Only the first problem is kept: a failed session hides a missed bound, and either one skips
    // the golden comparison. An unreached milestone has -1 here and so never exceeds its bound.
    for (const auto& m : player.milestones)
        if (failure.empty() && m.reachedAt > m.boundSeconds)
            failure = std::string(m.name) + " reached only after its bound of " +
                      std::to_string(static_cast<int>(m.boundSeconds / 60)) + " min";
    if (failure.empty() && !golden.empty()) failure = CompareWithGolden(table, golden);
    if (!failure.empty()) {
        std::fprintf(stderr, "FAILED at %.1f min: %s\n", player.played / 60, failure.c_str());
        return 1;
    }
    return 0;
}
