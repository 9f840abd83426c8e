/*
 * Shows one dock's factory by reading its handler's model and passing the results to piles,
 * machines, lock panel, level button and champion place. Init sets up what needs only the handler
 * and the catalogues, and LateInit adds what depends on the finished world. After that, global
 * events for coins, quests, champions, stages and boosts call the refresh methods, which work out
 * their result from current data. The lock state is the central shared value: it decides which
 * parts show and whether the silhouette may appear. Subscriptions last from Awake until the world
 * reset or the object's destruction, whichever comes first.
 */
#include "stations/factory/FactoryUI.h"

#include <algorithm>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/characters/CharacterHandler.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/factory/FactoryAnimationUI.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "stations/parts/StationChampionPlace.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {
// A full factory pile holds this many boosted carrier loads.
constexpr double PileLoads = 4.0;

// Falls back to dock 0 when there is no handler, so catalogue lookups still get a number.
int Dock(const FactoryHandler* handler) { return handler ? handler->DockOrd : 0; }

// The share of a full pile: 50 of 200 gives 0.25. It is not capped, so 300 of 200 gives 1.5. When
// full is zero, any goods count as a full pile and none as an empty one.
float Rate(double amount, double full) {
    return full > 0.0 ? static_cast<float>(amount / full) : (amount > 0.0 ? 1.0f : 0.0f);
}

} // namespace

FactoryHandler* FactoryUI::Handler() const { return GetComponent<FactoryHandler>(); }

// Looked up on each call rather than kept, so a carrier registered later is found. Callers must
// expect null.
CarrierHandler* FactoryUI::DockCarrierHandler() const {
    const FactoryHandler* handler = Handler();
    if (!handler || !WorldObjects::instance) return nullptr;
    return WorldObjects::instance->GetCarrierHandler(handler->DockOrd, false);
}

CarrierCarrierUI* FactoryUI::CarrierFactory() const {
    const FactoryHandler* handler = Handler();
    if (!handler || !WorldObjects::instance) return nullptr;
    return WorldObjects::instance->GetCarrierFactory(handler->DockOrd);
}

// Without a handler or model this is 0, the same value UpdateLockedState treats as not yet
// unlocked.
int FactoryUI::FactoryStage() const {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    return data ? data->Stage : 0;
}

void FactoryUI::SetDirection(Orientation orientation) {
    if (orientation == Orientation::R) SetOrientation(-1.0f);
    else if (orientation == Orientation::L) SetOrientation(1.0f);
    else
        LogHelper::LogError("FactoryUI can only handle Orientation.L and Orientation.R but " +
                            OrientationName(orientation) + " was set");
    this->orientation = orientation;
}

// The factor multiplies the present x scale instead of replacing it: a scale of 2 becomes -2, and
// a second -1 brings it back to 2. The listed children get the same factor, so under a mirrored
// building the two minus signs cancel and they read normally.
void FactoryUI::SetOrientation(float x) {
    auto scaleX = [x](engine::Transform* t) {
        const engine::Vec3 s = t->localScale();
        t->SetLocalScale({x * s.x, s.y, s.z});
    };
    scaleX(transform());
    for (const auto& child : notFlipped)
        if (child) scaleX(child->transform());
}

void FactoryUI::Init() {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    const int world = GameData::CurrentWorldID();
    const int dock = Dock(handler);
    // Starts hidden; UpdateSilhouette further down decides whether it appears.
    if (silhouette) {
        silhouette->SetActive(false);
        silhouette->SetGlowActive(false);
    }
    for (PileUI* pile : {pileInput.get(), pileOutput.get()})
        if (pile) pile->SetVisualType(PileUI::VisualType::StorageAndCurrency, true);
    UpdateBoxSprites();
    if (levelButton && data)
        levelButton->Init(engine::Bind(this, &FactoryUI::OnBuildingClick), StationType::Factory, data->Level,
                          handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, handler->CanStageUp(), false,
                          true);
    // Locked with a coin price is only the starting look. UpdateLockedState picks the real state,
    // and the star panel where needed, in LateInit.
    if (lockedPanel && handler) lockedPanel->InitTypeCoins(handler->UnlockCost(), LockedPanelUI::State::locked);
    if (silhouette) silhouette->Init(engine::Bind(this, &FactoryUI::OnBuildingClick));
    UpdateAdBoostVisuals();
    UpdateSilhouette();
    // The machines show the icon of index 0 whatever the stage, so a stage-up needs only
    // UpdateBoxSprites.
    const engine::Sprite* icon = FactoryCatalog::GetProductIcon(world, dock, 0);
    const engine::Color color = FactoryCatalog::GetProductColor(world, dock);
    for (const auto& machine : animations)
        if (machine) machine->SetProduct(icon, color);
}

