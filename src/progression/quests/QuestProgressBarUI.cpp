/*
 * Draws the bar that shows how far the current cycle is from its star-up. BuildInitialUI sets the
 * width, separators and click handlers and runs when quests are removed, objects are initialized
 * or the world switches. UpdateUI sets only the fills and also runs on each progress event. Both
 * read the counts from QuestManager afresh, so apart from questsLeft_ no quest numbers are kept.
 */
#include "progression/quests/QuestProgressBarUI.h"

#include <algorithm>
#include <string>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestModel.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

namespace {
// Before a world's first quest its cursor lies below the cycle, which would
// count as fewer than no claims.
int Claimed() { return std::max(0, QuestManager::CurrentCycleCompletedQuests()); }
} // namespace

// The share left free on each side: 4 quests give a bar 0.26 of the parent's width, 13 quests one
// of 0.60.
float QuestProgressBarUI::Margin(int n) {
    if (n <= 4) return 0.37f;
    if (n <= 6) return 0.32f;
    if (n <= 8) return 0.27f;
    if (n <= 12) return 0.23f;
    return 0.20f;
}

void QuestProgressBarUI::Start() {
    // Until this is set, OnEnable only subscribes and leaves the first build to Start.
    started_ = true;
    BuildInitialUI();
}

void QuestProgressBarUI::OnEnable() {
    QuestManager::OnQuestRemovedEvent.Add(this, &QuestProgressBarUI::BuildInitialUI);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &QuestProgressBarUI::BuildInitialUI);
    InitGame::OnWorldIDSwitchedEvent.Add(this, &QuestProgressBarUI::BuildInitialUI);
    QuestManager::OnQuestProgressEvent.Add(this, &QuestProgressBarUI::UpdateUI);
    // Hidden (the battle window) it heard nothing.
    if (started_) BuildInitialUI();
}

// Mirrors OnEnable one for one; a subscription left behind would be doubled at the next enable.
void QuestProgressBarUI::OnDisable() {
    QuestManager::OnQuestRemovedEvent.Remove(this, &QuestProgressBarUI::BuildInitialUI);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &QuestProgressBarUI::BuildInitialUI);
    InitGame::OnWorldIDSwitchedEvent.Remove(this, &QuestProgressBarUI::BuildInitialUI);
    QuestManager::OnQuestProgressEvent.Remove(this, &QuestProgressBarUI::UpdateUI);
}

void QuestProgressBarUI::BuildInitialUI() {
    const int n = QuestManager::CurrentCycleQuestsToStarUp();
    if (mainContent) mainContent->SetActive(n >= 1);
    if (n < 1) return;

    const float b = Margin(n);
    engine::RectTransform* bar = engine::RectTransform::For(gameObject());
    // Only the horizontal anchors change; the vertical ones are read back and kept.
    bar->SetAnchors({b, bar->anchorMin().y}, {1 - b, bar->anchorMax().y});
    bar->SetOffsets({0, 0}, {0, 0});

    if (seperatorPanel) {
        engine::Transform* panel = seperatorPanel->transform();
        while (panel->childCount() > 0) {
            engine::GameObject* old = panel->GetChild(0)->gameObject();
            // The loop ends on the child count, so each old separator is detached first and the
            // loop does not depend on when Destroy takes effect.
            old->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(old);
        }
        // A bar of n parts needs n - 1 separators: 4 quests put them at 0.25, 0.5 and 0.75.
        for (int i = 1; i < n; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Separator_" + std::to_string(i), panel);
            auto* image = go->AddComponent<engine::Image>();
            image->color = engine::Color::black();
            image->raycastTarget = false;
            engine::RectTransform* rt = engine::RectTransform::For(go);
            rt->transform()->SetLocalScale({1, 1, 1});
            rt->transform()->SetLocalPosition({0, 0, 0});
            const float x = static_cast<float>(i) / static_cast<float>(n);
            // Equal left and right anchors pin the separator to one x, so its width comes from the
            // size delta while its height follows the panel.
            rt->SetAnchors({x, 0}, {x, 1});
            rt->SetSizeDelta({kSeparatorWidth, 0});
            rt->SetAnchoredPosition({0, 0});
        }
    }

    UpdateUI();

    // Finished but unclaimed quests still count as left. The number changes with claims, and each
    // claim raises the removed event that rebuilds it.
    questsLeft_ = n - Claimed();
    if (barOnClick) {
        // Each rebuild would otherwise add another pair of handlers, and one click would open the
        // window several times.
        barOnClick->onClick.RemoveAllListeners();
        barOnClick->onClick.AddListener([] {
            if (BoxPreviewWindow::instance) BoxPreviewWindow::instance->Open(BoxCatalog::Boxes::StarUpBox, false);
        });
        barOnClick->onClick.AddListener(engine::Bind(this, &QuestProgressBarUI::ShowQuestsLeft));
    }
}

void QuestProgressBarUI::ShowQuestsLeft() {
    if (PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::QuestsLeft, questsLeft_,
                                            questsLeft_ == 1 ? "" : "s");
}

void QuestProgressBarUI::SetLength(engine::RectTransform* fill, float length) {
    if (!fill) return;
    fill->gameObject()->SetActive(true);
    // Moves only the right edge; the zero offsets then snap the fill to its anchors.
    fill->SetAnchorMax({length, 1});
    fill->SetOffsets({0, 0}, {0, 0});
}

void QuestProgressBarUI::UpdateUI() {
    const int n = QuestManager::CurrentCycleQuestsToStarUp();
    if (n < 1) return;
    // c counts claimed quests and d those finished but still waiting for their claim.
    const int c = Claimed();
    int d = 0;
    for (const auto& [id, quest] : GameData::Quests()) d += quest.Done() ? 1 : 0;
    auto hide = [](engine::RectTransform* fill) {
        if (fill) fill->gameObject()->SetActive(false);
    };
    // With enough claims the full green fill stands alone.
    if (c >= n) {
        hide(fillerYellowCut.get());
        hide(fillerGreenCut.get());
        SetLength(fillerGreenFull.get(), 1.0f);
        return;
    }
    SetLength(fillerYellowCut.get(), static_cast<float>(c) / n);
    // The claims still to be collected would complete the cycle, so the green is full while the
    // yellow keeps showing the claimed share.
    if (c + d >= n) {
        SetLength(fillerGreenFull.get(), 1.0f);
        hide(fillerGreenCut.get());
        return;
    }
    hide(fillerGreenFull.get());
    // The green length includes the claimed part: with n = 5, c = 2 and d = 1, yellow reaches 0.4
    // and green 0.6.
    if (d > 0) SetLength(fillerGreenCut.get(), static_cast<float>(c + d) / n);
    else hide(fillerGreenCut.get());
}

} // namespace vellora
