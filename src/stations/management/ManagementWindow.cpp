/*
 * Builds the management overview anew each time it opens: one element per factory, carrier and
 * dock record, plus the fixed export element. The two boost switches store a saved preference and
 * then raise an event, on which the elements read the preference back and recalculate.
 */
#include "stations/management/ManagementWindow.h"

#include "core/device/PlayerPrefs.h"
#include "core/GameData.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "production/StationType.h"
#include "stations/management/ManagementElementUI.h"
#include "ui/buttons/CustomToggleUI.h"
#include "ui/SettingsWindow.h"

namespace vellora {

// Positions count from 1. Three elements span 0 to 0.3, 0.35 to 0.65 and 0.7 to 1 of the width;
// two span 0.15 to 0.45 and 0.55 to 0.85. Other totals keep their anchors and only have the
// offsets zeroed.
void ManagementWindow::PositionElementInPanel(engine::RectTransform* element, int pos, int totalCount) {
    if (!element) return;
    const float p = static_cast<float>(pos);
    if (totalCount == 3) element->SetAnchors({(p - 1) * 0.35f, 0}, {p * 0.3f + (p - 1) * 0.05f, 1});
    else if (totalCount == 2) element->SetAnchors({(p - 1) * 0.4f + 0.15f, 0}, {p * 0.3f + 0.15f + (p - 1) * 0.1f, 1});
    element->SetOffsets({0, 0}, {0, 0});
}

template <class Map>
void ManagementWindow::FillLane(engine::GameObject* parent, const Map& records, int type) {
    if (!parent) return;
    // Clears the elements of the previous opening, which would otherwise remain beneath the new
    // ones.
    parent->DestroyChildren();
    const int total = static_cast<int>(records.size());
    for (const auto& [dockOrd, record] : records) {
        engine::GameObject* go = engine::Resources::Instantiate(managementElementPrefab, {}, parent->transform());
        ManagementElementUI* element = go ? go->GetComponent<ManagementElementUI>() : nullptr;
        if (!element) continue;
        // The dock number doubles as the position, so the docks must be numbered from 1 without
        // gaps to fit the lane.
        PositionElementInPanel(engine::RectTransform::For(go), dockOrd, total);
        element->Init(static_cast<StationType>(type), dockOrd);
    }
}

void ManagementWindow::Open() {
    // The backdrop follows the world while the elements follow the record count, so world 1 needs
    // two records per lane to match.
    const bool two = GameData::CurrentWorldID() == 1;
    if (visualLanesTwo) visualLanesTwo->SetActive(two);
    if (visualLanesThree) visualLanesThree->SetActive(!two);
    if (exportElement) exportElement->Init(StationType::Export, 0);
    FillLane(factoryParentPanel.get(), GameData::Factories(), static_cast<int>(StationType::Factory));
    FillLane(carrierParentPanel.get(), GameData::Carriers(), static_cast<int>(StationType::Carrier));
    FillLane(deliveryParentPanel.get(), GameData::Docks(), static_cast<int>(StationType::Delivery));
    if (SettingsWindow::instance && SettingsWindow::instance->IsOpen()) SettingsWindow::instance->Close();
    WindowBase::Open();
    if (includeChampToggle)
        includeChampToggle->Init(engine::Bind(this, &ManagementWindow::ChampToggleChanged),
                                 SaveGameManager::PlayerPrefs::ManagementChampBoostEnabled());
    if (includeAdBoostToggle)
        includeAdBoostToggle->Init(engine::Bind(this, &ManagementWindow::AdBoostToggleChanged),
                                   SaveGameManager::PlayerPrefs::ManagementAdBoostEnabled());
}

void ManagementWindow::ChampToggleChanged() {
    // Stored before the event is raised, because the elements read the saved preference and not
    // the toggle.
    if (includeChampToggle) SaveGameManager::PlayerPrefs::SwitchManagementChampBoostEnabled(includeChampToggle->IsOn());
    OnManagementToggleChangedEvent.Raise();
}

// Keeps the same order as the champion switch: store, then raise.
void ManagementWindow::AdBoostToggleChanged() {
    if (includeAdBoostToggle)
        SaveGameManager::PlayerPrefs::SwitchManagementAdBoostEnabled(includeAdBoostToggle->IsOn());
    OnManagementToggleChangedEvent.Raise();
}

} // namespace vellora