// Runs when the game objects are initialised, since UpdatePile gives up without the dock's carrier
// and the lock state switches the factory-leg carrier. The lock state comes before the champion
// because the silhouette refresh reads it.
void FactoryUI::LateInit() {
    UpdatePile(0.0f);
    UpdateLockedState();
    SetChampion();
    UpdateVisualUpgradeLevel(true, false);
}

void FactoryUI::UpdateBoxSprites() {
    const int world = GameData::CurrentWorldID();
    const int dock = Dock(Handler());
    if (pileInput)
        pileInput->SetBoxSprites(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dock, 0)));
    if (pileOutput)
        pileOutput->SetBoxSprites(
            SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dock, FactoryStage())));
}

void FactoryUI::UpdatePile(float timeToComplete) {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    const CarrierHandler* carrier = DockCarrierHandler();
    if (!data || !carrier || !carrier->Data()) return;
    // Both piles share one measure of full. With a boosted load of 50 it is 200, so 150 waiting
    // goods fill a pile to 0.75. A carrier upgrade therefore lowers the fill of an unchanged
    // amount.
    const double full = carrier->OutputBoosted() * PileLoads;
    if (pileInput)
        pileInput->SetFillRate(Rate(data->InputCoins, full), data->InputCoins, data->InputCoins, timeToComplete,
                               nullptr);
    // The fill follows OutputCoins, while OutputMultCoins is passed only as the second amount.
    if (pileOutput)
        pileOutput->SetFillRate(Rate(data->OutputCoins, full), data->OutputCoins, data->OutputMultCoins, timeToComplete,
                                nullptr);
}

void FactoryUI::SetProduceState(FactoryHandlerState newState) {
    // Any other state leaves the particles and machines as they are.
    if (newState != FactoryHandlerState::Wait && newState != FactoryHandlerState::Produce) return;
    const bool producing = newState == FactoryHandlerState::Produce;
    SetParticlesActive(producing);
    SetAnimationsActive(producing);
}

void FactoryUI::SetParticlesActive(bool active) {
    for (const auto& effect : particles) {
        if (!effect || !effect->gameObject()->activeInHierarchy()) continue;
        // An effect that already plays is left alone, so repeated Produce reports do not restart
        // it.
        if (!active) effect->Stop();
        else if (!effect->isPlaying()) effect->Play();
    }
}

void FactoryUI::SetAnimationsActive(bool active) {
    // Night runs the machines at half speed. The time of day is read here, so a change shows at
    // the next call.
    const bool night = DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night;
    for (const auto& machine : animations)
        if (machine) machine->AnimationSetActive(active, night ? 0.5f : 1.0f);
}

void FactoryUI::UpdateAdBoostVisuals() {
    const bool boosted = BoostManager::SpecificBottleneckInUse(StationType::Factory);
    for (const auto& machine : animations)
        if (machine) machine->BoostSetActive(boosted, boosted ? 2.0f : 1.0f);
}

void FactoryUI::UpdateLevelButton() {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    if (!levelButton || !data) return;
    levelButton->UpdateContent(data->Level, handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(),
                               handler->CanStageUp(), true, false);
}

// The checks run from strongest to weakest: progress lock, owned stage, stars, then coins. An
// owned factory is therefore never locked again for want of stars or coins, but the progress lock
// can still hide it.
void FactoryUI::UpdateLockedState() {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    if (!data) return;
    const int world = GameData::CurrentWorldID();
    const int dock = handler->DockOrd;
    if (!ProgressLockCatalog::CanShowStation(StationType::Factory, world, dock, 0)) {
        SetLockedState(LockedState::Invisible);
        return;
    }
    if (data->Stage > 0) {
        SetLockedState(LockedState::Unlocked);
        return;
    }
    const int needed = StarLockCatalog::StarsNeededForStation(StationType::Factory, world, dock);
    if (GameData::TotalStars() < needed) {
        if (lockedPanel) lockedPanel->InitTypeStars(needed, LockedPanelUI::State::locked);
        SetLockedState(LockedState::Locked);
        SetFog(true);
        return;
    }
    const double cost = handler->UnlockCost();
    if (lockedPanel) lockedPanel->InitTypeCoins(cost);
    // The fog call must come after SetLockedState, which raises the fog on entering Locked and
    // returns early when the state is unchanged. With 10 stars needed, going from 9 to 10 without
    // the coins stays Locked, and only the explicit call lifts the clouds.
    SetLockedState(CurrencyManager::CanBuyWithCoins(cost) ? LockedState::Unlockable : LockedState::Locked);
    // Enough stars but too few coins is locked without the fog.
    SetFog(false);
}

