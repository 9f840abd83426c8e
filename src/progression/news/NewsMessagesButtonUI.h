/*
 * Ties an icon object and its text to one shared component that can be refreshed or clicked, and
 * keeps a private flag, false at first, between its creation and destruction hooks.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/text/Text.h"

namespace vellora {

// The main screen's news button with its unread badge.
class NewsMessagesButtonUI : public engine::Component, public engine::SingleInstance<NewsMessagesButtonUI> {
public:
    engine::Ref<engine::Text> iconText;
    engine::Ref<engine::GameObject> icon;

    void UpdateUI();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace vellora
