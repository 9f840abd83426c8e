/*
 * Fills one monument tile from its saved record, the catalog's template name and the player's star
 * total. Init derives three states that exclude each other, locked, building and done, and the
 * widgets follow from them. Each widget is tested before use, so a tile may lack some of them.
 */
#include "progression/MonumentWorldSwitchUI.h"

#include <string>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/media/SpriteLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/MonumentCatalog.h"
#include "progression/MonumentModel.h"

namespace vellora {

void MonumentWorldSwitchUI::Init(const MonumentModel& monument) {
    if (portrait) {
        // The building the monument's template stands with ("Monument_3" shows "monument_3").
        std::string picture = MonumentCatalog::GetMonumentPrefab(monument.WorldID, monument.MonumentOrd);
        // Only the first letter differs between template and picture name; the test keeps an empty
        // name from being written to.
        if (!picture.empty()) picture[0] = 'm';
        portrait->sprite = SpriteLoader::GetSpriteByName(picture);
    }
    if (stageText) stageText->text = std::to_string(monument.CurrentStage) + " / " + std::to_string(monument.MaxStage);
    const bool locked =
        GameData::TotalStars() < StarLockCatalog::StarsNeededForMonument(monument.WorldID, monument.MonumentOrd);
    const double left = monument.BuildCompleteIn().TotalSeconds();
    // A lock hides a running build. Unlocked and in progress, 90 seconds left means building,
    // while 0 or less means done; with no build in progress, neither holds.
    const bool building = !locked && monument.InProgress && left > 0.0;
    const bool done = !locked && monument.InProgress && !building;
    if (stateText)
        stateText->text = locked     ? "- Locked -"
                          : building ? NumberFormat::TimeStringFromTimeSpanAbb(monument.BuildCompleteIn())
                                     : "";
    // The panel goes away in the done and idle states, when its text is empty.
    if (statePanel) statePanel->SetActive(locked || building);
    if (doneMark) doneMark->SetActive(done);
}

} // namespace vellora
