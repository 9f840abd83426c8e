/*
 * Draws one world's entry in the world switch window: its name, stars and monuments, its state,
 * its coins or bonus quest, and the time until it falls asleep. Init has to come first. It keeps
 * only the world's ID, and the later updates look the model up again, returning early when there
 * is none. Init also settles currentState, which decides what UpdateByState shows and whether
 * UpdateCoinsText adds projected income. While the entry is enabled, the time and coin events
 * refresh it.
 */
#include "ui/WorldSwitchUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/InitGame.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldModel.h"
#include "progression/monuments/MonumentWorldSwitchUI.h"
#include "progression/quests/QuestCatalog.h"
#include "ui/RisingNumbers.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {
namespace {

using engine::Color;

// The two colours differ only in alpha, so a fade leaves the image's tint alone.
constexpr Color kZHidden{1, 1, 1, 0};
constexpr Color kZShown{1, 1, 1, 1};

// A part that is not assigned is skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

// An ID of zero or less stands for no world and gives null.
WorldModel* WorldSwitchUI::world() const { return worldID_ > 0 ? GameData::World(worldID_) : nullptr; }

bool WorldSwitchUI::WindowOpen() { return WorldSwitchWindow::instance && WorldSwitchWindow::instance->IsOpen(); }

void WorldSwitchUI::OnEnable() {
    // Each Add here has its matching Remove in OnDisable, so switching the entry off and on does
    // not subscribe it twice.
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &WorldSwitchUI::UpdateWakeTime);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &WorldSwitchUI::UpdateCoinsTextDynamic);
}

void WorldSwitchUI::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &WorldSwitchUI::UpdateWakeTime);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &WorldSwitchUI::UpdateCoinsTextDynamic);
}

void WorldSwitchUI::Init(const WorldModel& model) {
    // Set before anything below, since the updates and loaders find their world through this ID.
    worldID_ = model.ID;
    if (worldNameText) worldNameText->text = WorldCatalog::WorldName(model.ID);
    if (worldNumerText) worldNumerText->text = "#" + std::to_string(model.ID);
    if (worldImage) worldImage->sprite = WorldCatalog::WorldIcon(model.ID);

    if (enterButton) {
        // Init may run again on the same entry; without the clearing, one tap would ask for
        // several world switches.
        enterButton->onClick.RemoveAllListeners();
        // The listener outlives this call, so it captures a copy of the number and not the model
        // reference.
        const int id = model.ID;
        enterButton->onClick.AddListener([id] {
            if (InitGame::instance) InitGame::instance->SwitchWorld(id);
        });
    }

    UpdateWakeTime();
    LoadMonuments();
    LoadStars();

    // The current world is tested first, so it is never shown as locked, whatever its stars.
    if (model.ID == GameData::CurrentWorldID()) {
        currentState = State::Current;
    } else if (model.EnoughStarsToUnlock()) {
        // Missing credibility locks only worlds beyond the highest one started. With
        // MaxWorldStartReport at 3, world 4 stays locked without it, while world 3 is shown as New
        // or Normal.
        const bool neverReached = model.ID > GameData::Data().Statistics.MaxWorldStartReport;
        if (!model.EnoughCredibilityToUnlock() && neverReached) currentState = State::Locked;
        else currentState = model.IsNew() ? State::New : State::Normal;
    } else {
        currentState = State::Locked;
    }

    // Both calls read currentState, so they must follow the choice above.
    UpdateByState();
    UpdateCoinsText(false);
}

