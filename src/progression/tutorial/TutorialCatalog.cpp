/*
 * Decides which tutorial element is due and what the characters say for it. BuildPredicates ties
 * an element to a condition, ElementHasDialog ties it to a dialog, and BuildDialogs ties the
 * dialog to its lines. Both tables are built once, on first use, but the predicates read live game
 * data at every IsActivated call, so an element stops being due as soon as its condition fails.
 * Nothing here records that a step was shown; the conditions rely on counters, quests and
 * preferences that are only read. DialogLines hands out copies and fills in the one text that
 * depends on the current world.
 */
#include "progression/tutorial/TutorialCatalog.h"

#include <cmath>
#include <cstdio>

#include "champions/ChampionUpgradeWindow.h"
#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/WallClock.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/export/ExportHandler.h"
#include "production/factory/FactoryCatalog.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "core/device/PlayerPrefs.h"
#include "services/RateReviewManager.h"
#include "stations/delivery/DeliveryWindow.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using E = TutorialCatalog::TutorialElementType;
using D = TutorialCatalog::TutorialDialogType;
using Line = TutorialCatalog::DialogLine;
using Cool = TutorialCoolGuyExpressions;
using Rich = TutorialRichGuyExpressions;
using Prefs = SaveGameManager::PlayerPrefs;

// Records are read by key and never created: a missing one is null.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
    // The pointer leads into the map itself, so it is good only while the entry stays there. Using
    // operator[] instead would insert an empty record into the game data.
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Quest() is the single number MaxQuestID and says nothing about which quests are in the map.
// Conditions that need a quest to be present add QuestActive or QuestActiveAndDone.
int Quest() { return GameData::MaxQuestID(); }
int World() { return GameData::CurrentWorldID(); }
int Stars() { return GameData::TotalStars(); }
const StatisticsModel& Statistics() { return GameData::Data().Statistics; }
// A missing window manager counts as no open window.
bool NoWindowOpen() { return !WindowManager::instance || WindowManager::instance->AmountWindowsOpened() <= 0; }
bool MainIslandView() { return ViewManager::ViewIsMainIsland(); }

// Takes the docks as an argument so that World2Untouched can ask about a world that is not the
// current one. A missing dock and a missing ship both give null.
const DeliveryModel* Ship(WorldModel::DockMap& docks, int dockOrd, int shipOrd) {
    DockModel* dock = Find(docks, dockOrd);
    return dock ? Find(dock->Deliveries, shipOrd) : nullptr;
}
const DeliveryModel* Ship(int dockOrd, int shipOrd) { return Ship(GameData::Docks(), dockOrd, shipOrd); }
// Gives null while WorldObjects does not exist, so callers test the handler before using it.
DeliveryHandler* ShipHandler(int dockOrd, int shipOrd) {
    return WorldObjects::instance ? WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, false) : nullptr;
}

bool QuestActive(int id) { return GameData::Quests().contains(id); }
// False both for an unfinished quest and for one no longer in the map, so steps built on it end
// when the quest is removed.
bool QuestActiveAndDone(int id) {
    const QuestModel* quest = Find(GameData::Quests(), id);
    return quest && quest->Done();
}
bool AnyQuestOfType(QuestCatalog::Type type) {
    for (const auto& [id, quest] : GameData::Quests())
        if (quest.Type == type) return true;
    return false;
}
bool AnyChampionAboveLevel1() {
    for (const auto& [id, champion] : GameData::Champions())
        if (champion.Level > 1) return true;
    return false;
}

