#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class RectTransform;
}
class CustomToggleUI;
class ManagementElementUI;

// Every station of the current world at a glance, laid out like the
// production chain: the export row, then one element per dock in the
// factory, carrier and delivery lanes (two docks in the first world, three
// in the others). Two switches, kept on the device, add the champion and
// the running ad boosts to the per-second values.
class ManagementWindow : public WindowBase, public engine::SingleInstance<ManagementWindow> {
public:
    using OnManagementToggleChanged = engine::Event<>;
    // After either switch changed.
    static inline OnManagementToggleChanged OnManagementToggleChangedEvent;

    engine::Ref<CustomToggleUI> includeChampToggle;
    engine::Ref<CustomToggleUI> includeAdBoostToggle;
    engine::Ref<ManagementElementUI> exportElement;
    engine::Ref<engine::GameObject> factoryParentPanel;
    engine::Ref<engine::GameObject> carrierParentPanel;
    engine::Ref<engine::GameObject> deliveryParentPanel;
    // The lane element's template name.
    std::string managementElementPrefab;
    engine::Ref<engine::GameObject> visualLanesTwo;
    engine::Ref<engine::GameObject> visualLanesThree;

    // Rebuilds the lanes, closes the settings window and opens.
    void Open() override;
    // Lane placement of dock `pos` of `totalCount`: three and two per lane
    // have their places; other counts keep the template's anchors.
    static void PositionElementInPanel(engine::RectTransform* element, int pos, int totalCount);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    template <class Map>
    void FillLane(engine::GameObject* parent, const Map& records, int type);
    void ChampToggleChanged();
    void AdBoostToggleChanged();
};

} // namespace vellora
