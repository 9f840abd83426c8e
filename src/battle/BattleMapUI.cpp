/*
 * Builds the islands of one map from the player's progress and keeps the map's two buttons in step
 * with it. IdSpectrum gives the battle range that the other methods work from, and
 * InstantiateIslands turns it into islands, each with a state worked out from MaxBattleID, the
 * stars and the progress lock. UpdateStates is the refresh after progress: it sets up the buttons,
 * then rebuilds the islands. Whether a map counts as previous or next is read from BattleUI's
 * three map ids.
 */
#include "battle/BattleMapUI.h"

#include <string>

#include "battle/BattleCatalog.h"
#include "battle/BattleMapIsland.h"
#include "battle/BattleUI.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/PrefabLoader.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "ui/buttons/ButtonMultiSpriteHandler.h"

namespace vellora {
namespace {

using IslandState = BattleMapIsland::State;

void LogSpectrum(int id, std::pair<int, int> range) {
    LogHelper::Log("Init Battle Map: " + std::to_string(id) + "  " + std::to_string(range.first) + " - " +
                   std::to_string(range.second));
}

} // namespace

void BattleMapUI::Init(int id) {
    battleMapID = id;
    InstantiateIslands();
}

std::optional<std::pair<int, int>> BattleMapUI::IdSpectrum() const {
    const auto& ranges = BattleCatalog::battleIDsPerMap();
    const auto it = ranges.find(battleMapID);
    if (it == ranges.end()) return std::nullopt;
    return it->second;
}

// Slot 0 of BattleUI's ids is the map before the current one, slot 1 the current and slot 2 the
// next. Without a BattleUI both this check and IsNextMap are false.
bool BattleMapUI::IsPreviousMap() const {
    const BattleUI* ui = BattleUI::instance.get();
    return ui && battleMapID == ui->battleMapIDs[0] && battleMapID != ui->battleMapIDs[1];
}

bool BattleMapUI::IsNextMap() const {
    const BattleUI* ui = BattleUI::instance.get();
    return ui && battleMapID == ui->battleMapIDs[2];
}

// Rebuilds from nothing, so a pointer to an island must not be kept across this call. The anchors
// are hidden because they only lend their positions.
void BattleMapUI::InstantiateIslands() {
    if (islandsPanel) islandsPanel->DestroyChildren();
    islands.clear();
    for (const auto& anchor : islandPositions)
        if (anchor) anchor->SetActive(false);
    const std::optional<std::pair<int, int>> range = IdSpectrum();
    if (!range) return;
    LogSpectrum(battleMapID, *range);
    if (islandPositions.empty()) return;
    const int m = GameData::Battle().MaxBattleID;
    const int stars = GameData::TotalStars();
    const bool showAll = ProgressLockCatalog::CanShowAllBattles();
    for (size_t i = 0; i < islandPositions.size(); ++i) {
        // Anchor i stands for battle first + i: on a map from 11 to 20, anchor 3 is battle 14.
        // Anchors past the last battle stay unused, and battles past the last anchor get no
        // island.
        const int b = range->first + static_cast<int>(i);
        if (b > range->second) break;
        const int need = StarLockCatalog::StarsNeededForBattle(b);
        IslandState state;
        // With MaxBattleID 5, battle 4 is completed whatever the stars, battle 5 is next or
        // star-locked, and battle 6 is unlocked or star-locked. Exactly the needed number of stars
        // is enough.
        if (b < m) state = IslandState::Completed;
        else if (b == m) state = stars >= need ? IslandState::Next : IslandState::StarLocked;
        else state = stars < need ? IslandState::StarLocked : IslandState::Unlocked;
        // Overrides the choice above, even for completed battles; battle 1 alone keeps its state.
        if (!showAll && b != 1) state = IslandState::ProgressLocked;
        const engine::Vec3 at = islandPositions[i] ? islandPositions[i]->transform()->localPosition() : engine::Vec3{};
        engine::GameObject* go = PrefabLoader::instance
                                     ? PrefabLoader::instance->InstantiatePrefabByName("BattleMapIslandPrefab", at,
                                                                                       islandsPanel.get(), true, 1.0f)
                                     : nullptr;
        auto* island = go ? go->GetComponent<BattleMapIsland>() : nullptr;
        if (!island) continue;
        go->SetName("BattleMapIsland_" + std::to_string(b));
        island->Init(b, state);
        islands.emplace_back(island);
    }
}

void BattleMapUI::UpdateStates() {
    const std::optional<std::pair<int, int>> range = IdSpectrum();
    // Looks at the islands of the earlier build; without them the buttons are left alone, but the
    // rebuild at the end still runs.
    if (!islands.empty() && range) {
        LogSpectrum(battleMapID, *range);
        // Counts the next battle too: a last battle of 10 and MaxBattleID 8 give 3, for battles 8,
        // 9 and 10. The lambda below keeps this number, so it has to be set again after progress.
        const int levelsToGo = range->second - GameData::Battle().MaxBattleID + 1;
        if (nextMapButton)
            nextMapButton->Init(
                "Next Battle Map",
                [] {
                    if (BattleUI::instance) BattleUI::instance->ShowNextBattleMap();
                },
                [levelsToGo] {
                    if (BattleUI::instance) BattleUI::instance->NextMapButtonDisabledClick(levelsToGo);
                });
        auto previous = [] {
            if (BattleUI::instance) BattleUI::instance->ShowPreviousBattleMap();
        };
        if (previousMapButton) previousMapButton->Init("Previous Battle Map", previous, previous);
        UpdateMapButtons();
    }
    InstantiateIslands();
}

void BattleMapUI::UpdateMapButtons() {
    ButtonMultiSpriteHandler* next = nextMapButton.get();
    ButtonMultiSpriteHandler* previous = previousMapButton.get();
    if (!contentContainer || !contentContainer->activeSelf()) {
        if (next) next->SetActive(false);
        if (previous) previous->SetActive(false);
        return;
    }
    for (ButtonMultiSpriteHandler* button : {next, previous})
        if (button) {
            button->SetActive(true);
            button->Enabled(true);
        }
    if (previous && (IsPreviousMap() || battleMapID <= 1)) previous->SetActive(false);
    if (next) {
        if (IsNextMap()) next->SetActive(false);
        const std::optional<std::pair<int, int>> range = IdSpectrum();
        // MaxBattleID is still to be fought, so a map that ends at 10 is won from 11 on. On the
        // previous map the button is enabled without this test.
        const bool allWon = range && range->second < GameData::Battle().MaxBattleID;
        next->Enabled(IsPreviousMap() || allWon);
    }
}

void BattleMapUI::SetActive(bool active) {
    // The content comes first, because UpdateMapButtons reads its active flag to decide whether
    // the buttons show.
    if (contentContainer) contentContainer->SetActive(active);
    UpdateMapButtons();
    for (const auto& island : islands)
        if (island) island->ButtonSetActive(active);
}

engine::Vec3 BattleMapUI::GetNextBattleMapIslandPosition() const {
    const std::optional<std::pair<int, int>> range = IdSpectrum();
    const int k = static_cast<int>(islands.size());
    if (!range || k == 0 || !islands.front() || !islands.back()) return transform()->position();
    const int m = GameData::Battle().MaxBattleID;
    const auto [first, last] = *range;
    LogHelper::Log("BattleIslandPosition Next Battle ID: " + std::to_string(m) + "  Spectrum:" + std::to_string(first) +
                   " - " + std::to_string(last) + "   | " + std::to_string(k));
    const BattleMapIsland* island = islands.back().get();
    const char* where = "BattleIslandPosition LAST - Position: ";
    // On a map from 11 to 20 with 10 islands, battle 14 gives 4 < 10 and so index 3, while battle
    // 11 or an earlier one gives the first island. Battle 20 gives 10, which is not below 10, and
    // keeps the last island, as does any later battle.
    if (static_cast<long long>(m) - first + 1 < k) {
        if (first < m) {
            island = islands[static_cast<size_t>(m - first)].get();
            where = "BattleIslandPosition BETWEEN - Position: ";
        } else {
            island = islands.front().get();
            where = "BattleIslandPosition FIRST - Position: ";
        }
    }
    if (!island) return transform()->position();
    const engine::Vec3 at = island->transform()->position();
    LogHelper::Log(std::string(where) + std::to_string(at.x) + ", " + std::to_string(at.y));
    return at;
}

} // namespace vellora
