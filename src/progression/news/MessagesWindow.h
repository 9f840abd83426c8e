#pragma once
#include <set>
#include <string>

#include "engine/Action.h"
#include "engine/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowBase.h"

namespace vellora {

class NewsMessageUI;

// The news inbox. A caller may hand it an action to run when it closes, so
// that the caller's window comes back:
//
//   MessagesWindow::instance->Open(engine::Bind(this, &SettingsWindow::Open));
class MessagesWindow : public WindowBase, public engine::SingleInstance<MessagesWindow> {
public:
    // Template name of one message.
    std::string newsMessagesPrefab;
    engine::Ref<engine::RectTransform> newsContentPanel;
    engine::Ref<engine::GameObject> upToDate;
    engine::Ref<engine::GameObject> topStop;
    engine::Ref<engine::GameObject> bottomStop;
    // Height of one listed message in canvas units.
    float messageHeight = 560.0f;

    void Open() override;
    void Open(engine::Action<> runOnClose);
    // Runs the kept action once, after the inbox is hidden.
    void Close() override;
    void OnScrolled();
    // The object's world height with its rectangle brought up to date.
    static float WorldHeight(engine::GameObject& go);

    const std::set<NewsMessageUI*>& NewsMessageUIs() const { return newsMessageUIs_; }

protected:
    void Awake() override { ClaimInstance(false, false); }
    // The scroll list has no position notification of its own: a moved
    // content (or the first frame after opening) counts as scrolled.
    void LateUpdate() override;

private:
    std::set<NewsMessageUI*> newsMessageUIs_;
    engine::Action<> runOnClose_;
    bool scrollSeen_ = false;
    engine::Vec3 lastContentPosition_;
};

} // namespace vellora
