/*
 * Builds a monument's portrait inside a panel and shows its progress through stacked looks.
 * CreateIn comes first and returns the component on which SetVisualLevel is then called.
 */
#include "progression/monuments/MonumentCanvasUI.h"

#include <algorithm>

#include "core/boot/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "progression/monuments/MonumentCatalog.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {

MonumentCanvasUI* MonumentCanvasUI::CreateIn(engine::GameObject* panel, int worldID, int monumentOrd, bool small) {
    // Tested before the children are destroyed, so a missing loader leaves the old portrait in
    // place.
    if (!panel || !PrefabLoader::instance) return nullptr;
    panel->DestroyChildren();
    engine::GameObject* portrait = PrefabLoader::instance->InstantiatePrefabByName(
        MonumentCatalog::GetMonumentCanvasPrefab(worldID, monumentOrd, small), {}, panel, true);
    // If the prefab could not be created, the panel is by now empty and the caller gets null.
    return portrait ? portrait->GetComponent<MonumentCanvasUI>() : nullptr;
}

void MonumentCanvasUI::SetVisualLevel(int level, float transparency) {
    // With five looks, level 9 becomes 4 and level -1 becomes 0, so the base stays on. An empty
    // list gives 0 and the loop does nothing.
    const int last = std::clamp(level, 0, std::max(0, static_cast<int>(visualLevels.size()) - 1));
    for (int i = 0; i < static_cast<int>(visualLevels.size()); ++i)
        if (ObjectSwitcherHelper* look = visualLevels[i].get())
            look->SetActiveAndDeactivateWithTransparency(i <= last, i <= last ? 0.0f : transparency);
}

} // namespace vellora
