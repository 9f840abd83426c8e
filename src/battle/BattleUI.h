#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleCatalog.h"
#include "battle/BattleMapUI.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The switch between the battle map and the arena, keeping the map views of
// the previous, current and next map (the current one holds the next
// battle).
//
//   BattleUI::instance->SetState(BattleUI::State::BattleMap);  // the footer
//   BattleUI::instance->SetState(BattleUI::State::BattleMain); // entering a battle
class BattleUI : public engine::Component, public engine::SingleInstance<BattleUI> {
public:
    enum class State { None = 0, BattleMap = 1, BattleStartWindow = 2, BattleMain = 3 };
    enum class MapView { Last = 0, Current = 1, Next = 2 };

    // The arena's parent and the loaded arena (none until the first fight).
    engine::Ref<engine::GameObject> battleBackgroundPanel;
    engine::Ref<BattleBackgroundUI> battleBackground;
    // Previous, current and next map id; the previous may be 0 (none).
    std::array<int, 3> battleMapIDs{0, 1, 2};
    std::int32_t currentBattleMapIDView = 1;
    // The map view being shown; read by the camera.
    engine::Ref<BattleMapUI> CurrentMapUI;
    // Map id -> its view.
    std::map<int, engine::Ref<BattleMapUI>> battleMapUI;

    // After the views of the three maps were spawned and registered.
    void Init();
    void SetBattleMapUI(int id, BattleMapUI* view);
    // A missing view is spawned hidden, with an error line.
    BattleMapUI* GetBattleMapUI(int id);
    std::vector<int> GetAllBattleMapUIIDs() const;
    void DestroyBattleMapUI(int id);

    void SetState(State newState);
    void SetBattleMapView(MapView view);
    void ShowNextBattleMap();
    void ShowPreviousBattleMap();
    void NextMapButtonDisabledClick(int levelsToGo);
    // The views of C - 1, C and C + 1 exist, no others.
    void CheckCurrentBattleMapInstances();
    // The arena of the next battle's map, spawned when another is loaded.
    void LoadBattleBackground();

    const BattleCatalog::BattleConfig* BattleConfig() const;
    engine::ScrollPlane* BattleMainScrollPlane() const;
    engine::ScrollPlane* BattleMapScrollPlane() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMap(int id, bool shown);
    int CurrentMapID() const;
};

} // namespace vellora
