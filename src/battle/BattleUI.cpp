/*
 * Switches between the battle arena and the battle maps and decides which maps are loaded. The ids
 * of the previous, current and next map sit in battleMapIDs, and currentBattleMapIDView says which
 * one is looked at. Init sets both; the map buttons then move the view with SetBattleMapView and
 * call SetState, which turns the viewed id into CurrentMapUI and changes the camera mode. The end
 * of a fight triggers CheckCurrentBattleMapInstances, which loads and drops maps around the
 * current one.
 */
#include "battle/BattleUI.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleWindow.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/PrefabLoader.h"
#include "core/loading/BlackScreenAnimation.h"
#include "presentation/camera/ViewManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Mode = ViewManager::ViewMode;

void SetMode(Mode mode) {
    if (ViewManager::instance) ViewManager::instance->SetViewMode(mode, false);
}

// At the fade's dark moment; at once without the fade.
void Darkened(std::vector<engine::Action<>> steps) {
    if (BlackScreenAnimation::instance) {
        BlackScreenAnimation::instance->RunAnimation(std::move(steps));
        return;
    }
    for (auto& step : steps) step();
}

void Message(PopUpInfoBarManager::Message message, int par = 0) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message, par);
}

} // namespace

void BattleUI::Awake() {
    ClaimInstance();
    BattleManager::OnBattleFinishedEvent.Add(this, &BattleUI::CheckCurrentBattleMapInstances);
}

// The event is static and outlives this object, so the handler added in Awake has to be removed,
// or a later fight would call into a destroyed one.
void BattleUI::OnDestroy() {
    BattleManager::OnBattleFinishedEvent.Remove(this, &BattleUI::CheckCurrentBattleMapInstances);
}

int BattleUI::CurrentMapID() const {
    return BattleManager::instance ? BattleManager::instance->CurrentBattleMapID()
                                   : BattleCatalog::MapIDOfBattle(GameData::Battle().MaxBattleID);
}

void BattleUI::Init() {
    const int c = CurrentMapID();
    // On map 1 this gives 0, 1 and 2. The 0 stands for no previous map, which is why ids are
    // tested for being above 0 before a map is loaded or shown.
    battleMapIDs = {c - 1, c, c + 1};
    CheckCurrentBattleMapInstances();
    currentBattleMapIDView = c;
    SetBattleMapView(MapView::Current);
}

void BattleUI::SetBattleMapUI(int id, BattleMapUI* view) { battleMapUI[id] = view; }

BattleMapUI* BattleUI::GetBattleMapUI(int id) {
    // An entry whose view is gone counts as missing and is replaced by a newly loaded map. The
    // result is null when the loader, the prefab or its component can't be had.
    if (const auto it = battleMapUI.find(id); it != battleMapUI.end() && it->second) return it->second.get();
    BattleMapUI* view = nullptr;
    if (PrefabLoader::instance)
        if (engine::GameObject* go = PrefabLoader::instance->SpawnBattleMap(id)) view = go->GetComponent<BattleMapUI>();
    if (!view) return nullptr;
    SetBattleMapUI(id, view);
    // A newly loaded map starts hidden; SetBattleMapView shows the wanted one.
    view->SetActive(false);
    LogHelper::LogError("BattleMapUI " + std::to_string(id) + " not found \u2013\u00a0but loaded from Resources");
    return view;
}

// Returns a copy of the keys, so CheckCurrentBattleMapInstances can erase maps while it goes
// through them.
std::vector<int> BattleUI::GetAllBattleMapUIIDs() const {
    std::vector<int> ids;
    for (const auto& [id, view] : battleMapUI) ids.push_back(id);
    return ids;
}

void BattleUI::DestroyBattleMapUI(int id) {
    const auto it = battleMapUI.find(id);
    if (it == battleMapUI.end()) return;
    if (it->second) engine::Object::Destroy(it->second->gameObject());
    // CurrentMapUI must not go on pointing at the destroyed map; it stays null until SetState
    // picks a map again.
    if (CurrentMapUI.get() == it->second.get()) CurrentMapUI = nullptr;
    battleMapUI.erase(it);
}

// When the current map moves from 2 to 3, the ids become 2, 3 and 4: map 4 is loaded and map 1
// destroyed. The viewed id is not changed here.
void BattleUI::CheckCurrentBattleMapInstances() {
    const int c = CurrentMapID();
    battleMapIDs = {c - 1, c, c + 1};
    if (battleMapIDs[0] > 0) GetBattleMapUI(battleMapIDs[0]);
    GetBattleMapUI(battleMapIDs[1]);
    GetBattleMapUI(battleMapIDs[2]);
    for (int id : GetAllBattleMapUIIDs())
        if (id != battleMapIDs[0] && id != battleMapIDs[1] && id != battleMapIDs[2]) DestroyBattleMapUI(id);
}

// Hiding also goes through GetBattleMapUI, so a map that isn't loaded yet gets loaded by it.
void BattleUI::ShowMap(int id, bool shown) {
    if (id <= 0) return;
    if (BattleMapUI* view = GetBattleMapUI(id)) view->SetActive(shown);
}

void BattleUI::SetBattleMapView(MapView view) {
    const auto [last, current, next] = battleMapIDs;
    switch (view) {
    case MapView::Next:
        ShowMap(last, false);
        ShowMap(current, false);
        ShowMap(next, true);
        currentBattleMapIDView = next;
        break;
    case MapView::Current:
        ShowMap(last, false);
        ShowMap(next, false);
        ShowMap(current, true);
        currentBattleMapIDView = current;
        break;
    case MapView::Last:
        ShowMap(last, true);
        ShowMap(current, false);
        ShowMap(next, false);
        if (last > 0) currentBattleMapIDView = last;
        break;
    }
}

