#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "champions/boxes/BoxWindow.h"
#include "core/GameData.h"
#include "engine/input/TapTargets.h"
#include "engine/ui/RectTransform.h"
#include "presentation/camera/ViewManager.h"
#include "progression/quests/QuestElementUI.h"
#include "progression/quests/QuestManager.h"
#include "stations/delivery/DeliveryWindow.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

using engine::TapTargets;

constexpr std::string_view kCards = "IslandHUD/QuestBar/Content/Quests/";
constexpr std::string_view kBoxWindow = "WindowManager/WindowParentPanel/BoxWindowPrefab(Clone)/BackgroundButton";

// A new player in the running game, playing by taps on what the screen shows.
class QuestBarInGameTest : public test::BootedGameTest {
protected:
    // Taps the element at its picture bounds (origin top left).
    void TapTarget(const TapTargets::Target& target) {
        const engine::Vec2 c = target.bounds.centre();
        Tap({c.x, static_cast<float>(screenHeight) - c.y});
    }
    static QuestElementUI* CardOf(const TapTargets::Target& target) {
        if (!target.path.starts_with(kCards) || target.path.find('/', kCards.size()) != std::string::npos)
            return nullptr;
        engine::GameObject* go = TapTargets::Find(target.path);
        return go ? go->GetComponent<QuestElementUI>() : nullptr;
    }
    // One look at the screen: a tutorial dialog, else the box window's background, else a done
    // quest card, else a waiting station's start button. False when nothing
    // was there to tap.
    bool TapWhatWaits() {
        const auto targets = TapTargets::List();
        auto usable = [](const TapTargets::Target& t) { return t.interactable && !t.covered; };
        for (const auto& t : targets)
            if (t.interactable && t.path == "HUD/TutorialDialog/MainClick") return TapTarget(t), true;
        for (const auto& t : targets)
            if (usable(t) && t.path == kBoxWindow) return TapTarget(t), true;
        for (const auto& t : targets)
            if (QuestElementUI* card = CardOf(t);
                usable(t) && card && card->currentState == QuestElementUI::State::Done)
                return TapTarget(t), true;
        for (const auto& t : targets)
            if (usable(t) && t.path.ends_with("/ActionButton")) return TapTarget(t), true;
        return false;
    }
};

TEST_F(QuestBarInGameTest, ANewPlayerClaimsTheFirstQuestsByTapsAndReachesTheShipsLevel) {
    ASSERT_TRUE(BootToWorld());
    RunFor(8.0);
    bool previewed = false;
    const int maxLooks = 4 * 60 * 4;
    int looks = 0;
    for (; looks < maxLooks && GameData::MaxQuestID() <= 1001; ++looks) {
        // The first quest, still running: a tap shows its reward but moves no camera before the first star.
        if (!previewed && GameData::Quests().count(1001) && !GameData::Quests().at(1001).Done())
            if (engine::GameObject* go = TapTargets::Find(std::string(kCards) + "Quest_1001")) {
                auto* card = go->GetComponent<QuestElementUI>();
                card->OnQuestClick();
                Step();
                EXPECT_TRUE(card->rewardPreviewSlider->gameObject()->activeSelf());
                EXPECT_FALSE(ViewManager::instance->isFocused);
                previewed = true;
            }
        TapWhatWaits();
        RunFor(0.25);
    }
    std::string shown;
    for (const auto& t : TapTargets::List()) shown += t.path + (t.covered ? " covered" : "") + "\n";
    ASSERT_GT(GameData::MaxQuestID(), 1001)
        << "no quest after 1001 within " << looks / 4 << " s; coins " << GameData::Coins() << " quests "
        << GameData::Quests().size() << " "
        << (GameData::Quests().count(1001) ? GameData::Quests().at(1001).ReachedValue : -1) << "\n"
        << shown;
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(GameData::Quests().count(1001));
    EXPECT_TRUE(GameData::Quests().count(1002));

    // The box of 1001 is shown to its end; then the first berth's level badge opens its window.
    for (int i = 0; i < 60 && BoxWindow::instance->IsOpen(); ++i) {
        TapWhatWaits();
        RunFor(0.5);
    }
    ASSERT_FALSE(BoxWindow::instance->IsOpen());
    constexpr std::string_view badge = "/DockSection_1_1/LevelButton";
    std::string seen;
    for (const auto& t : TapTargets::List()) {
        seen += t.path + "\n";
        if (t.path.ends_with(badge) && t.interactable && !t.covered) {
            TapTarget(t);
            Step();
            break;
        }
    }
    EXPECT_TRUE(DeliveryWindow::instance->IsOpen()) << seen;
}

} // namespace
} // namespace vellora