// Ship (1, 1) at level 5 or below with its next level affordable.
bool FirstShipLevelAffordable() {
    // The level comes from the saved model and the price from the scene's handler, so both have to
    // exist. Level 5 still passes and level 6 does not.
    const DeliveryModel* ship = Ship(1, 1);
    DeliveryHandler* handler = ShipHandler(1, 1);
    return ship && handler && ship->Level <= 5 && CurrencyManager::CanBuyWithCoins(handler->NextCost());
}
// The delivery window exists and shows (or last showed) the ship of that ordinal.
bool DeliveryWindowShowsShip(int shipOrd) {
    // Instance, handler and data are tested in turn, since each may be absent. Only the ordinal is
    // compared; the dock plays no part.
    if (!DeliveryWindow::instance || !DeliveryWindow::instance->Handler) return false;
    const DeliveryModel* data = DeliveryWindow::instance->Handler->Data();
    return data && data->Ord == shipOrd;
}
// A ship without a record gives false, so a step that asks for an unlock never points at a ship
// that does not exist.
bool ShipNotUnlocked(int dockOrd, int shipOrd) {
    const DeliveryModel* ship = Ship(dockOrd, shipOrd);
    return ship && !ship->Unlocked;
}

// World 2 untouched: nothing spent there and its first ship still at level 1.
bool World2Untouched() {
    WorldModel* world2 = GameData::World(2);
    if (!world2) return false;
    const DeliveryModel* ship = Ship(world2->Docks, 1, 1);
    // Total and balance are equal until something is spent: 500 and 500 pass, while 500 and 400
    // after a purchase of 100 do not. The level test also ends the state once the first ship is
    // upgraded.
    return world2->TotalWorldCoins == world2->Coins && ship && ship->Level == 1;
}

// Two records are read: monument 1 of the current world sets the star and quest requirements, and
// monument 1 of world 1 must still be at stage 0 or below. If either is missing, the answer is no.
bool MonumentUnlockedNow() {
    if (Prefs::VisitedMonument()) return false;
    const MonumentModel* current = Find(GameData::Monuments(), 1);
    WorldModel* world1 = GameData::World(1);
    const MonumentModel* first = world1 ? Find(world1->Monuments, 1) : nullptr;
    if (!current || !first) return false;
    // Reads as an implication: only monument 1 of world 1 asks for a minimum quest number, and for
    // others this part is true at once.
    const bool enoughQuests = !(current->WorldID == 1 && current->MonumentOrd == 1) ||
                              Quest() >= ProgressLockCatalog::QuestsNeededForFirstMonument;
    return Stars() >= StarLockCatalog::StarsNeededForMonument(current->WorldID, current->MonumentOrd) &&
           first->CurrentStage <= 0 && enoughQuests;
}

