/*
 * Shows one monument, identified by world and ordinal, and passes taps on to MonumentManager.
 * UpdateStaticElements picks the panels for building, idle or offline and rebuilds the stage
 * markers; UpdateTimedElements keeps the countdown, bar and gem price current and claims a due
 * stage. The timed path calls the static one only when the online or running state flips, which
 * wasOnline and wasInProgress record. The record is looked up again in each method, so a replaced
 * save entry is picked up.
 */
#include "progression/monuments/MonumentWindow.h"

#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/CurrencyManager.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentCanvasUI.h"
#include "progression/monuments/MonumentCatalog.h"
#include "progression/monuments/MonumentManager.h"
#include "progression/monuments/MonumentModel.h"
#include "progression/monuments/MonumentUI.h"
#include "progression/monuments/MonumentWindowStageElementUI.h"
#include "shop/AppLovinManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

namespace {

using Message = PopUpInfoBarManager::Message;

void ShowInfo(Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

engine::Color PriceColor(bool affordable) { return affordable ? engine::Color::white() : engine::Color::red(); }

} // namespace

MonumentModel* MonumentWindow::monument() const { return MonumentManager::Find(worldID, monumentOrd); }

// Time updates, coin changes and loaded ads reach the window only between OnEnable and OnDisable,
// which must remove the same three pairs.
void MonumentWindow::OnEnable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &MonumentWindow::UpdateTimedElements);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &MonumentWindow::UpdateBuildButton);
    AppLovinManager::OnRewardedAdLoadedEvent.Add(this, &MonumentWindow::OnAdLoaded);
}

void MonumentWindow::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &MonumentWindow::UpdateTimedElements);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &MonumentWindow::UpdateBuildButton);
    AppLovinManager::OnRewardedAdLoadedEvent.Remove(this, &MonumentWindow::OnAdLoaded);
}

void MonumentWindow::Open(const MonumentModel& model) {
    // The ids are stored first, because the updates below find the record through them.
    worldID = model.WorldID;
    monumentOrd = model.MonumentOrd;
    UpdateStaticElements();
    SaveGameManager::PlayerPrefs::ReportVisitedMonument();
    WindowBase::Open();
    // Comes after WindowBase::Open because the claim refreshes only an open window. A stage that
    // ran out while the window was closed is thus claimed on opening.
    MonumentManager::CheckDoneAndClaimReward(worldID, monumentOrd);
    UpdateTimedElements();
}

void MonumentWindow::Open(int ord) {
    if (const MonumentModel* m = MonumentManager::Find(GameData::CurrentWorldID(), ord)) Open(*m);
}

void MonumentWindow::Close() {
    // The island shows the current world only, so a monument of another world has no view to
    // update here.
    if (worldID == GameData::CurrentWorldID() && WorldObjects::instance)
        if (MonumentUI* view = WorldObjects::instance->GetMonumentUI(monumentOrd)) view->UpdateBuildingStage();
    if (monumentPanel) monumentPanel->DestroyChildren();
    // The portrait went with the panel's children. Without the reset, UpdateMonumentPortrait would
    // take the old pointer for a living portrait and not create one for the next monument.
    monumentPortrait = nullptr;
    WindowBase::Close();
}

void MonumentWindow::UpdateTimedElements() {
    MonumentModel* m = monument();
    if (!m) return;
    // The claim makes its own checks, so calling it with no stage running or offline does nothing.
    // It refreshes through UpdateStaticElements and not through this method, so the two do not
    // call each other in a loop.
    if (m->BuildCompleteIn().TotalSeconds() <= 0.0) MonumentManager::CheckDoneAndClaimReward(worldID, monumentOrd);
    // Read after the claim, so a stage finished just now already counts as not running and the
    // panels switch in the same pass.
    const bool inProgress = m->InProgress;
    const bool online = ServerTimeManager::IsOnline();
    if (inProgress) {
        if (timeLeftText) timeLeftText->text = online ? "TIME LEFT\n" + m->BuildCompleteInString() : "OFFLINE";
        UpdateBar();
        UpdateGemButton();
    }
    // The static part destroys and rebuilds the markers, so it runs on a change and not on each
    // time update.
    if (online != wasOnline) UpdateStaticElements();
    if (inProgress != wasInProgress) UpdateStaticElements();
    wasInProgress = inProgress;
    wasOnline = online;
}

