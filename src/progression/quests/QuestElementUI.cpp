/*
 * Binds a card to a quest id and redraws it from the live record on each progress event. Init sets
 * the id and the reward icons, then UpdateUI picks the state, SetState redraws what depends on the
 * state and UpdateValues moves the bar and the count. A tap either opens the box and claims
 * through QuestManager, or starts the preview coroutine. The handle preview_ ties that coroutine
 * to the methods that stop it, so one animation at a time moves the strip.
 */
#include "progression/quests/QuestElementUI.h"

#include <algorithm>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/media/AudioManager.h"
#include "core/media/SpriteLoader.h"
#include "engine/Mathf.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestCatalog.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestUI.h"
#include "ui/RisingNumbers.h"

namespace vellora {

namespace {
constexpr const char* kStarUpBox = BoxCatalog::Boxes::StarUpBox;

// Zero offsets make the strip fill exactly the area between its anchors, so moving the anchors
// moves the strip.
void Place(engine::RectTransform* strip, engine::Vec2 min, engine::Vec2 max) {
    strip->SetAnchors(min, max);
    strip->SetOffsets({0, 0}, {0, 0});
}
} // namespace

// Registered until OnDestroy, not until OnDisable, so a disabled card keeps following its quest.
void QuestElementUI::Start() { QuestManager::OnQuestProgressEvent.Add(this, &QuestElementUI::UpdateUI); }

void QuestElementUI::OnDestroy() { QuestManager::OnQuestProgressEvent.Remove(this, &QuestElementUI::UpdateUI); }

void QuestElementUI::OnDisable() { DeactivateRewardPreviewSlider(); }

QuestModel* QuestElementUI::Quest() const {
    WorldModel::QuestMap& quests = GameData::Quests();
    auto it = quests.find(QuestID);
    return it == quests.end() ? nullptr : &it->second;
}

std::string QuestElementUI::RewardBox(const QuestModel& quest) const {
    // Compares the cycle's whole requirement, which claims do not lower, so the star-up box
    // appears in cycles that need a single quest.
    if (QuestManager::CurrentCycleQuestsToStarUp() == 1) return kStarUpBox;
    return quest.BoxReward.value_or("");
}

void QuestElementUI::Init(int questID) {
    QuestID = questID;
    gameObject()->SetName("Quest_" + std::to_string(questID));
    const QuestModel* quest = Quest();
    if (!quest) return;
    const engine::Sprite* box = BoxCatalog::GetBoxSprite(RewardBox(*quest));
    if (rewardIcon) rewardIcon->sprite = box;
    if (rewardPreviewIcon) rewardPreviewIcon->sprite = box;
    DeactivateRewardPreviewSlider();
    UpdateUI();
}

void QuestElementUI::UpdateUI() {
    const QuestModel* quest = Quest();
    if (!quest) return;
    if (quest->Done()) {
        // Sounds on the change into Done. A card first shown with a finished quest sounds too,
        // since currentState starts at none.
        if (currentState != State::Done) AudioManager::Play(AudioManager::Type::QuestDone);
        SetState(State::Done, *quest);
    } else {
        SetState(State::Running, *quest);
    }
    UpdateValues(*quest);
}

void QuestElementUI::SetState(State state, const QuestModel& quest) {
    // Further events in the same state end here and leave icons, description and animator
    // untouched.
    if (state == currentState) return;
    currentState = state;
    auto [main, overlay] = QuestCatalog::GetQuestIcon(QuestID);
    if (questIcon) questIcon->sprite = main;
    if (additionalIcon) {
        additionalIcon->sprite = overlay;
        additionalIcon->gameObject()->SetActive(overlay != nullptr);
    }
    if (questDescription) questDescription->text = quest.Description();
    const bool done = state == State::Done;
    if (sliderFiller)
        sliderFiller->sprite =
            SpriteLoader::GetSpriteByName(done ? "LoadingBar_FillerGreen" : "LoadingBar_FillerYellow");
    if (completedBackground) completedBackground->SetActive(done);
    if (animator && gameObject()->activeInHierarchy()) animator->SetBool("active", done);
}

void QuestElementUI::UpdateValues(const QuestModel& quest) {
    if (sliderFiller) {
        const float p = std::clamp(quest.Progress(), 0.0f, 1.0f);
        engine::RectTransform* rt = engine::RectTransform::For(sliderFiller->gameObject());
        // Reaching 30 of 120 gives p = 0.25: the fill ends at a quarter of its parent's width,
        // inset by 2 on each side.
        rt->SetAnchors({0, 0}, {p, 1});
        rt->SetOffsets({2, 2}, {-2, -2});
        // Without progress the inset leaves a rectangle of negative width, drawn as a sliver.
        sliderFiller->SetEnabled(p > 0.0f);
    }
    // The reached value can run past the target; 130 of 120 is shown as 120.
    if (sliderText)
        sliderText->SetAmount(std::min(quest.TargetValue, quest.ReachedValue), true, true, true, "",
                              " / " + NumberFormat::NoDecimals(quest.TargetValue), true, false);
}

void QuestElementUI::OnQuestClick() {
    const QuestModel* quest = Quest();
    if (!quest) return;
    if (quest->Done()) {
        // Claimed only while active and done, so a second tap opens no second box.
        const std::string box = quest->BoxReward.value_or("");
        const int id = QuestID;
        // Opening the box runs code outside this card, so the record is looked up again before the
        // claim instead of reusing the earlier pointer.
        BoxManager::OpenLootBox(box);
        if (const QuestModel* still = Quest(); still && still->Done()) QuestManager::ReportRewardEarned(id);
        return;
    }
    // Closes the previews first; done after the start below, it would hide this card's own strip
    // again.
    if (QuestUI::instance) QuestUI::instance->DeactivateAllRewardPreviewSliders();
    StopCoroutine(preview_);
    preview_ = StartCoroutine(RewardPreviewAnimation());
    if (GameData::TotalStars() > 0)
        if (engine::Action<> action = QuestCatalog::GetClickFunction(QuestID)) action();
}

void QuestElementUI::OnRewardPreviewClick() {
    const QuestModel* quest = Quest();
    if (!quest || !BoxPreviewWindow::instance) return;
    BoxPreviewWindow::instance->Open(RewardBox(*quest), true);
}

void QuestElementUI::DeactivateRewardPreviewSlider() {
    StopCoroutine(preview_);
    preview_ = {};
    if (rewardPreviewSlider) rewardPreviewSlider->gameObject()->SetActive(false);
}

engine::Routine QuestElementUI::RewardPreviewAnimation() {
    engine::Ref<engine::RectTransform> strip = rewardPreviewSlider;
    if (!strip) co_return;
    // The slider constants hold vertical ranges, x as the lower and y as the upper anchor. The
    // strip's horizontal anchors are kept.
    const engine::Vec2 startMin{strip->anchorMin().x, sliderPositionUp.x};
    const engine::Vec2 startMax{strip->anchorMax().x, sliderPositionUp.y};
    const engine::Vec2 endMin{strip->anchorMin().x, sliderPositionDown.x};
    const engine::Vec2 endMax{strip->anchorMax().x, sliderPositionDown.y};
    Place(strip.get(), startMin, startMax);
    strip->gameObject()->SetActive(true);

    float timer = 0.0f;
    // Halfway in, t = 0.5 puts the lower anchor at -0.31 and the upper one at 0.54. Since t stays
    // below 1 in the loop, the exact end position is set after it.
    while (timer < kEntryTime) {
        const float t = timer / kEntryTime;
        Place(strip.get(), engine::Vec2::Lerp(startMin, endMin, t), engine::Vec2::Lerp(startMax, endMax, t));
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // The strip can be destroyed while the routine is suspended, so it is checked after a wait
        // and before its next use.
        if (!strip) co_return;
    }
    Place(strip.get(), endMin, endMax);

    for (timer = 0.0f; timer < kStayTime; timer += engine::Time::deltaTime()) co_await engine::NextFrame{};
    if (!strip) co_return;

    timer = 0.0f;
    while (timer < kExitTime) {
        const float t = timer / kExitTime;
        Place(strip.get(), engine::Vec2::Lerp(endMin, startMin, t), engine::Vec2::Lerp(endMax, startMax, t));
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        if (!strip) co_return;
    }
    strip->gameObject()->SetActive(false);
    // Drops the handle of the finished routine, so a later stop has nothing to act on.
    preview_ = {};
}

} // namespace vellora
