/*
 * Runs the presents from timer to payout on one shared state, which the functions reach through
 * S(). ProcessTimeTick counts up to a random delay and calls Spawn, which records the place it
 * used. Claim frees that place and hands the coins to the small window, whose close action pays
 * them.
 */
#include "shop/SpawningPresentManager.h"

#include <algorithm>

#include "champions/rewards/SmallGrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "engine/Random.h"
#include "engine/Static.h"
#include "engine/scene/GameObject.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "shop/SpawningPresentUI.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {
namespace {

using Catalog = SpawningPresentCatalog;

// The positions hold an entry for each present spawned and not yet claimed since the last Reset;
// their number is checked against the parallel limit.
struct PresentState {
    bool created = false;
    std::vector<engine::Vec3> positions;
    float timer = 0.0f;
    float nextTimer = 0.0f;
    // Claimed coins the small window has not granted yet.
    double unpaid = 0.0;
};
engine::Static<PresentState> state;

float NextDelay() { return engine::Random::Shared().Range(Catalog::SpawnTimeRange.min, Catalog::SpawnTimeRange.max); }

// Created on first use, with a first delay and the world switch clearing it.
PresentState& S() {
    if (!state.created) {
        // Must be set before Reset runs, because Reset calls S() itself and would otherwise
        // recurse without end.
        state.created = true;
        InitGame::OnWorldIDSwitchedEvent.Add(&SpawningPresentManager::Reset);
        SpawningPresentManager::Reset();
    }
    return state;
}

bool Occupied(engine::Vec3 position) {
    const auto& taken = S().positions;
    return std::any_of(taken.begin(), taken.end(), [position](engine::Vec3 p) {
        return SpawningPresentManager::CustomComparer::Equals(p, position);
    });
}

void Grant(double amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0.0)) return;
    CurrencyManager::AddIdleCoins(amount, false);
    if (BackgroundAnimationUI::instance) BackgroundAnimationUI::instance->PlayCoinAnimationTitleBar(25);
}

// 90 s of idle income, less before the second star, at least 100 for a trickle.
double ClaimAmount() {
    double amount = IdleCashManager::IdleCashPerSecond() * Catalog::CoinsProductivityS;
    // An income of 2 per second makes 180 coins: about 27 with no star, 90 with one and the full
    // 180 from two on.
    const int stars = GameData::ProgressStars();
    if (stars <= 0) amount *= 0.15f;
    else if (stars <= 1) amount *= 0.5;
    // Tests the amount after the star reduction; 10 or more is kept.
    if (amount < 10.0) {
        // A station missing from the record carries nothing.
        double carrier = 0.0, ship = 0.0;
        if (const auto c = GameData::Carriers().find(1); c != GameData::Carriers().end())
            carrier = c->second.OutputBoosted();
        if (const auto d = GameData::Docks().find(1); d != GameData::Docks().end())
            if (const auto s = d->second.Deliveries.find(1); s != d->second.Deliveries.end())
                ship = s->second.OutputBoosted();
        // The smaller output counts, but never less than 100: outputs of 400 and 250 give 250, and
        // a missing station counts as 0 and gives 100.
        amount = std::max(100.0, std::min(carrier, ship));
    }
    return amount;
}

} // namespace

bool SpawningPresentManager::CustomComparer::Equals(engine::Vec3 a, engine::Vec3 b) {
    // Compares squared lengths and so needs no square root; 0.0001 is 0.01 squared.
    return a == b || (a - b).sqrMagnitude() < 0.0001f;
}

const std::vector<engine::Vec3>& SpawningPresentManager::Positions() { return S().positions; }
float SpawningPresentManager::Timer() { return S().timer; }
float SpawningPresentManager::NextTimer() { return S().nextTimer; }

// Leaves unpaid alone, so coins claimed before a world switch are still paid when the window
// closes. The present objects listen to the same event and remove themselves.
void SpawningPresentManager::Reset() {
    PresentState& s = S();
    s.positions.clear();
    s.timer = 0.0f;
    s.nextTimer = NextDelay();
}

void SpawningPresentManager::ProcessTimeTick(float timeAdd) {
    PresentState& s = S();
    s.timer += timeAdd;
    // The delay must be exceeded, not just reached: at 45 s with half-second ticks, the tick to
    // 45.5 is the one that fires.
    if (!(s.nextTimer > 0.0f && s.timer > s.nextTimer)) return;
    // The timer restarts before the limit and the lock are checked. A present that falls due while
    // three are out is therefore skipped, not postponed, and a whole new delay begins.
    s.timer = 0.0f;
    s.nextTimer = NextDelay();
    if (static_cast<int>(s.positions.size()) < Catalog::MaxPresentsInParallel &&
        ProgressLockCatalog::CanShowSpawningPresents())
        Spawn();
}

void SpawningPresentManager::Spawn() {
    WorldBackgroundUI* background = WorldObjects::instance ? WorldObjects::instance->GetWorldBackgroundUI() : nullptr;
    if (!background || !PrefabLoader::instance) return;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The share is the chance of land: at 0.7, about seven draws in ten choose land. Each
        // attempt draws the kind again along with the place.
        const float landShare = background->GetRandomPresentRelativeDistribution(Catalog::LocationType::Land);
        const Catalog::LocationType type =
            engine::Random::Shared().Value() < landShare ? Catalog::LocationType::Land : Catalog::LocationType::Water;
        const engine::Vec3 position = background->GetRandomSpawningPresentLocation(type);
        if (Occupied(position)) continue;
        engine::GameObject* present =
            PrefabLoader::instance->InstantiatePrefabByName("SpawingPresentPrefab", position, background->gameObject(),
                                                            true, 1.0f);
        // Leaves before the place is recorded, so a failed instantiation does not block it.
        if (!present) return;
        const int world = GameData::CurrentWorldID();
        if (auto* view = present->GetComponent<SpawningPresentUI>())
            view->Spawn(type, Catalog::GetIcon(world, type), position, Catalog::GetScaleForWorld(world));
        S().positions.push_back(position);
        return;
    }
}

void SpawningPresentManager::Claim(engine::Vec3 position, Catalog::LocationType locationType) {
    const double amount = ClaimAmount();
    auto& taken = S().positions;
    // Uses the same tolerance as the check in Spawn, so the place counts as free again for the
    // next present.
    taken.erase(std::remove_if(taken.begin(), taken.end(),
                               [position](engine::Vec3 p) { return CustomComparer::Equals(p, position); }),
                taken.end());
    const engine::Sprite* icon = Catalog::GetIcon(GameData::CurrentWorldID(), locationType);
    if (!SmallGrantAnimationWindow::instance) {
        Grant(amount); // without the window the coins still arrive
        return;
    }
    // A second claim restarts the pop-in and drops the first one's close
    // action, so the close grants everything claimed since the last grant.
    S().unpaid += amount;
    // The total is read and zeroed before the grant, so no later close can pay it again. Claims of
    // 100 and 50 before one close add up to a single grant of 150.
    SmallGrantAnimationWindow::instance->OpenCoins(amount, icon, [] {
        const double unpaid = S().unpaid;
        S().unpaid = 0.0;
        Grant(unpaid);
    });
}

} // namespace vellora