void FactoryUI::SetFog(bool show) {
    for (const auto& cloud : fog)
        if (cloud) cloud->SetBool("show", show);
}

void FactoryUI::SetLockedState(LockedState newLockedState) {
    // Repeated states end here, so the frequent coin events do not switch the parts again. None is
    // only the starting value and cannot be set, which lets the first real state through.
    if (newLockedState == currentLockedState || newLockedState == LockedState::None) return;
    const FactoryHandler* handler = Handler();
    const int dock = Dock(handler);
    const bool unlocked = newLockedState == LockedState::Unlocked;
    const bool invisible = newLockedState == LockedState::Invisible;
    if (building) building->SetActive(!invisible);
    // Nothing drawn, nothing to tap: the empty place does not answer.
    if (auto* tap = GetComponent<ButtonHandler>()) tap->SetActive(!invisible);
    if (lockedPanel && !invisible)
        lockedPanel->UpdateStateCoins(unlocked                                    ? LockedPanelUI::State::unlocked
                                      : newLockedState == LockedState::Unlockable ? LockedPanelUI::State::unlockable
                                                                                  : LockedPanelUI::State::locked);
    // The factory leg's carrier only shows once the factory is open.
    if (CarrierCarrierUI* carrier = CarrierFactory()) carrier->SetActive(unlocked);
    if (!invisible) {
        // An open factory may still hide its level button until the progress lock allows it.
        if (levelButton)
            levelButton->SetActive(
                unlocked &&
                ProgressLockCatalog::CanShowLevelButton(StationType::Factory, GameData::CurrentWorldID(), dock));
        for (PileUI* pile : {pileInput.get(), pileOutput.get()})
            if (pile) pile->SetActive(unlocked);
    }
    SetFog(newLockedState == LockedState::Locked);
    // Stored before the silhouette refresh, which reads it; the other order would judge by the
    // previous state.
    currentLockedState = newLockedState;
    UpdateSilhouette();
}

void FactoryUI::UpdateSilhouette() {
    if (!silhouette) return;
    // None is not among the hiding states, so before the first lock check only the progress lock
    // counts.
    const bool hidden = currentLockedState == LockedState::Unlockable || currentLockedState == LockedState::Locked ||
                        currentLockedState == LockedState::Invisible || !ProgressLockCatalog::CanShowSilhouette();
    if (hidden) {
        silhouette->SetActive(false);
        return;
    }
    // With a champion in place the silhouette stays active and only its glow goes out.
    const bool empty = !champion;
    silhouette->SetActive(true);
    silhouette->SetGlowActive(empty);
}

void FactoryUI::SetChampion() {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    // Missing data counts as champion 0. RemoveChampion refreshes the silhouette itself, hence the
    // early return.
    if (!StationChampionPlace::Show(*this, data ? data->AssignedChampionID : 0,
                                    StationChampionPlace::Redress::AlsoWhenNobodyStands)) {
        RemoveChampion();
        return;
    }
    UpdateSilhouette();
}

void FactoryUI::SetChampion(const CharacterOutfitModel& outfit) {
    // Turned against the building's facing.
    if (!StationChampionPlace::Dress(champion, *this, championPoint, outfit, orientation == Orientation::L)) return;
    // The champion stands in front of the building, so a tap on it does the same as a tap on the
    // building.
    if (champion->button) champion->button->SetClickFunction(engine::Bind(this, &FactoryUI::OnBuildingClick), true);
    UpdateSilhouette();
}

void FactoryUI::RemoveChampion() {
    // The champion is given back first, because the silhouette's glow depends on whether one is
    // still held.
    StationChampionPlace::Return(champion, visuallyAssignedChampionID);
    UpdateSilhouette();
}