// The lambdas capture nothing and look everything up when called, so the table never goes stale.
// An element left out of it is never due. Each lambda must test its pointers before use, because
// handlers and records can be missing.
std::map<E, TutorialCatalog::Predicate> BuildPredicates() {
    std::map<E, TutorialCatalog::Predicate> p;
    // The first four steps form a chain on the statistics counters. The delivery count ends this
    // step and opens CarrierDock1, the CarrierPicksCountDS count ends that one and opens
    // CarrierExport1, and the CarrierPicksCountE count opens ExportShip. Each also waits for its
    // handler to be in a fitting state, so the step pauses while the ship or carrier is busy.
    p[E::DeliveryShip1] = [] {
        DeliveryHandler* handler = ShipHandler(1, 1);
        return Statistics().DeliveriesCount <= 0 && handler && handler->CurrentState() != DeliveryHandler::State::Send;
    };
    p[E::CarrierDock1] = [] {
        CarrierHandler* carrier =
            WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(1, false) : nullptr;
        return Statistics().CarrierPicksCountDS <= 0 && Statistics().DeliveriesCount > 0 && carrier &&
               carrier->CurrentState(CarrierVariant::Delivery) == CarrierHandler::State::Wait;
    };
    p[E::CarrierExport1] = [] {
        CarrierHandler* carrier =
            WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(1, false) : nullptr;
        return Statistics().CarrierPicksCountE <= 0 && Statistics().CarrierPicksCountDS > 0 && carrier &&
               carrier->CurrentState(CarrierVariant::Export) == CarrierHandler::State::Wait;
    };
    p[E::ExportShip] = [] {
        ExportHandler* exportHandler = WorldObjects::instance ? WorldObjects::instance->GetExportHandler() : nullptr;
        // There is no export counter in this test; the step ends once TotalCoins exceeds the
        // starting amount of world 1, or when the quest number passes 1001.
        return Quest() <= 1001 && Statistics().CarrierPicksCountE > 0 &&
               GameData::Data().TotalCoins <= WorldCatalog::GetWorldConfig(1).CoinsStartingAmount && exportHandler &&
               exportHandler->CurrentState() == ExportHandler::State::Wait;
    };
    p[E::FirstQuest] = [] { return Quest() == 1001 && QuestActive(1001); };
    // Holds while at least one of the first three quests is finished and still in the map, so it
    // ends when the last such quest is removed.
    p[E::CollectQuest] = [] {
        return Quest() <= 1005 && (QuestActiveAndDone(1001) || QuestActiveAndDone(1002) || QuestActiveAndDone(1003));
    };
    // One element serves two occasions. At quest 1002 it needs an affordable level, and at 1003 it
    // needs a ship that is not yet managed, whatever the coins.
    p[E::Ship1LevelPanel] = [] {
        if (World() != 1 || !NoWindowOpen()) return false;
        if (Quest() == 1002) return FirstShipLevelAffordable();
        const DeliveryModel* ship = Ship(1, 1);
        return Quest() == 1003 && ship && !ship->Managed();
    };
    // Continues Ship1LevelPanel at quest 1002 inside the delivery window. NoWindowOpen is left out
    // because the step takes place in a window.
    p[E::Ship1LevelUpWindow] = [] {
        return World() == 1 && WorldObjects::instance && DeliveryWindow::instance && Quest() == 1002 &&
               FirstShipLevelAffordable() && DeliveryWindowShowsShip(1);
    };
    // Tied to the type of an active quest and not to one id, with 1005 as the upper bound. It ends
    // once AutoPurchased is set on the ship.
    p[E::AutomateWindow] = [] {
        const DeliveryModel* ship = Ship(1, 1);
        return World() == 1 && Quest() <= 1005 && AnyQuestOfType(QuestCatalog::Type::AutomateDeliveriesDock) && ship &&
               !ship->AutoPurchased;
    };
    p[E::FirstNight] = [] {
        // The distance must be strictly below 10, so 1356 passes and 1355 does not. The span ends
        // at 1375, ahead of the 1380 that NightText gives as the start of the night.
        return World() == 1 && Quest() == 1005 && std::fabs(DaylightManager::CurrentTimeM() - 1365.0f) < 10.0f &&
               ProgressLockCatalog::CanChangeDaylight();
    };
    p[E::CompleteBattle1] = [] {
        return World() == 1 && GameData::Battle().MaxBattleID == 1 && Stars() == 1 && MainIslandView() &&
               NoWindowOpen() && AnyQuestOfType(QuestCatalog::Type::CompleteBattleX);
    };
    // This step and Ship2UnlockWindow share quest 1022 and the locked ship. This one asks for a
    // clear screen, the other for the delivery window with ship 2, and both end when the ship is
    // unlocked.
    p[E::Ship2Unlock] = [] {
        return World() == 1 && WorldObjects::instance && Quest() == 1022 && ShipNotUnlocked(1, 2) && NoWindowOpen();
    };
    p[E::Ship2UnlockWindow] = [] {
        return World() == 1 && WorldObjects::instance && DeliveryWindow::instance && Quest() == 1022 &&
               ShipNotUnlocked(1, 2) && DeliveryWindowShowsShip(2);
    };
    // UpgradeCard and UpgradeCardWindow differ in the window: none may be open for the first,
    // while the champion upgrade window must be open for the second. Raising any champion above
    // level 1 ends both.
    p[E::UpgradeCard] = [] {
        return World() == 1 && GameData::Battle().CompletedBattleID() == 1 && Stars() == 1 && MainIslandView() &&
               NoWindowOpen() && ProgressLockCatalog::CanShowCollection() && !AnyChampionAboveLevel1();
    };
    p[E::UpgradeCardWindow] = [] {
        return World() == 1 && GameData::Battle().CompletedBattleID() == 1 && Stars() == 1 && MainIslandView() &&
               ProgressLockCatalog::CanShowCollection() && ChampionUpgradeWindow::instance &&
               ChampionUpgradeWindow::instance->IsOpen() && !AnyChampionAboveLevel1();
    };
    // Either using the free double or having visited the offer is enough to end this step for
    // good, as long as those flags stay set.
    p[E::VisitDoubleAd] = [] {
        return ProgressLockCatalog::CanShowAdsDouble() && !Statistics().UsedFreeDouble && MainIslandView() &&
               NoWindowOpen() && !Prefs::VisitedDoubleAd();
    };
    p[E::Notifications] = [] {
        return ProgressLockCatalog::CanEnabledNotifications() && MainIslandView() && NoWindowOpen() &&
               !Prefs::IntroducedNotifications();
    };
    // Starts from quest 1024 on and holds only while the factory is unlocked at level 1 or lower;
    // reaching level 2 ends it.
    p[E::Factory1Unlocked] = [] {
        const FactoryModel* factory = Find(GameData::Factories(), 1);
        return World() == 1 && Quest() >= 1024 && factory && factory->Unlocked() && factory->Level < 2;
    };
    // Tests only that quest 1046 is in the map, finished or not. Once the quest is done, this step
    // and Factory1StagedUp therefore hold at the same time, until the quest is removed or the
    // quest number passes 1059.
    p[E::Factory1StageUp] = [] { return World() == 1 && Quest() <= 1059 && QuestActive(1046); };
    p[E::Factory1StagedUp] = [] { return World() == 1 && Quest() <= 1059 && QuestActiveAndDone(1046); };
    // Needs exactly three stars, so a fourth star ends the step even if the ship is still locked.
    p[E::Dock2Unlocked] = [] { return World() == 1 && Stars() == 3 && ShipNotUnlocked(2, 1); };
    p[E::MonumentUnlocked] = [] { return MonumentUnlockedNow(); };
    // Can hold in whichever world is current, since World2Untouched looks world 2 up by its id.
    // World2Visited takes the same untouched state but needs the player to be there.
    p[E::World2Unlocked] = [] {
        return !Prefs::VisitedWorldSwitch() && Stars() >= StarLockCatalog::StardNeededForWorld(2) && World2Untouched();
    };
    p[E::World2Visited] = [] { return World() == 2 && World2Untouched(); };
    p[E::RateReview] = [] { return RateReviewManager::CanShowReviewDialog() && MainIslandView(); };
    // Factories() belongs to the current world, so with World() == 2 the factory tested is the
    // first one of world 2.
    p[E::OrderUnlocked] = [] {
        const FactoryModel* factory = Find(GameData::Factories(), 1);
        return World() == 2 && Statistics().OrderCounter == 0 && factory && factory->Unlocked();
    };
    // For worlds from 3 upwards, with nothing spent yet and the world still marked as new. It is
    // asked per world, so it can hold again at the next one.
    p[E::WorldXFirstVisit] = [] {
        WorldModel* world = GameData::World(World());
        return World() >= 3 && world && world->TotalWorldCoins <= world->Coins && world->IsNew();
    };
    return p;
}