void WorldSwitchUI::UpdateByState() {
    const WorldModel* w = world();
    if (!w) return;
    const State s = currentState;
    if (enterButton) enterButton->gameObject()->SetActive(s == State::Normal || s == State::New);
    Show(wakeObject, s == State::Normal);
    Show(coinsPanel, s == State::Normal || s == State::Current);
    Show(monumentParentPanel, true);
    Show(currentWorldBadge, s == State::Current);
    Show(newBadge, s == State::New);
    Show(lockedOverlay, s == State::Locked);
    // What follows fills the locked overlay, which is hidden in the other states.
    if (s != State::Locked) return;

    // A world can be locked with its stars complete, when only credibility is missing. For a need
    // of 12 the text is then "12" in its own colour, otherwise "12 needed" in white.
    const int needed = StarLockCatalog::StardNeededForWorld(w->ID);
    if (lockedStarText) {
        const bool enough = w->EnoughStarsToUnlock();
        lockedStarText->text = std::to_string(needed) + (enough ? "" : " needed");
        lockedStarText->color = enough ? kEnoughStarsColor : Color::white();
    }
    const int credibilityNeeded = WorldCatalog::GetWorldConfig(w->ID).CredibilityNeeded;
    // Leaving here also keeps the division for the bar below from dividing by zero.
    if (credibilityNeeded <= 0) {
        Show(credibilityPanel, false);
        return;
    }
    const int credibility = GameData::Credibility();
    if (credibilityText)
        credibilityText->text = std::to_string(credibility) + " / " + std::to_string(credibilityNeeded);
    if (credibilityBar)
        credibilityBar->FillBarInstant(static_cast<float>(credibility) / static_cast<float>(credibilityNeeded));
    // Only the world right after the highest one started shows its credibility. With a highest of
    // 3, world 4 does and world 5 shows just its star need.
    Show(credibilityPanel, w->ID == GameData::Data().Statistics.MaxWorldStartReport + 1);
}

// The highest level of this world that still has quests to star up, or -1 if there is none. Counts
// of 3, 4 and 0 for levels 0, 1 and 2 give 1.
int WorldSwitchUI::LastStarUpLevel(int worldID) {
    int last = -1;
    for (const auto& [key, count] : QuestCatalog::questsToStarUp())
        if (key.first == worldID && count > 0) last = std::max(last, key.second);
    return last;
}

void WorldSwitchUI::UpdateCoinsText(bool animated) {
    const WorldModel* w = world();
    if (!w) return;
    // Plain coins and the quest bar exclude each other, so writing coins this way also hides the
    // bar area.
    auto coins = [&](double amount) {
        Show(barArea, false);
        if (coinsText) coinsText->SetAmount(amount, animated, true, false, "", "", true, false);
    };
    // Only a world in the Normal state gets projected idle income on top; the others show their
    // stored coins.
    if (currentState != State::Normal) {
        coins(w->Coins);
        return;
    }
    const double projected = IdleCashManager::GetProjectedIdleCashOtherWorld(w->ID);
    // A world whose stars are complete works on its bonus quests instead.
    const int lastStarUp = LastStarUpLevel(w->ID);
    // Coins are shown while stars are still to be earned. With a last level of 1, a world with 1
    // progress star shows coins, and one with 2 shows its first remaining quest.
    if (lastStarUp < 0 || w->ProgressStars <= lastStarUp || w->Quests.empty()) {
        coins(w->Coins + projected);
        return;
    }
    const QuestModel& quest = w->Quests.begin()->second;
    // Projected income counts towards the quest and may pass the target. With 80 reached, 50
    // projected and a target of 100, the text stops at 100, the bar is given 1.3 and its sprite is
    // the green one.
    const double v = quest.ReachedValue + projected;
    const double t = quest.TargetValue;
    if (coinsText) coinsText->SetAmount(0.0, false, false, false, "", "", true, false);
    Show(barArea, true);
    if (bonusQuestGoalText) bonusQuestGoalText->text = NumberFormat::Default(t, false);
    if (bonusQuestCurrentText)
        bonusQuestCurrentText->SetAmount(std::min(t, v), true, true, false, "", " /", true, false);
    if (!bonusQuestBar) return;
    // A target of zero leaves the bar's fill as it was, because there is no ratio to show.
    if (t > 0.0) {
        const float fill = static_cast<float>(v / t);
        if (animated) bonusQuestBar->FillBarAnimated(fill, kBarFillSeconds, false);
        else bonusQuestBar->FillBarInstant(fill);
    }
    if (auto* image = bonusQuestBar->GetComponent<engine::Image>())
        image->sprite = SpriteLoader::GetSpriteByName(v >= t ? "LoadingBar_FillerGreen" : "LoadingBar_FillerYellow");
}

double WorldSwitchUI::WakeSecondsLeft(const WorldModel& model) {
    const double since = (engine::WallClock::Current().UtcNow() - model.SaveTimeStamp).TotalSeconds();
    // Saved one hour ago, 10800 - 3600 = 7200 s are left; saved five hours ago, the result is
    // negative and becomes 0. A save stamped one hour ahead would give 14400 and is cut to 10800.
    const double left = kWakeSeconds - since;
    // A clock set back, or a save stamped in the future, still counts at most three hours.
    if (!(left > 0.0)) return 0.0;
    return std::min(left, kWakeSeconds);
}