void FactoryUI::UpdateVisualUpgradeLevel(bool, bool forceMaxStage) {
    const FactoryHandler* handler = Handler();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    // The forced maximum affects only the stage extensions; the level look below still follows the
    // real level.
    SetVisualExtensionLevel(forceMaxStage && handler ? handler->MaxStage() : FactoryStage());
    if (data)
        SetVisualLevel(GameBalancing::GetFactoryLevelBoost(handler->WorldID, handler->DockOrd, data->Level).StepCount);
}

int FactoryUI::ShowCumulative(std::vector<engine::Ref<ObjectSwitcherHelper>>& sets, int shown, int level,
                              FactoryUI& view) {
    // The cast comes before the subtraction, so an empty list gives -1, raised to 0, and not a
    // huge unsigned number. The clamp thus has valid bounds.
    const int last = std::max(static_cast<int>(sets.size()) - 1, 0);
    level = std::clamp(level, 0, last);
    // With three sets, 0 shown and level 5 asked for, the level is clamped to 2, the particles
    // play once and sets 0 to 2 go on. A later level 1 switches set 2 off without particles.
    if (shown < level) view.PlayNewBuildingParticles();
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i]) sets[i]->SetActive(static_cast<int>(i) <= level);
    return level;
}

void FactoryUI::SetVisualExtensionLevel(int level) {
    currentVisualExtensionLevel = ShowCumulative(visualExtensions, currentVisualExtensionLevel, level, *this);
}

void FactoryUI::SetVisualLevel(int level) {
    currentVisualLevel = ShowCumulative(visualLevels, currentVisualLevel, level, *this);
}

void FactoryUI::PlayNewBuildingParticles() {
    for (const auto& effect : newBuildingParticles)
        if (effect && effect->gameObject()->activeInHierarchy()) effect->Play();
}

engine::Vec3 FactoryUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : transform()->position();
}

void FactoryUI::OnBuildingClick() {
    const int dock = Dock(Handler());
    // Only missing stars block the window. A factory that lacks just the coins still opens it.
    const int needed = StarLockCatalog::StarsNeededForStation(StationType::Factory, GameData::CurrentWorldID(), dock);
    if (GameData::TotalStars() < needed) {
        if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->InitStars(needed);
        return;
    }
    if (FactoryWindow::instance) FactoryWindow::instance->Open(dock);
}

// Coins decide both what the level button offers and whether a locked factory can be bought.
// Removed quests come here too, so the progress locks are checked again.
void FactoryUI::ReceiveCoinsChangedEvent() {
    UpdateLevelButton();
    UpdateLockedState();
}

void FactoryUI::Awake() {
    subscribed_ = true;
    CurrencyManager::OnCoinsChangedEvent.Add(this, &FactoryUI::ReceiveCoinsChangedEvent);
    QuestManager::OnQuestRemovedEvent.Add(this, &FactoryUI::ReceiveCoinsChangedEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &FactoryUI::LateInit);
    // The cast picks the overload without an outfit; Unsubscribe must name the same one.
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this,
                                                        static_cast<void (FactoryUI::*)()>(&FactoryUI::SetChampion));
    FactoryHandler::OnStageUp.Add(this, &FactoryUI::UpdateBoxSprites);
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &FactoryUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &FactoryUI::UpdateAdBoostVisuals);
    // A world reset drops the subscriptions at once, without waiting for the object to be
    // destroyed.
    InitGame::OnGlobalWorldResetEvent.Add(this, &FactoryUI::Unsubscribe);
}

void FactoryUI::OnDestroy() { Unsubscribe(); }

void FactoryUI::Unsubscribe() {
    // The reset and OnDestroy can both lead here; the flag makes the second call do nothing. Each
    // event added in Awake needs its counterpart below, or it would keep calling a destroyed view.
    if (!subscribed_) return;
    subscribed_ = false;
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &FactoryUI::ReceiveCoinsChangedEvent);
    QuestManager::OnQuestRemovedEvent.Remove(this, &FactoryUI::ReceiveCoinsChangedEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &FactoryUI::LateInit);
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this,
                                                           static_cast<void (FactoryUI::*)()>(&FactoryUI::SetChampion));
    FactoryHandler::OnStageUp.Remove(this, &FactoryUI::UpdateBoxSprites);
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &FactoryUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &FactoryUI::UpdateAdBoostVisuals);
    InitGame::OnGlobalWorldResetEvent.Remove(this, &FactoryUI::Unsubscribe);
}

} // namespace vellora
