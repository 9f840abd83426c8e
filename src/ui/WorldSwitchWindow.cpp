/*
 * Rebuilds the list of worlds from the save at each open: the old rows are destroyed, every world
 * that passes the listing check gets a row made from the template, and the row fills itself in its
 * own Init. The number of rows made then sets the list's height before the window slides in.
 */
#include "ui/WorldSwitchWindow.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/PlayFabUserData.h"
#include "ui/WorldSwitchUI.h"

namespace vellora {
namespace {

// A list laid out by a grid grows with its rows, so that a scroll view reaches the last one.
void FitList(engine::GameObject* list, int rows) {
    auto* grid = list->GetComponent<engine::GridLayoutGroup>();
    auto* rt = list->GetComponent<engine::RectTransform>();
    if (!grid || !rt) return;
    // Gaps lie only between rows, hence one fewer than the rows and none for an empty list: 3 rows
    // of 100 with spacing 10 and padding 5 + 5 give 300 + 20 + 10 = 330.
    const float height = static_cast<float>(rows) * grid->cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y +
                         static_cast<float>(grid->padding.top + grid->padding.bottom);
    rt->SetSizeDelta({rt->sizeDelta().x, height});
}

} // namespace

bool WorldSwitchWindow::Lists(int worldID) { return worldID < FirstDeveloperWorld || PlayFabUserData::DevMode; }

void WorldSwitchWindow::Open() {
    engine::GameObject* list = worldElementsParentPanel.get();
    if (list) list->DestroyChildren();
    int rows = 0;
    for (const auto& [id, world] : GameData::Data().Worlds) {
        if (!Lists(id)) continue;
        engine::GameObject* row =
            engine::Resources::Instantiate(worldSwitchPrefab, {}, list ? list->transform() : transform());
        if (auto* ui = row ? row->GetComponent<WorldSwitchUI>() : nullptr) ui->Init(world);
        if (row) ++rows;
    }
    if (list) FitList(list, rows);
    SaveGameManager::PlayerPrefs::ReportVisitedWorldSwitch();
    OpenFullScreenFromBottomAnimated();
}

} // namespace vellora