// The two characters have separate expression enums, but a line stores a plain int. G and B set
// the character and cast its own enum together, so the number is read with the right one; code
// that reads a line has to look at the character first.
Line G(Cool expression, std::string text, bool arm = false) {
    return {std::move(text), TutorialCharacterType::cool, static_cast<int>(expression), arm};
}
Line B(Rich expression, std::string text, bool arm = false) {
    return {std::move(text), TutorialCharacterType::rich, static_cast<int>(expression), arm};
}
// Gives the third argument of G and B a readable name at the calls.
constexpr bool Arm = true;

// Runs once, so every text composed here keeps the names, prices and times of that moment. Colour
// tags are part of the strings and must be closed within the same line of dialog.
std::map<D, std::vector<Line>> BuildDialogs() {
    // Shared by the two carrier dialogs, so that their closing instruction stays the same.
    const std::string exportHarbour = "Now bring everything from the dock to your <color=blue>export harbour</color>.";
    std::map<D, std::vector<Line>> d;
    d[D::Test] = {G(Cool::happy, "Test line one."), G(Cool::smirk, "Test line two."),
                  G(Cool::veryHappy, "Test line three.")};
    d[D::Welcome] = {
        G(Cool::veryHappy, "Welcome to your new island, let's get some <color=blue>business</color> started!"),
        B(Rich::serious, "Okay, you are the guy who won ... let's see if you really got it in you! And yes the "
                         "island came empty, what did you expect?"),
        G(Cool::smirk,
          "Don't worry, you got this. Start by <color=blue>importing resources</color> from locals around!", Arm),
    };
    d[D::CarrierDock1] = {G(Cool::happy, "Great, you got bananas delivered."), G(Cool::smirk, exportHarbour, Arm)};
    d[D::CarrierExport1] = {G(Cool::unhappy, "Your island isn't small, there's lots of carrying to do."),
                            G(Cool::smirk, exportHarbour, Arm)};
    d[D::ExportShip] = {G(Cool::veryHappy, "Now export your goods, to make some <color=orange>money</color>!")};
    d[D::FirstQuest] = {
        B(Rich::happy, "That's working unexpectedly well, you and this island."),
        G(Cool::veryHappy, "Awesome job, first money was earned!"),
        G(Cool::smirk, "Start completing your first <color=orange>quest</color> for great "
                       "<color=orange>rewards</color>!"),
    };
    d[D::LevelUp] = {G(Cool::happy, "The higher the level, the more the output. <color=blue>Upgrade levels</color> to "
                                    "improve your business!")};
    d[D::Champion] = {
        G(Cool::blink, "Congrats! You discovered your first champion."),
        G(Cool::happy, "Champions are <color=blue>needed for automation</color>. They are also used elsewhere. But "
                       "more on that later!"),
        G(Cool::happy, "Let's automate your resource ship.", Arm),
    };
    d[D::Night] = {B(Rich::serious, TutorialCatalog::NightText())};
    d[D::FirstBattle] = {
        B(Rich::unsure, "<color=blue>Evil bankers</color> want to take over! I guess we need to <color=blue>defeat "
                        "them</color> to keep our empire flourishing. Sure you can do this?"),
        G(Cool::veryHappy, "Fortunately, we have strong champions that can <color=red>defeat our enemies</color>!"),
    };
    d[D::UpgradeCard] = {
        G(Cool::blink, "Good job! Now that we've used and hopefully love our champions we need to improve them."),
        G(Cool::happy, "Increase the level of your champions to <color=blue>improve</color> them in both "
                       "<color=blue>economy and battle</color>!"),
    };
    d[D::VisitDoubleAd] = {G(Cool::happy, "There are times when things can't go fast enough. Check this out, we found "
                                          "a convenient way to <color=orange>double your income</color>!")};
    d[D::Notifications] = {
        B(Rich::talking, "We are not only here to give you hints while in the game. We'll also send you "
                         "<color=blue>important notifications</color> for example if free gifts are available or lazy "
                         "champions go to sleep.")};
    // The third line takes its product names and prices from FactoryCatalog, so a change of
    // balance there needs no edit here.
    d[D::Factory1Unlocked] = {
        B(Rich::unsure, "Carrying goods is one thing but running a profitable factory is another. Don't you think that "
                        "this is a little out of your league?"),
        G(Cool::happy, "Nevermind him, he's always nagging! The factory will be an awesome addition to your island. "
                       "Instead of simply importing and exporting goods you now <color=blue>create better products out "
                       "of your resources</color>!"),
        G(Cool::smirk, TutorialCatalog::Factory1UnlockedText()),
        G(Cool::smirk, "Don't forget to <color=blue>assign a champion</color> to the factory!", Arm),
    };
    d[D::Factory1StagedUp] = {G(Cool::smirk, TutorialCatalog::Factory1StagedUpText())};
    d[D::Dock2Unlocked] = {G(Cool::veryHappy,
                             "Wow, your island is huge already! Now build out your "
                             "<color=blue>second dock</color> to be even more successful.",
                             Arm)};
    d[D::MonumentUnlocked] = {B(Rich::happy,
                                "Time to celebrate your achievements by building a "
                                "<color=blue>monument</color>! But be aware, it takes a lot of effort to "
                                "build.",
                                Arm)};
    d[D::World2Unlocked] = {
        G(Cool::happy, "Awesome, you made it very far! Now you can extend your empire by starting a new economy on a "
                       "<color=orange>second island</color>."),
        G(Cool::happy, "Don't worry. Your current island can still be visited and played. <color=blue>Nothing's "
                       "changing here</color>!"),
    };
    d[D::World2Visited] = {
        B(Rich::talking, "<color=orange>New island</color>, not bad! Hope you can handle those mines.", Arm),
        G(Cool::veryHappy,
          "Over here things are a bit different. But I'm sure that you can figure it out and make this "
          "paradise another big one!"),
    };
    d[D::RateReview] = {
        G(Cool::happy, "I've received a <color=orange>message from the developers</color> for you!"),
        G(Cool::veryHappy,
          "This game is developed by a small team and we would really appreciate your help with a "
          "store rating. We are very happy to have you as a player!",
          Arm),
    };
    // DialogLines writes the world's name into the front entry of its copy. A line inserted before
    // this one would be overwritten in its place.
    d[D::WorldXFirstVisit] = {
        G(Cool::happy, ""), // named at opening
        B(Rich::happy, "There are many challenges for you to master on this island!"),
    };
    d[D::OrderUnlocked] = {
        B(Rich::happy, "I received note about new opportunities. Word gets around that you produce exceptiol "
                       "products. Special <color=blue>orders</color> for them are coming in."),
        B(Rich::happy,
          "Complete these orders to <color=orange>earn credibility and great payments</color>! Don't "
          "disappoint your new customers.",
          Arm),
    };
    return d;
}

