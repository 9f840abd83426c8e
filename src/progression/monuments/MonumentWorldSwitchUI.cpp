/*
 * Keeps a monument tile in step with its record. Init stores the world and ordinal, draws the
 * portrait and picks the state to show; after that the local tick rewrites the text through
 * UpdateTimeText while the monument is in progress. Both look the record up again by the stored
 * pair and stop quietly when it is not found.
 */
#include "progression/monuments/MonumentWorldSwitchUI.h"

#include <string>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/text/Text.h"
#include "progression/monuments/MonumentCanvasUI.h"
#include "progression/monuments/MonumentCatalog.h"
#include "progression/monuments/MonumentManager.h"
#include "progression/monuments/MonumentModel.h"

namespace vellora {

namespace {
constexpr float kSmallCapsScale = 0.8f;
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

MonumentModel* MonumentWorldSwitchUI::monument() const { return MonumentManager::Find(worldID, monumentOrd); }

// The tick subscription lasts only while the tile is enabled; OnDisable takes it away again.
void MonumentWorldSwitchUI::OnEnable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &MonumentWorldSwitchUI::UpdateTimeText);
}

void MonumentWorldSwitchUI::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &MonumentWorldSwitchUI::UpdateTimeText);
}

// The pair must be stored first, since the portrait and the lookup below depend on it. The marks
// and the text are then put back to a neutral state, so a second Init leaves nothing over from the
// state shown before.
void MonumentWorldSwitchUI::Init(const MonumentModel& model) {
    worldID = model.WorldID;
    monumentOrd = model.MonumentOrd;
    UpdateMonumentPortrait();
    Show(checkMark.get(), false);
    Show(timeLeftPanel.get(), true);
    Show(doneMark.get(), false);
    SetText("", false);
    const MonumentModel* m = monument();
    if (!m) return;
    if (!m->InProgress) {
        // The star check comes before the stage check, so a monument short of stars reads as
        // locked whatever its stage.
        if (GameData::TotalStars() < m->StarsNeededForUnlock()) {
            SetText("- Locked -", true);
        } else if (m->CurrentStage == m->MaxStage) {
            Show(checkMark.get(), true);
            Show(timeLeftPanel.get(), false);
        } else {
            SetText(std::to_string(m->CurrentStage) + " / " + std::to_string(m->MaxStage), false);
        }
        return;
    }
    UpdateTimeText();
    Show(doneMark.get(), m->BuildCompleteIn().TotalSeconds() <= 0.0);
}

void MonumentWorldSwitchUI::UpdateTimeText() {
    const MonumentModel* m = monument();
    // Leaves the locked, stage count or finished display from Init alone when a tick arrives for a
    // monument that is not being built.
    if (!m || !m->InProgress) return;
    // Being offline is tested first: a build whose time has run out still reads "In Progress"
    // until the server time is online again.
    if (!ServerTimeManager::IsOnline()) SetText("In Progress", true);
    else if (m->BuildCompleteIn().TotalSeconds() <= 0.0) SetText("DONE", true);
    else SetText(m->BuildCompleteInString(), false);
}

void MonumentWorldSwitchUI::UpdateMonumentPortrait() {
    // The portrait is created once and kept; later calls change only its visual level.
    if (!monumentPortrait)
        monumentPortrait = MonumentCanvasUI::CreateIn(monumentPanel.get(), worldID, monumentOrd, true);
    if (const MonumentModel* m = monument(); m && monumentPortrait)
        monumentPortrait->SetVisualLevel(m->CurrentStage, 0.15f);
}

void MonumentWorldSwitchUI::SetText(const char* text, bool smallCaps) { SetText(std::string(text), smallCaps); }

void MonumentWorldSwitchUI::SetText(const std::string& text, bool smallCaps) {
    if (!timeLeftText) return;
    // The normal size is read once, before the first scaling. With a size of 20, small capitals
    // give 16 and the next normal text returns to 20; reading the size on each call would shrink
    // it further, from 16 to 12.8.
    if (normalFontSize_ <= 0.0f) normalFontSize_ = timeLeftText->fontSize;
    timeLeftText->text = text;
    timeLeftText->fontSize = smallCaps ? normalFontSize_ * kSmallCapsScale : normalFontSize_;
}

} // namespace vellora
