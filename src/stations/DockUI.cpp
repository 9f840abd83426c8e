#include "stations/DockUI.h"

#include <string>
#include <vector>

#include "core/LogHelper.h"

namespace vellora {

void DockUI::SetOrientation(Orientation orientation) {
    if (orientation != Orientation::R) return;
    for (const auto& panel : flippedPanel) {
        if (!panel) continue;
        engine::Vec3 local = panel->transform()->localPosition();
        local.x = -local.x;
        panel->transform()->SetLocalPosition(local);
    }
}

void DockUI::Init(const std::array<std::string, 4>& sprites, int dockOrd, int amountShips) {
    this->dockOrd = dockOrd;
    this->sprites = sprites;
    engine::Transform* parent = pathsPanel ? pathsPanel->transform() : transform();
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        if (child->gameObject()->GetComponent<DockSectionUI>()) engine::Object::Destroy(child->gameObject());
    dockSections.clear();

    engine::Vec3 lastPos;
    for (int s = 1; s <= amountShips; ++s) {
        const float y = s == 1 ? start_y : lastPos.y + sectionStep;
        lastPos = engine::Vec3(s % 2 == 0 ? x_left : x_right, y, 0.0f);

        auto* go = engine::GameObject::Create("DockSection_" + std::to_string(dockOrd) + "_" + std::to_string(s), parent);
        go->transform()->SetLocalPosition(lastPos);
        auto* section = go->AddComponent<DockSectionUI>();
        section->Init(dockOrd, s);
        section->stationPositionPoint = go;
        section->levelButton = engine::GameObject::Create("LevelButton", go->transform())->AddComponent<LevelButtonUI>();
        dockSections[s] = section;
    }
}

DockSectionUI* DockUI::GetDockSection(int ord) const {
    if (const auto* section = dockSections.Find(ord); section && *section) return section->get();
    const std::string message =
        "DockUI " + std::to_string(dockOrd) + ": docksection not found for shipOrd: " + std::to_string(ord);
    if (const auto* first = dockSections.Find(1); first && *first) {
        LogHelper::LogError(message + " returning fallback ord: 1");
        return first->get();
    }
    LogHelper::LogError(message + " returning null");
    return nullptr;
}

engine::Vec3 DockUI::GetShipPos(int ord) const {
    const DockSectionUI* section = GetDockSection(ord);
    return section ? section->GetStationPosition() : engine::Vec3::zero();
}

} // namespace vellora