void BattleUI::ShowNextBattleMap() {
    // Moves one map at a time: from the previous map to the current, otherwise to the next, which
    // needs battles in the catalog.
    if (currentBattleMapIDView == battleMapIDs[0]) SetBattleMapView(MapView::Current);
    else {
        if (!BattleCatalog::battleIDsPerMap().count(battleMapIDs[2])) {
            Message(PopUpInfoBarManager::Message::BattleMoreSoon);
            return;
        }
        SetBattleMapView(MapView::Next);
        // Progress may have moved since the ids were stored: with 1, 2, 3 stored and map 3 now
        // current, they become 2, 3, 4 while map 3 stays in view.
        CheckCurrentBattleMapInstances();
    }
    SetState(State::BattleMap);
    if (BlackScreenAnimation::instance) BlackScreenAnimation::instance->RunAnimationOptional();
    if (ViewManager::instance) ViewManager::instance->FocusBattleMapIsland();
}

void BattleUI::ShowPreviousBattleMap() {
    if (currentBattleMapIDView == battleMapIDs[2]) SetBattleMapView(MapView::Current);
    else SetBattleMapView(MapView::Last);
    SetState(State::BattleMap);
    if (BlackScreenAnimation::instance) BlackScreenAnimation::instance->RunAnimationOptional();
    if (ViewManager::instance) ViewManager::instance->FocusBattleMapIsland();
}

void BattleUI::NextMapButtonDisabledClick(int levelsToGo) {
    Message(levelsToGo == 1 ? PopUpInfoBarManager::Message::BattleXMoreSg : PopUpInfoBarManager::Message::BattleXMorePl,
            levelsToGo);
}

void BattleUI::SetState(State newState) {
    ViewManager* view = ViewManager::instance.get();
    BattleWindow* window = BattleWindow::instance.get();
    // Noted before a fade can start; the steps below use this value and not the window's state at
    // the time they run.
    const bool windowOpen = window && window->IsOpen();
    if (newState == State::BattleMain) {
        // The window is looked up again because this step may run later, within the fade. An open
        // window is refreshed with the fight's state instead of being opened a second time.
        auto showWindow = [windowOpen] {
            BattleWindow* w = BattleWindow::instance.get();
            if (!w) return;
            if (windowOpen)
                w->UpdateUI(BattleManager::instance ? BattleManager::instance->currentState
                                                    : BattleManager::State::WaitForFight);
            else w->Open();
        };
        // The arena first, so that the camera finds its plane without a fade too.
        LoadBattleBackground();
        if (battleBackground) battleBackground->Init();
        // In battle mode already, the camera has no change to hide, so the fade is left out.
        if (view && view->currentViewMode == Mode::battle) showWindow();
        else Darkened({[] { SetMode(Mode::battle); }, showWindow});
        return;
    }
    if (newState != State::BattleMap) return;
    CurrentMapUI = GetBattleMapUI(currentBattleMapIDView);
    if (ViewManager::ViewIsMainIsland()) SetMode(Mode::battleMapWindow);
    else if (!view || view->currentViewMode != Mode::battleMapWindow) {
        // The step holds a Ref and tests it, since this object may be gone when the fade reaches
        // it.
        engine::Ref<BattleUI> self(this);
        Darkened({[self] {
                      if (self && self->battleBackground) self->battleBackground->ResetCharacters();
                  },
                  [windowOpen] {
                      if (windowOpen && BattleWindow::instance) BattleWindow::instance->BaseClose();
                  },
                  [] { SetMode(Mode::battleMapWindow); }});
    }
    // Runs outside the fade's steps, so the buttons and islands are rebuilt for the current
    // progress on each path that leads here.
    if (CurrentMapUI) CurrentMapUI->UpdateStates();
}

void BattleUI::LoadBattleBackground() {
    const BattleCatalog::BattleConfig* next = BattleConfig();
    if (!next) return;
    const std::string wanted = BattleCatalog::GetBattleBackgroundPrefabName(next->BackgroundID);
    // Reuse depends on the arena object carrying the prefab's name; under another name it would be
    // replaced on each call.
    if (battleBackground && battleBackground->gameObject()->name() == wanted) return;
    if (!PrefabLoader::instance) return;
    engine::GameObject* go =
        PrefabLoader::instance->SpawnBattleBackground(battleBackgroundPanel ? battleBackgroundPanel.get()
                                                                            : gameObject(),
                                                      next->BackgroundID);
    auto* arena = go ? go->GetComponent<BattleBackgroundUI>() : nullptr;
    // A failed load leaves the old arena in place, because it is removed only once the new one
    // exists.
    if (!arena) return;
    // Two arenas would stand in the scene, the old one's characters out of the pool.
    if (battleBackground) {
        battleBackground->ResetCharacters();
        engine::Object::Destroy(battleBackground->gameObject());
    }
    battleBackground = arena;
}

const BattleCatalog::BattleConfig* BattleUI::BattleConfig() const {
    return BattleManager::instance ? BattleManager::instance->NextBattle() : nullptr;
}

engine::ScrollPlane* BattleUI::BattleMainScrollPlane() const {
    return battleBackground ? battleBackground->ScrollPlane() : nullptr;
}

// Null until SetState has chosen a map, and again once that map is destroyed.
engine::ScrollPlane* BattleUI::BattleMapScrollPlane() const {
    return CurrentMapUI ? CurrentMapUI->scrollPlane.get() : nullptr;
}

} // namespace vellora