// Counts from local midnight: 1380 minutes is 23 hours and prints as 11:00 PM, and 420 minutes is
// 7 hours and prints as 07:00 AM.
std::string TimeOfToday(double minutes) {
    const engine::DateTime at = engine::WallClock::Current().LocalNow().Date().AddMinutes(minutes);
    return engine::DateTimeFormat::Format(at, "hh:mm tt");
}

} // namespace

// A function-local static is built at the first call, and only once even with several threads. The
// reference stays good for the rest of the run.
const std::map<E, TutorialCatalog::Predicate>& TutorialCatalog::elementActivation() {
    static const std::map<E, Predicate> table = BuildPredicates();
    return table;
}

// The first call composes the product and time texts, so the factory catalog must be ready by
// then; later changes to it do not reach this table.
const std::map<D, std::vector<Line>>& TutorialCatalog::dialogTextCatalog() {
    static const std::map<D, std::vector<Line>> table = BuildDialogs();
    return table;
}

bool TutorialCatalog::IsActivated(TutorialElementType type) {
    // Without a save record (a bare scene) nothing can be read.
    if (!DataLoader::instance) return false;
    const auto& table = elementActivation();
    const auto it = table.find(type);
    // A type without an entry counts as not due, and the predicate runs only after the entry is
    // found.
    return it != table.end() && it->second();
}

