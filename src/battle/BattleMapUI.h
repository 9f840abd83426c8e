#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/Vec3.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
class BattleMapIsland;
class ButtonMultiSpriteHandler;

// One battle map: an island per battle on its anchors, completed, next or
// locked by the progress and the stars, and the buttons to the next and the
// previous map.
class BattleMapUI : public engine::Component {
public:
    engine::Ref<engine::ScrollPlane> scrollPlane;
    int battleMapID = 0;
    std::vector<engine::Ref<BattleMapIsland>> islands;
    engine::Ref<engine::GameObject> contentContainer;
    engine::Ref<ButtonMultiSpriteHandler> nextMapButton;
    engine::Ref<ButtonMultiSpriteHandler> previousMapButton;
    // One anchor per island slot, in battle order.
    std::vector<engine::Ref<engine::GameObject>> islandPositions;
    engine::Ref<engine::GameObject> islandsPanel;

    void Init(int id);
    void InstantiateIslands();
    // The buttons and the islands again for the progress now.
    void UpdateStates();
    void UpdateMapButtons();
    void SetActive(bool active);
    // The next battle's island (the first or last when it is off this map);
    // the map's own position without islands.
    engine::Vec3 GetNextBattleMapIslandPosition() const;

    bool IsPreviousMap() const;
    bool IsNextMap() const;
    // The map's (first, last) battle ids; none for a map without battles.
    std::optional<std::pair<int, int>> IdSpectrum() const;
};

} // namespace vellora
