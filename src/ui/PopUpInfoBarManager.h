#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SingleInstance.h"
#include "engine/text/Text.h"
#include "engine/Vec3.h"

namespace vellora {

// The one info bar for short messages to the player: it pops up, stays a
// moment and shrinks away. A new message replaces the one on screen at once;
// nothing is queued, and the bar is no window.
//
//   PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::NotEnoughGems);
//   PopUpInfoBarManager::instance->Init(Message::QuestsLeft, left, left == 1 ? "" : "s");
//   PopUpInfoBarManager::instance->InitTime(Message::FreeBoxNotReady, [] { return ...; });
//
// Its template is built by content/hud/InfoBarPrefab.cpp.
class PopUpInfoBarManager : public engine::Component, public engine::SingleInstance<PopUpInfoBarManager> {
public:
    enum class Message {
        NotEnoughCash = 0,
        NotEnoughTokens = 1,
        NotEnoughGems = 2,
        NotEnoughBadges = 3,
        AlreadyReceived = 4,
        IdleCashAdded = 5,
        DayLengthInfo = 6,
        NightLengthInfo = 7,
        ChampionLevelNeeded = 8,
        ChampionNotAssigned = 9,
        ChampionChooseBelow = 10,
        ChampionAtMaxLevel = 11,
        ChampionAtMaxLevelEvolveable = 12,
        ChampionAtMaxEvolve = 13,
        ChampionNotEnoughCards = 14,
        ChampionNotFound = 15,
        ChampionNotAllSelected = 16,
        AlreadyAutomated = 17,
        FactoryMaxExtented = 18,
        CarrierNothingToPickup = 19,
        ExportNothingToShip = 20,
        MonumentAtMax = 21,
        RewardReceived = 22,
        CarrierFactoryLocked = 23,
        CarriersSameBalancing = 24,
        QuestsLeft = 25,
        OrderAfterFactory = 26,
        FinishOrderFactory = 27,
        BattleCompleted = 28,
        BattleCompletePrevious = 29,
        BattleXMorePl = 30,
        BattleXMoreSg = 31,
        BattleMapLocked = 32,
        BattleMoreSoon = 33,
        DoubleAdMax = 34,
        AdLoading = 35,
        FreeBoxNotReady = 36,
        AllStageAdsUsed = 37,
        AdRewardGranted = 38,
        Copied = 39,
        SyncWaitTime = 40,
        GameCenterUnsupported = 41,
        InternetNeeded = 42,
        DeviceUnsupported = 43,
        WeAreWorkingOnIt = 44,
    };
    using TimeFormatFunc = std::function<std::string()>;

    static constexpr float resizeTime = 0.3f;
    static constexpr float stayTime = 1.5f;
    static constexpr float closeTime = 0.2f;
    static constexpr float timeRefreshPeriod = 0.25f;

    engine::Ref<engine::RectTransform> messageBar;
    engine::Ref<engine::GameObject> messageContent;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::GameObject> starContent;
    engine::Ref<engine::Text> starAmountText;
    engine::Vec3 startScale{0.5f, 1.4f, 1.0f};
    engine::Vec3 targetScale{1.0f, 1.0f, 1.0f};

    // A fixed message. par fills "{NUMBER}" unless it is 0; replace fills
    // "{TEXT}" (the empty text removes it); without replace "{TEXT}" stays.
    void Init(Message message, int par = 0);
    void Init(Message message, int par, const std::string& replace);
    // The star content with the number of stars still needed.
    void InitStars(int starAmount);
    // How many quests are left before the quest targetQuestID.
    void InitQuests(int targetQuestID);
    // A message whose "{TIME}" is timeFormatFunc's text, refreshed four times
    // a second while the bar shows.
    void InitTime(Message message, TimeFormatFunc timeFormatFunc);
    // A text of its own: what went wrong with the save, which no fixed message says.
    void InitText(const std::string& text);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    // The English text of a message, placeholders unfilled; empty for an
    // unknown value.
    static std::string GetMessage(Message message);
    void InitWith(Message message, int par, const std::string* replace);
    // Shows the matching content and stops the animation and refresh of the
    // message on screen.
    void Begin(bool stars);
    void SetMessageText(const std::string& text);
    std::string TimeText() const;
    void StartShow();
    engine::Routine ShowMessage();
    engine::Routine UpdatePeriodically();
    bool BarShown() const;

    std::vector<engine::RoutineHandle> coroutines;
    Message timeMessage_ = Message::NotEnoughCash;
    TimeFormatFunc timeFormat_;
};

} // namespace vellora