// An element may be due without having a dialog: Ship1LevelPanel, for one, falls to the default
// and gives nullopt. The names do not always match, as with AutomateWindow and D::Champion, so a
// new element with a dialog needs a case here as well as a predicate.
std::optional<TutorialCatalog::TutorialDialogType> TutorialCatalog::ElementHasDialog(TutorialElementType type) {
    switch (type) {
    case E::DeliveryShip1: return D::Welcome;
    case E::CarrierDock1: return D::CarrierDock1;
    case E::ExportShip: return D::ExportShip;
    case E::FirstQuest: return D::FirstQuest;
    case E::Ship1LevelUpWindow: return D::LevelUp;
    case E::AutomateWindow: return D::Champion;
    case E::FirstNight: return D::Night;
    case E::CompleteBattle1: return D::FirstBattle;
    case E::UpgradeCard: return D::UpgradeCard;
    case E::VisitDoubleAd: return D::VisitDoubleAd;
    case E::Notifications: return D::Notifications;
    case E::Factory1Unlocked: return D::Factory1Unlocked;
    case E::Factory1StagedUp: return D::Factory1StagedUp;
    case E::Dock2Unlocked: return D::Dock2Unlocked;
    case E::MonumentUnlocked: return D::MonumentUnlocked;
    case E::World2Unlocked: return D::World2Unlocked;
    case E::World2Visited: return D::World2Visited;
    case E::RateReview: return D::RateReview;
    case E::OrderUnlocked: return D::OrderUnlocked;
    case E::WorldXFirstVisit: return D::WorldXFirstVisit;
    default: return std::nullopt;
    }
}