void MonumentWindow::UpdateStaticElements() {
    MonumentModel* m = monument();
    if (!m) return;
    const bool online = ServerTimeManager::IsOnline();
    // The time text is left out in this case: UpdateTimedElements writes it while a stage runs.
    if (online && m->InProgress) {
        UpdateAdButton();
        UpdateGemButton();
        Show(buildButtonPanel.get(), false);
        Show(adButtonPanel.get(), true);
        Show(gemButtonPanel.get(), true);
        Show(offlinePanel.get(), false);
    } else if (online) {
        if (timeLeftText)
            timeLeftText->text = m->CurrentStage == m->MaxStage
                                     ? "-"
                                     : "BUILD TIME\n" + NumberFormat::TimeStringFromSecondsAbb(
                                                            static_cast<float>(m->TimeForNextStageM()) * 60.0f);
        UpdateBuildButton();
        Show(buildButtonPanel.get(), true);
        Show(adButtonPanel.get(), false);
        Show(gemButtonPanel.get(), false);
        Show(offlinePanel.get(), false);
    } else {
        if (timeLeftText) timeLeftText->text = "OFFLINE";
        Show(buildButtonPanel.get(), false);
        Show(adButtonPanel.get(), false);
        Show(gemButtonPanel.get(), false);
        Show(offlinePanel.get(), true);
        if (offlineText)
            offlineText->text = m->InProgress ? "Don't worry, building continues in the background!"
                                              : "You need to be connected to the internet to start building!";
    }
    InitBar();
    if (monumentNameText) monumentNameText->text = MonumentCatalog::GetMonumentName(worldID, monumentOrd);
    if (mainImageTitleText) mainImageTitleText->text = "Stage " + std::to_string(m->CurrentStage);
    UpdateMonumentPortrait();
}

void MonumentWindow::UpdateBuildButton() {
    const MonumentModel* m = monument();
    if (!m) return;
    // This runs again on each coin change. Without the removal the listeners would pile up, and
    // one tap would run all of them.
    if (buildButton) buildButton->onClick.RemoveAllListeners();
    if (buildMaxButton) buildMaxButton->onClick.RemoveAllListeners();
    const double price = m->UpgradeCost();
    const bool affordable = CurrencyManager::CanBuyWithCoins(price);
    if (buildCostText) {
        buildCostText->text = NumberFormat::Default(price);
        buildCostText->color = PriceColor(affordable);
    }
    if (buildButton) {
        // The tap's action is chosen by the coins at this moment, which is why a coin change has
        // to come through here again.
        if (affordable)
            buildButton->onClick.AddListener(
                engine::Bind(this, [this] { MonumentManager::StartBuilding(worldID, monumentOrd); }));
        else buildButton->onClick.AddListener(engine::Bind(this, [] { ShowInfo(Message::NotEnoughCash); }));
    }
    // With no stage left, the max button takes the place of the build button, and its tap only
    // explains why.
    const bool atMax = m->CurrentStage == m->MaxStage;
    if (atMax && buildMaxButton)
        buildMaxButton->onClick.AddListener(engine::Bind(this, [] { ShowInfo(Message::MonumentAtMax); }));
    Show(buildButton.get(), !atMax);
    Show(buildMaxButton.get(), atMax);
}

void MonumentWindow::UpdateAdButton() {
    const MonumentModel* m = monument();
    if (!m) return;
    // No ads left for this stage: the used-up button covers this case alone, and the loading and
    // ad buttons are not touched.
    if (m->StageAdsRemaining <= 0) {
        if (adUsedUpButton) {
            adUsedUpButton->onClick.RemoveAllListeners();
            adUsedUpButton->onClick.AddListener(engine::Bind(this, [] { ShowInfo(Message::AllStageAdsUsed); }));
        }
        Show(adUsedUpButton.get(), true);
        return;
    }
    Show(adUsedUpButton.get(), false);
    if (AppLovinManager::instance) {
        if (AppLovinManager::IsRewardedAdReady()) Show(adLoadingButton.get(), false);
        if (adButton) {
            adButton->onClick.RemoveAllListeners();
            adButton->onClick.AddListener(
                engine::Bind(this, [this] { MonumentManager::ReduceWithAds(worldID, monumentOrd); }));
        }
        return;
    }
    // Without an ad manager no ad can be shown, so the loading button appears and a tap only gives
    // a message.
    if (adLoadingButton) {
        adLoadingButton->onClick.RemoveAllListeners();
        adLoadingButton->onClick.AddListener(engine::Bind(this, [] { ShowInfo(Message::AdLoading); }));
    }
    Show(adLoadingButton.get(), true);
}

void MonumentWindow::UpdateGemButton() {
    const MonumentModel* m = monument();
    if (!m) return;
    if (gemButton) {
        gemButton->onClick.RemoveAllListeners();
        // The dialog's contents are built at the tap, so its price is that of the moment and not
        // of the last refresh.
        gemButton->onClick.AddListener(engine::Bind(this, [this] {
            if (ConfirmWindow::instance) ConfirmWindow::instance->Open(GemConfirmConfig());
        }));
    }
    if (gemCostText) {
        const int price = m->FinishGemCost();
        gemCostText->text = std::to_string(price);
        gemCostText->color = PriceColor(CurrencyManager::CanBuyWithGems(price));
    }
}