void WorldSwitchUI::UpdateWakeTime() {
    const WorldModel* w = world();
    if (!w) return;
    const double r = WakeSecondsLeft(*w);
    if (wakeTimeText) wakeTimeText->text = NumberFormat::TimeStringFromSecondsAbb(static_cast<float>(r));
    const bool asleep = r <= 0.0;
    if (wakeTimeText) wakeTimeText->color = asleep ? kAsleepColor : Color::white();
    Show(sleepyLockImage, asleep);
    // This runs at each time update, so the flag keeps further animations from starting on top of
    // the first. With the window closed or the entry inactive the flag stays unset, and a later
    // update can still start it.
    if (asleep && !sleepingStarted_ && WindowOpen() && gameObject()->activeInHierarchy()) {
        sleepingStarted_ = true;
        sleeping_ = StartCoroutine(SleepyZAnimation());
    }
}

engine::Routine WorldSwitchUI::SleepyZAnimation() {
    for (const auto& z : sleepZs) {
        if (!z) continue;
        z->gameObject()->SetActive(true);
        // Active but fully transparent, so from here on the fades only have to change the colour.
        z->color = kZHidden;
    }
    while (WindowOpen()) {
        for (const auto& z : sleepZs) {
            // The fade is started and not awaited: the next image follows after kZInterval,
            // whether or not this one has finished.
            StartCoroutine(FadeImage(z, true));
            co_await engine::WaitSeconds{kZInterval};
            // The window may close during a wait, so this is asked again after each one; the last
            // wait of a round is covered by the loop's own condition.
            if (!WindowOpen()) co_return;
        }
        co_await engine::WaitSeconds{kZHold};
        if (!WindowOpen()) co_return;
        // The images appear one by one but fade out together.
        for (const auto& z : sleepZs) StartCoroutine(FadeImage(z, false));
        co_await engine::WaitSeconds{kZPause};
    }
}

// Keeps its own reference and tests it at each step, so an image that is unassigned or destroyed
// during the fade is passed over.
engine::Routine WorldSwitchUI::FadeImage(engine::Ref<engine::Graphic> image, bool fadeIn) {
    const Color from = fadeIn ? kZHidden : kZShown;
    const Color to = fadeIn ? kZShown : kZHidden;
    for (float t = 0.0f; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        if (image) image->color = Color::Lerp(from, to, t / kFadeSeconds);
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact end colour is set here.
    if (image) image->color = to;
}

void WorldSwitchUI::LoadStars() {
    const WorldModel* w = world();
    if (!w || !starsParentPanel) return;
    // Icons of an earlier call are removed first, otherwise a second Init would double the row.
    starsParentPanel->DestroyChildren();
    const engine::Sprite* star = SpriteLoader::GetSpriteByName("Icon_Star");
    for (int i = 1; i <= w->MaxStars(); ++i) {
        engine::GameObject* icon = engine::GameObject::Create("Star", starsParentPanel->transform());
        engine::RectTransform::For(icon);
        icon->transform()->SetLocalScale(engine::Vec3::one());
        auto* image = icon->AddComponent<engine::Image>();
        image->sprite = star;
        image->preserveAspect = true;
        image->raycastTarget = false;
        // Counting from 1 makes the comparison direct: with 2 of 5 stars reached, icons 1 and 2
        // are white and 3 to 5 take kMissingStarColor.
        image->color = i <= w->ProgressStars ? Color::white() : kMissingStarColor;
    }
}

void WorldSwitchUI::LoadMonuments() {
    const WorldModel* w = world();
    if (!w || !monumentParentPanel) return;
    monumentParentPanel->DestroyChildren();
    for (const auto& [ord, monument] : w->Monuments) {
        // A tile that could not be created, or that lacks the component, is not initialised, and
        // the loop goes on to the next monument.
        engine::GameObject* tile =
            engine::Resources::Instantiate(monumentWorldSwitchPrefab, {}, monumentParentPanel->transform());
        if (auto* ui = tile ? tile->GetComponent<MonumentWorldSwitchUI>() : nullptr) ui->Init(monument);
    }
}

} // namespace vellora
