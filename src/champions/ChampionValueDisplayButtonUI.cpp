/*
 * Loads the stored choice into the toggle at each enable and saves it when the toggle reports a
 * change. The save call takes a disabled flag, so the toggle's on state is negated first.
 */
#include "champions/ChampionValueDisplayButtonUI.h"

#include "core/device/PlayerPrefs.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {

void ChampionValueDisplayButtonUI::OnEnable() {
    if (auto* toggle = gameObject()->GetComponent<CustomToggleUI>())
        toggle->Init(engine::Bind(this, &ChampionValueDisplayButtonUI::Changed),
                     SaveGameManager::PlayerPrefs::ChampCardMultEnabled());
}

void ChampionValueDisplayButtonUI::Changed() {
    if (auto* toggle = gameObject()->GetComponent<CustomToggleUI>())
        SaveGameManager::PlayerPrefs::SwitchChampCardMultDisabled(!toggle->IsOn());
}

} // namespace vellora
