#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimerHandle.h"

namespace vellora {

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class WindowBase;

// The shop's free-box widget: the next box's chest (a tap previews it), the
// countdown to the next box, and the open button once one is ready. While
// shown it re-reads the queue every half second and the chest after every
// window close; without fresh server time it says it is offline.
//
// Its template is built by content/windows/ShopPrefab.cpp.
class FreeBoxUI : public engine::Component {
public:
    static constexpr float kRefreshPeriodS = 0.5f;

    engine::Ref<engine::Image> freeBoxIcon;
    engine::Ref<engine::Text> readyInText;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> notReadyButton;
    engine::Ref<engine::Button> boxClickButton;

    // The next box's chest and preview, while the shop is open and a box is queued.
    void RefreshIcon();
    // The countdown text and which button shows.
    void RefreshState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowClosed(WindowBase* window);

    engine::TimerHandle refresh_;
};

} // namespace vellora
