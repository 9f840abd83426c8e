#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine

// What a box may hold at the current stars: a new champion, the champion
// cards, the coin, token and gem ranges and the badge chances.
class BoxPreviewWindow : public WindowBase, public engine::SingleInstance<BoxPreviewWindow> {
public:
    engine::Ref<engine::Image> boxIcon;
    engine::Ref<engine::Text> windowTitle;
    engine::Ref<engine::Text> boxDescriptionText;
    engine::Ref<engine::GameObject> currencyContentPanel;
    engine::Ref<engine::GameObject> badgeContentPanel;
    std::string rowTemplate;

    using WindowBase::Open;
    // openForQuest when a quest's reward is shown.
    void Open(const std::string& boxType, bool openForQuest);

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
