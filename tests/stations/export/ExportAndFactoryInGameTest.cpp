/*
 * Runs the export harbour and a factory inside the booted game. Boot prepares a save in which both
 * are shown and fetches their views from WorldObjects; the tests then write goods, coins, stars or
 * stages into GameData, tap or raise the event that makes the views look again, and check the
 * result. The export round goes Wait, Load, Send, Arrive and back to Wait; payment, the ship's new
 * boxes and a new ship all fall on the change from Send to Arrive. The factory tests cover its
 * lock, its machines and its piles.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/parts/BoxUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryAnimationUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {
namespace {

using S = ExportHandlerState;
using Locked = FactoryUI::LockedState;

class ExportAndFactoryInGameTest : public test::BootedGameTest {
protected:
    // World 1 with the export ship shown (a carrier has brought goods) and
    // factory 1 shown (the early quests are done).
    void Boot(test::PreparedSave save) {
        // The save arrives by value, so these additions stay out of the caller's copy; a test puts
        // in its purchases before the call.
        save.awaySeconds = 30.0;
        save.values.emplace_back("Statistics.CarrierPicksCountE", "1");
        save.values.emplace_back("Worlds.1.MaxQuestID", "1024");
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        harbour = WorldObjects::instance->GetExportUI();
        handler = WorldObjects::instance->GetExportHandler();
        factory = WorldObjects::instance->GetFactoryUI(1);
        ASSERT_TRUE(harbour && handler && factory && Ship());
    }

    // Asked from the registry at each use and not kept in a field, because an arrival may replace
    // the ship with one from another template.
    static ExportShipUI* Ship() { return WorldObjects::instance->GetExportShipUI(); }
    static engine::Vec3 ShipAt() { return Ship()->transform()->position(); }
    // Gives false if the state is not reached within 3840 frames, a minute of game time, so
    // callers wrap it in ASSERT_TRUE.
    bool StepUntilState(S state) {
        return StepUntil([&] { return handler->CurrentState() == state; }, 64 * 60);
    }
    // An empty string means no message is visible, whether the bar or its text is missing or the
    // text's object is hidden. Old text on a hidden label therefore does not count.
    static std::string InfoBarText() {
        const PopUpInfoBarManager* bar = PopUpInfoBarManager::instance;
        return bar && bar->messageText && bar->messageText->gameObject()->activeInHierarchy() ? bar->messageText->text
                                                                                              : "";
    }
    // World 1 is fixed; stage 0 gives the raw goods of the dock and stage 1 upwards the factory's
    // output.
    static const engine::Sprite* BoxOf(int dock, int stage) {
        return SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(1, dock, stage));
    }
    static const engine::Sprite* FirstBox(const PileUI* pile) {
        return pile->boxes.front()->GetComponent<engine::SpriteRenderer>()->sprite;
    }

    ExportUI* harbour = nullptr;
    ExportHandler* handler = nullptr;
    FactoryUI* factory = nullptr;
};

TEST_F(ExportAndFactoryInGameTest, TheShipLoadsSailsToTheLeftBorderIsPaidThereAndComesBackFromTheRight) {
    Boot({});
    const engine::Vec3 quay = harbour->shipLoadingPosition();
    EXPECT_LT(engine::Vec3::Distance(ShipAt(), quay), 0.01f);
    ButtonHandler* tap = Ship()->GetComponent<ButtonHandler>();
    EXPECT_FALSE(tap->notActive);

    // Nothing at the harbour: the tap says so and the ship waits again.
    harbour->recordCalls = true;
    harbour->ShipClick();
    EXPECT_EQ(handler->CurrentState(), S::Wait);
    EXPECT_EQ(InfoBarText(), "Nothing to export");
    EXPECT_EQ(harbour->calls, (std::vector<ExportUI::Call>{{S::Wait, 0.0f}}));

    BoostManager::ProcessDoubleBoostAd(); // coins times 2
    // The two amounts differ so that the payment shows which one counts: 30 with the boost of 2
    // makes 60, while the 10 would make 20.
    GameData::Export().StationCoins = 10.0;
    GameData::Export().StationMultCoins = 30.0;
    const double coins = GameData::Coins();
    harbour->ShipClick();
    ASSERT_TRUE(StepUntilState(S::Load));
    EXPECT_TRUE(tap->notActive);
    EXPECT_TRUE(Ship()->loadingbarPanel->activeSelf());
    EXPECT_LT(engine::Vec3::Distance(ShipAt(), quay), 0.01f);
    ASSERT_TRUE(StepUntilState(S::Send));
    // A tap while away changes nothing and says nothing.
    Step(16);
    // Hidden by hand, or the message of the first tap could still be on show and be taken for a
    // new one.
    PopUpInfoBarManager::instance->messageText->gameObject()->SetActive(false);
    harbour->ShipClick();
    EXPECT_EQ(handler->CurrentState(), S::Send);
    EXPECT_EQ(InfoBarText(), "");
    EXPECT_LT(ShipAt().x, quay.x);
    EXPECT_EQ(GameData::Coins(), coins);

    // Paid when Send ends, at the left border at the quay's height.
    ASSERT_TRUE(StepUntilState(S::Arrive));
    EXPECT_DOUBLE_EQ(GameData::Coins() - coins, 30.0 * 2);
    EXPECT_FALSE(Ship()->loadingbarPanel->activeSelf());
    // The way back starts at the right border.
    EXPECT_GT(ShipAt().x, quay.x + 5.0f);
    EXPECT_NEAR(ShipAt().x, ViewManager::RightGameBoarder(), 1.0f);
    EXPECT_FLOAT_EQ(ShipAt().y, quay.y);
    ASSERT_TRUE(StepUntilState(S::Wait));
    EXPECT_LT(engine::Vec3::Distance(ShipAt(), quay), 0.05f);
    EXPECT_FALSE(tap->notActive);
}

TEST_F(ExportAndFactoryInGameTest, BoxesFollowTheOpenDocksTheHarbourAtOnceTheShipWhenItComesBack) {
    test::PreparedSave save;
    // Buys the factory's first stage, which is why stage 1 boxes are expected from the start.
    save.bought.push_back({StationType::Factory, 1, 0});
    Boot(save);
    // Only docks whose first ship is open bring boxes: dock 1 of world 1.
    ASSERT_EQ(harbour->GetCurrentBoxSprites(), (std::vector<const engine::Sprite*>{BoxOf(1, 1)}));
    EXPECT_EQ(FirstBox(harbour->pile), BoxOf(1, 1));
    EXPECT_EQ(FirstBox(Ship()->pile), BoxOf(1, 1));

    GameData::Export().StationCoins = 10.0;
    GameData::Export().StationMultCoins = 10.0;
    harbour->ShipClick();
    ASSERT_TRUE(StepUntilState(S::Send));
    // Stage is written straight into the data, which bypasses UnlockNextStage; the event is
    // therefore raised by hand for the harbour to take the new sprite.
    GameData::Factories().at(1).Stage = 2;
    WorldObjects::instance->GetFactoryHandler(1)->TriggerStageUpEventExternally();
    EXPECT_EQ(FirstBox(harbour->pile), BoxOf(1, 2));
    // The ship is away with the boxes it loaded earlier, so it keeps them until Arrive.
    EXPECT_EQ(FirstBox(Ship()->pile), BoxOf(1, 1));
    ASSERT_TRUE(StepUntilState(S::Arrive));
    EXPECT_EQ(FirstBox(Ship()->pile), BoxOf(1, 2));
}

TEST_F(ExportAndFactoryInGameTest, ANewShipTemplateTakesOverAtTheNextArrivalFromTheRightBorder) {
    Boot({});
    ExportShipUI* first = Ship();
    // Copied as a string, since the harbour changes the field when it swaps ships.
    const std::string firstTemplate = harbour->currentExportShipPrefab;
    GameData::Export().StationCoins = 10.0;
    GameData::Export().StationMultCoins = 10.0;
    harbour->ShipClick();
    ASSERT_TRUE(StepUntilState(S::Send));
    // A level far up reaches another ship template.
    GameData::Export().Level = 400;
    // Makes sure the level really leads to another template; otherwise the ship would stay the
    // same and the checks below could not hold.
    ASSERT_NE(harbour->visualShipLevel(), 0);
    EXPECT_EQ(Ship(), first);
    ASSERT_TRUE(StepUntilState(S::Arrive));
    // After the swap the old pointer is just compared, not followed.
    ASSERT_NE(Ship(), first);
    EXPECT_NE(harbour->currentExportShipPrefab, firstTemplate);
    EXPECT_GT(ShipAt().x, harbour->shipLoadingPosition().x + 5.0f);
    ASSERT_TRUE(StepUntilState(S::Wait));
    EXPECT_LT(engine::Vec3::Distance(ShipAt(), harbour->shipLoadingPosition()), 0.05f);
}

TEST_F(ExportAndFactoryInGameTest, FactoryLockGoesFromStarsToCoinsToOpen) {
    Boot({});
    FactoryHandler* factoryHandler = factory->Handler();
    // Reads the animator's flag, not the picture, so no frames have to pass for a fade.
    auto fogShown = [&] { return factory->fog.front()->GetBool("show"); };
    const int needed = StarLockCatalog::StarsNeededForStation(StationType::Factory, 1, 1);
    // If the factory asked for no stars, the star panel below would have no reason to show.
    ASSERT_GT(needed, 0);
    // Too few stars: the star panel under the fog, the piles and carrier hidden.
    EXPECT_EQ(factory->currentLockedState, Locked::Locked);
    EXPECT_TRUE(fogShown());
    EXPECT_TRUE(factory->lockedPanel->starsPanel->activeSelf());
    EXPECT_FALSE(factory->pileInput->mainContainer->activeInHierarchy());
    EXPECT_FALSE(WorldObjects::instance->GetCarrierFactory(1)->gameObject()->activeSelf());

    // Enough stars but too few coins: locked, without the fog.
    GameData::SetProgressStars(needed);
    // One coin short, to hold the boundary: at exactly UnlockCost the state becomes Unlockable.
    GameData::SetCoins(factoryHandler->UnlockCost() - 1.0);
    // The event makes the factory work out its lock again, and that takes in the stars set above
    // as well.
    CurrencyManager::OnCoinsChangedEvent.Raise();
    EXPECT_EQ(factory->currentLockedState, Locked::Locked);
    EXPECT_FALSE(fogShown());
    EXPECT_TRUE(factory->lockedPanel->coinsPanel->activeSelf());
    GameData::SetCoins(factoryHandler->UnlockCost());
    CurrencyManager::OnCoinsChangedEvent.Raise();
    EXPECT_EQ(factory->currentLockedState, Locked::Unlockable);
    EXPECT_EQ(factory->lockedPanel->currentState, LockedPanelUI::State::unlockable);
    EXPECT_FALSE(fogShown());

    // The first stage opens it: piles, the factory leg's carrier and the
    // first extension with its sparkle.
    factoryHandler->UnlockNextStage();
    EXPECT_EQ(factory->currentLockedState, Locked::Unlocked);
    EXPECT_TRUE(factory->pileInput->mainContainer->activeInHierarchy());
    EXPECT_TRUE(factory->pileOutput->mainContainer->activeInHierarchy());
    EXPECT_TRUE(WorldObjects::instance->GetCarrierFactory(1)->gameObject()->activeSelf());
    EXPECT_EQ(factory->currentVisualExtensionLevel, 1);
    EXPECT_TRUE(factory->newBuildingParticles.front()->isPlaying());
    // Extensions add up: 0 and 1 on, the rest off.
    EXPECT_TRUE(factory->visualExtensions[0]->objectsActive.front()->activeSelf());
    EXPECT_TRUE(factory->visualExtensions[1]->objectsActive.front()->activeSelf());
    EXPECT_FALSE(factory->visualExtensions[2]->objectsActive.front()->activeSelf());
}

TEST_F(ExportAndFactoryInGameTest, MachinesRunAtNightAtHalfSpeedAndPurpleUnderTheBoost) {
    test::PreparedSave save;
    save.bought.push_back({StationType::Factory, 1, 0});
    Boot(save);
    FactoryAnimationUI* machine = factory->animations.front();
    engine::ParticleSystem* running = machine->runningParticles.front();
    // The state is set on the view directly, so the machine can be checked without waiting for the
    // factory's own cycle.
    factory->SetProduceState(FactoryHandlerState::Produce);
    EXPECT_TRUE(machine->animator->GetBool("running"));
    EXPECT_TRUE(running->isPlaying());
    EXPECT_FALSE(machine->idleParticles.front()->isPlaying());
    EXPECT_TRUE(factory->particles.front()->isPlaying());

    // The speed is checked after the next SetProduceState, which puts the mode into effect.
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Night;
    factory->SetProduceState(FactoryHandlerState::Wait);
    EXPECT_FALSE(machine->animator->GetBool("running"));
    EXPECT_TRUE(machine->idleParticles.front()->isPlaying());
    EXPECT_FALSE(factory->particles.front()->isPlaying());
    EXPECT_EQ(machine->currentSpeed, 0.5f);
    EXPECT_EQ(machine->animator->speed, 0.5f);

    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckFactories);
    // The boost reaches the machine without a change of state and replaces the night's speed
    // outright: 2.0, not 0.5 * 2.
    EXPECT_EQ(machine->currentSpeed, 2.0f);
    EXPECT_EQ(running->startColor, FactoryAnimationUI::BoostColor);
    EXPECT_EQ(running->simulationSpeed, 2.0f);
    // The next state puts the day's or night's speed back.
    factory->SetProduceState(FactoryHandlerState::Produce);
    EXPECT_EQ(machine->currentSpeed, 0.5f);
    EXPECT_EQ(running->simulationSpeed, 0.5f);
}

TEST_F(ExportAndFactoryInGameTest, AStageUpChangesTheOutputBoxesAndKeepsTheRawGoods) {
    test::PreparedSave save;
    save.bought.push_back({StationType::Factory, 1, 0});
    Boot(save);
    EXPECT_EQ(FirstBox(factory->pileInput), BoxOf(1, 0));
    EXPECT_EQ(FirstBox(factory->pileOutput), BoxOf(1, 1));
    // Plenty, so that coins do not stand in the way of the upgrade.
    GameData::SetCoins(1e30);
    factory->Handler()->UnlockNextStage();
    EXPECT_EQ(GameData::Factories().at(1).Stage, 2);
    EXPECT_EQ(FirstBox(factory->pileInput), BoxOf(1, 0));
    EXPECT_EQ(FirstBox(factory->pileOutput), BoxOf(1, 2));
    EXPECT_EQ(factory->currentVisualExtensionLevel, 2);

    // The piles are full at four boosted carrier loads, the output labelled with its value.
    const double load = WorldObjects::instance->GetCarrierHandler(1)->OutputBoosted();
    FactoryModel& model = GameData::Factories().at(1);
    model.InputCoins = 4.0 * load;
    model.OutputCoins = 2.0 * load;
    // Chosen apart from OutputCoins, so the fill shows which of them it is measured by: with a
    // load of 10, 20 of 40 gives 0.5, while the 7 would give 0.175.
    model.OutputMultCoins = 7.0;
    factory->UpdatePile(0.0f);
    EXPECT_EQ(factory->pileInput->currentFillAmount, factory->pileInput->GetFillAmount(1.0f));
    EXPECT_EQ(factory->pileOutput->currentFillAmount, factory->pileOutput->GetFillAmount(0.5f));
}

} // namespace
} // namespace vellora
