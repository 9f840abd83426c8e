/*
 * Keeps the row of quest cards in step with the quests of GameData. Start subscribes to five
 * static events and OnDestroy takes the same five off again. Quest and loading events lead to
 * UpdateUI, which compares the panel's children with the quest map and passes the quest count to
 * PositionCards. Window events switch the whole game object off and on, so the notch shift is
 * applied again on each enabling.
 */
#include "progression/quests/QuestUI.h"

#include <set>
#include <typeinfo>
#include <vector>

#include "battle/BattleWindow.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestElementUI.h"
#include "progression/quests/QuestManager.h"
#include "ui/WindowManager.h"
#include "ui/layout/NotchHelper.h"

namespace vellora {

// Subscribes here and not in OnEnable, because OnWindowOpened deactivates this very object and the
// closing event must still reach it to bring it back.
void QuestUI::Start() {
    QuestManager::OnQuestRemovedEvent.Add(this, &QuestUI::UpdateUI);
    QuestManager::OnQuestCreatedEvent.Add(this, &QuestUI::UpdateUI);
    InitGame::OnLoadingDoneEvent.Add(this, &QuestUI::UpdateUI);
    WindowManager::OnWindowOpenedEvent.Add(this, &QuestUI::OnWindowOpened);
    WindowManager::OnWindowClosedEvent.Add(this, &QuestUI::OnWindowClosed);
    // The loading may have ended before the bar started.
    UpdateUI();
}

void QuestUI::OnDestroy() {
    QuestManager::OnQuestRemovedEvent.Remove(this, &QuestUI::UpdateUI);
    QuestManager::OnQuestCreatedEvent.Remove(this, &QuestUI::UpdateUI);
    InitGame::OnLoadingDoneEvent.Remove(this, &QuestUI::UpdateUI);
    WindowManager::OnWindowOpenedEvent.Remove(this, &QuestUI::OnWindowOpened);
    WindowManager::OnWindowClosedEvent.Remove(this, &QuestUI::OnWindowClosed);
}

void QuestUI::OnEnable() { SetDisplayType(NotchHelper::GetDisplayType(), 0.0f, false); }

void QuestUI::SetDisplayType(DisplayType displayType, float deltaY, bool editor) {
    if (!contentContainer || displayType == DisplayType::none) return;
    float d = 0.0f;
    if (displayType == DisplayType::notch) d = editor ? deltaY : NotchHelper::notchDeltaY();
    else if (displayType == DisplayType::curved) d = editor ? deltaY * 0.5f : NotchHelper::curvedDeltaY();
    // Both anchors move down by the same d, so the height stays one full parent: d = 0.05 gives
    // -0.05 to 0.95.
    contentContainer->SetAnchors({0, -d}, {1, 1 - d});
}

void QuestUI::OnWindowOpened(WindowBase* window) {
    // The null test comes first because typeid on a null dereference throws. The match is exact,
    // so a class derived from BattleWindow would not hide the bar.
    if (window && typeid(*window) == typeid(BattleWindow)) gameObject()->SetActive(false);
}

void QuestUI::OnWindowClosed(WindowBase* /*window*/) { gameObject()->SetActive(true); }

void QuestUI::UpdateUI() {
    if (!questsParentPanel) return;
    engine::Transform* panel = questsParentPanel->transform();
    const WorldModel::QuestMap& quests = GameData::Quests();

    // Detached as well as destroyed, so that the slots count live cards only.
    std::vector<engine::GameObject*> leaving;
    std::set<int> kept;
    // Children are only collected here; detaching one inside this loop would shift the indices and
    // skip its neighbour.
    for (int i = 0; i < panel->childCount(); ++i) {
        engine::GameObject* child = panel->GetChild(i)->gameObject();
        auto* card = child->GetComponent<QuestElementUI>();
        // insert reports false for an id already kept, so a second card of the same quest leaves
        // too, as does a child without a QuestElementUI.
        if (card && quests.count(card->QuestID) && kept.insert(card->QuestID).second) continue;
        leaving.push_back(child);
    }
    for (engine::GameObject* child : leaving) {
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }

    for (const auto& [id, quest] : quests) {
        if (kept.count(id)) continue;
        engine::GameObject* go = engine::Resources::Instantiate(cardTemplate, {}, panel);
        if (!go) return;
        if (auto* card = go->GetComponent<QuestElementUI>()) card->Init(id);
    }

    PositionCards(static_cast<int>(quests.size()));
    if (starUpButton) starUpButton->SetActive(false);
}

// Slots are horizontal anchor fractions. Two cards stand at 0.1233 to 0.4383 and 0.5617 to 0.8767,
// which makes the gap equal to both margins. With zero or more than three quests the list stays
// empty and no card is moved.
void QuestUI::PositionCards(int questCount) {
    struct Slot {
        float min, max;
    };
    const float m = kTwoCardMargin;
    std::vector<Slot> slots;
    if (questCount == 1) slots = {{0.3425f, 0.6575f}};
    else if (questCount == 2) slots = {{m, m + kCardWidth}, {1 - m - kCardWidth, 1 - m}};
    else if (questCount == 3) slots = {{0.0f, kCardWidth}, {0.3425f, 0.6575f}, {0.685f, 1.0f}};
    engine::Transform* panel = questsParentPanel->transform();
    for (int i = 0; i < panel->childCount() && i < static_cast<int>(slots.size()); ++i) {
        engine::RectTransform* rt = engine::RectTransform::For(panel->GetChild(i)->gameObject());
        rt->SetAnchors({slots[i].min, 0}, {slots[i].max, 1});
        // Zero offsets make the card fill its slot exactly, whatever size the template had.
        rt->SetOffsets({0, 0}, {0, 0});
    }
}

void QuestUI::DeactivateAllRewardPreviewSliders() {
    if (!questsParentPanel) return;
    for (QuestElementUI* card : questsParentPanel->gameObject()->GetComponentsInChildren<QuestElementUI>(true))
        card->DeactivateRewardPreviewSlider();
}

} // namespace vellora
