#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Image;
class Sprite;
} // namespace engine

// A buyer's avatar on an offer card, in the order window's avatar row and on
// the order in progress; highlighted with a pop when its offer is shown.
//
// Its template is built by content/windows/ExportOrderWindowPrefab.cpp.
class ExportOrderAvatarUI : public engine::Component {
public:
    static constexpr float PopGrowTime = 0.17f;
    static constexpr float PopShrinkTime = 0.1f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::Image> backgroundColor;

    void Init(const engine::Sprite* iconSprite, engine::Color background);
    void Highlight(bool color, bool pop);
    void Lowlight();

private:
    void SetScale(float s);
    engine::Routine Pop();
    engine::RoutineHandle pop_;
};

} // namespace vellora