// An unknown type gives an empty list, so callers must not assume a first line.
std::vector<Line> TutorialCatalog::DialogLines(TutorialDialogType type) {
    const auto& table = dialogTextCatalog();
    const auto it = table.find(type);
    if (it == table.end()) return {};
    // Copied because the table is shared and const; the text set below belongs to this opening
    // alone.
    std::vector<Line> lines = it->second;
    // The name is looked up at every call, since the current world can be 3 at one opening and 4
    // at a later one, while the table is built only once.
    if (type == D::WorldXFirstVisit && !lines.empty()) lines.front().text = WorldXFirstVisitText(World());
    return lines;
}

// Seven significant digits hide the noise of widening a float: 0.1f prints as 0.1, 2.5 as 2.5 and
// 10 as 10 without a trailing point. From ten million on, the format changes to an exponent, such
// as 1e+07.
std::string TutorialCatalog::GeneralFloat(float value) {
    // The longest result, with sign, seven digits, point and exponent, is well under 32
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// The share is rounded to a whole number before the cast, so 0.5 prints as 50%. The hours are
// 11:00 PM to 07:00 AM, and only the times are printed, so it does not matter that the end falls
// on the next day.
std::string TutorialCatalog::NightText() {
    return "It's getting dark out here! Be careful, during <color=blue>night</color> time <color=blue>everyone moves "
           "at " +
           std::to_string(static_cast<int>(std::lround(0.5 * 100.0))) + "%</color>! The night lasts from " +
           TimeOfToday(1380.0) + " to " + TimeOfToday(420.0) + ".";
}

// Compares two catalog entries that differ only in the last index, 0 for what was sold before and
// 1 for what is sold now. Factory1StagedUpText goes on with index 2.
std::string TutorialCatalog::Factory1UnlockedText() {
    return "Instead of selling " + FactoryCatalog::GetProductName(1, 1, 0) + " for " +
           GeneralFloat(FactoryCatalog::GetProductPrice(1, 1, 0)) + " coin, you now sell " +
           FactoryCatalog::GetProductName(1, 1, 1) + " for " + GeneralFloat(FactoryCatalog::GetProductPrice(1, 1, 1)) +
           " coins. Enjoy your <color=orange>high profits</color>!";
}

std::string TutorialCatalog::Factory1StagedUpText() {
    return "Well done, you staged up your factory. You are now selling " + FactoryCatalog::GetProductName(1, 1, 2) +
           " for " + GeneralFloat(FactoryCatalog::GetProductPrice(1, 1, 2)) +
           " coins. Enjoy your <color=orange>high profits</color>!";
}

// Takes the world as an argument, so the caller decides which one is meant; DialogLines passes the
// current one.
std::string TutorialCatalog::WorldXFirstVisitText(int worldID) {
    return "Awesome job. Look at your huge new location " + WorldCatalog::WorldName(worldID) + ".";
}

} // namespace vellora