ConfirmWindow::Config MonumentWindow::GemConfirmConfig() const {
    ConfirmWindow::Config config;
    const MonumentModel* m = monument();
    // Without a record the price is 0 and the branch below that cannot pay is taken.
    const int price = m ? m->FinishGemCost() : 0;
    const engine::Sprite* gems = ItemCatalog::GetSpriteForItem(ItemCatalog::Items::Gems, true);
    config.titleImage = gems;
    config.currencySymbol = gems;
    config.usesCurrency = true;
    config.titleText = "INSTANT FINISH";
    config.currencyAmountText = std::to_string(price);
    config.amountText = "NOW";
    config.simpleMode = true;
    config.simpleDescriptionText =
        "Do you want to finish building stage " + std::to_string((m ? m->CurrentStage : 0) + 1) + " instantly?";
    if (m && CurrencyManager::CanBuyWithGems(price)) {
        config.currencyColor = engine::Color::white();
        // Copied by value, so the action keeps to this monument even if the window has closed or
        // shows another one by the time it runs.
        const int world = worldID;
        const int ord = monumentOrd;
        // The gems are checked again on confirm: they may have been spent since.
        config.clickAction = engine::Action<>([world, ord] {
            // FinishNowWithGems also returns false when the stage has ended in the meantime.
            // Looking the record up again limits the message to a stage that still runs, where the
            // gems were what fell short.
            if (!MonumentManager::FinishNowWithGems(world, ord) && MonumentManager::Find(world, ord) &&
                MonumentManager::Find(world, ord)->InProgress)
                ShowInfo(Message::NotEnoughGems);
        });
        config.confirmButtonCloses = true;
    } else {
        config.currencyColor = engine::Color::red();
        config.clickAction = engine::Action<>([] { ShowInfo(Message::NotEnoughGems); });
        config.confirmButtonCloses = false;
    }
    return config;
}

void MonumentWindow::UpdateBar() {
    const MonumentModel* m = monument();
    if (!m || !stageLoadingBar) return;
    // No stages: an empty bar rather than a division by zero.
    if (m->MaxStage <= 0) {
        stageLoadingBar->FillBarInstant(0.0f);
        return;
    }
    const float maxStage = static_cast<float>(m->MaxStage);
    // Each finished stage fills an equal share, and the running one adds its elapsed part of a
    // share. With 4 stages, 1 finished and 15 of 60 minutes left, that is 0.25 + 0.75 / 4 =
    // 0.4375. Time taken off by an ad counts as elapsed.
    float fill = (1.0f / maxStage) * static_cast<float>(m->CurrentStage);
    if (m->InProgress && ServerTimeManager::IsOnline())
        fill += static_cast<float>(
            (1.0 - m->BuildCompleteIn().TotalMinutes() / static_cast<double>(m->TimeForNextStageM())) /
            static_cast<double>(m->MaxStage));
    stageLoadingBar->FillBarInstant(fill);
}

void MonumentWindow::InitBar() {
    const MonumentModel* m = monument();
    if (!m) return;
    // Runs with each static refresh, so the old markers go first or they would pile up.
    if (stagePrefabParentPanel) stagePrefabParentPanel->DestroyChildren();
    std::vector<const MonumentCatalog::MonumentStageConfig*> rows;
    // Keeps the table's order, and the loop below takes entry n - 1 as stage n, so the rows of a
    // monument must be listed by rising stage.
    for (const auto& row : MonumentCatalog::configs())
        if (row.World == worldID && row.Monument == monumentOrd) rows.push_back(&row);
    const int count = static_cast<int>(rows.size());
    for (int n = 1; n <= count && stagePrefabParentPanel; ++n) {
        engine::GameObject* marker =
            engine::Resources::Instantiate(monumentWindowStageElementPrefab, {}, stagePrefabParentPanel->transform());
        if (!marker) continue;
        // Together with the anchors below, this centres a marker 0.12 high on n / count, the
        // height the bar reaches after stage n when count equals MaxStage. For n = 2 of 4, base is
        // 0.26 and the anchors are 0.44 and 0.56, around 0.5. The last marker sits 0.01 lower.
        const float base = (1.0f / static_cast<float>(count) - 0.12f) * static_cast<float>(n);
        const float shift = n == count ? 0.01f : 0.0f;
        const float fn = static_cast<float>(n);
        if (auto* rt = engine::RectTransform::For(marker)) {
            rt->SetAnchors({0.0f, base + (fn - 0.5f) * 0.12f - shift}, {1.0f, base + (fn + 0.5f) * 0.12f - shift});
            rt->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        }
        if (auto* element = marker->GetComponent<MonumentWindowStageElementUI>()) {
            const ItemManager::Reward& reward = rows[n - 1]->Reward;
            // The flag tells whether stage n is already claimed. A stage without a box gets its
            // number only, with the flag off even when it is finished.
            if (reward.amount > 0 && !reward.key.empty()) element->Init(n, reward.key, m->CurrentStage >= n);
            else element->Init(n, "", false);
        }
    }
    // The fill is set again after the markers, so a claimed stage shows in both.
    UpdateBar();
}

void MonumentWindow::UpdateMonumentPortrait() {
    const MonumentModel* m = monument();
    if (!m) return;
    // Created once per opening and then reused; Close clears it. Later refreshes only set the
    // level.
    if (!monumentPortrait)
        monumentPortrait = MonumentCanvasUI::CreateIn(monumentPanel.get(), worldID, monumentOrd, false);
    if (monumentPortrait) monumentPortrait->SetVisualLevel(m->CurrentStage, 0.4f);
}

} // namespace vellora
