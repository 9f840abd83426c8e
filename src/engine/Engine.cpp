/*
 * Runs the frame loop and owns the scenes, the component lists and the back ends. Run paces the
 * frames and calls Step, which takes events, scene operations, starts, updates, routines, timers
 * and rendering through a fixed order. Objects become active through RefreshActivation, which
 * leads to Awake and OnEnable and queues Start for a later frame. Destruction has two phases:
 * marking makes an object dead at once, and RunDestruction calls the callbacks and frees the
 * memory at the end of the frame. Callbacks may change nearly any list here, so loops go by index
 * or over copies, and state is checked again after each call.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/platform/NullWindowBackend.h"
#include "engine/time/Time.h"

namespace vellora::engine {

Engine* Engine::current_ = nullptr;

namespace {
// Set at load time, so the real-time clock also works before an engine exists; the constructor
// starts it again.
std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
}

Engine::Engine(EngineConfig config)
    : window_(config.window ? std::move(config.window) : std::make_unique<NullWindowBackend>()),
      renderer_(config.renderer ? std::move(config.renderer) : std::make_unique<NullRenderBackend>()),
      audio_(config.audio ? std::move(config.audio) : std::make_unique<NullAudioBackend>()),
      platform_(config.platform ? std::move(config.platform) : std::make_unique<FakePlatform>()),
      store_(config.store ? std::move(config.store) : std::make_unique<MemoryKeyValueStore>()),
      eventSystem_(std::make_unique<EventSystem>()), input_(eventSystem_.get()),
      maxDeltaTime_(config.maxDeltaTime > 0 ? config.maxDeltaTime : 1.0f / 3.0f),
      sceneLoadFrames_(std::max(1, config.sceneLoadFrames)) {
    // Game time and the current engine are static, so a second live engine would overwrite the
    // first one's state. After the destructor has cleared current_, a new one may be created.
    if (current_) {
        Log::Error("A second engine was created while one runs");
        std::terminate();
    }
    current_ = this;
    Time::time_ = 0.0;
    Time::deltaTime_ = 0.0f;
    Time::frameCount_ = 0;
    startedAt = std::chrono::steady_clock::now();
    // The platform learns the window size here once; later changes arrive as Resize events.
    platform_->SetScreenSize(window_->width(), window_->height());
    // The persistent scene is kept out of loaded_, so the fallback to another active scene after
    // an unload cannot pick it.
    persistent_ = NewScene(-1, "DontDestroyOnLoad");
    persistent_->loaded_ = true;
    activeScene_ = NewScene(-1, "Untitled");
    activeScene_->loaded_ = true;
    loaded_.push_back(activeScene_);
}

Engine::~Engine() {
    Shutdown();
    // Objects made after the shutdown (by a late callback) go without callbacks.
    for (auto& scene : scenes_) {
        // The root list is copied and emptied before the deletes, so nothing that runs during them
        // can disturb the iteration.
        const auto roots = scene->roots_;
        scene->roots_.clear();
        for (GameObject* go : roots) delete go;
    }
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) {
        Log::Error("No engine is running");
        std::terminate();
    }
    return *current_;
}

// ---------------------------------------------------------------- frame

void Engine::Step(float deltaTime) {
    if (shutDown_) return;
    // Written as a negation so that NaN, which fails every comparison, also becomes 0 along with
    // negative and infinite times. One such value would otherwise stay in the running total for
    // good.
    if (!(deltaTime >= 0.0f) || std::isinf(deltaTime)) deltaTime = 0.0f;
    ++Time::frameCount_;
    Time::time_ += deltaTime;
    Time::deltaTime_ = deltaTime;
    const int64_t frame = Time::frameCount_;

    // Events come first, so a pause or resize is in force for the rest of the frame. A quit
    // request does not cut the frame short; Run sees it before the next one.
    HandlePlatformEvents();
    MainThreadDispatcher::Drain();
    AdvanceSceneOperations();
    if (input_) input_->Dispatch(pointerEvents_);
    // Cleared even without an input handler, or the events would pile up.
    pointerEvents_.clear();
    // Starts run before updates, so a component gets its first Update in the same frame as its
    // Start.
    RunStarts();
    RunUpdates();
    routines_.RunNextFrame(frame);
    routines_.RunTimed(frame, Time::time_);
    timers_.Run(frame, Time::time_);
    RunLateUpdates();
    audio_->Update(deltaTime);
    renderer_->Render(*this);
    routines_.RunEndOfFrame();
    // Destruction comes last, so an object destroyed during the frame keeps its memory through the
    // updates, routines and rendering above.
    RunDestruction();
}

// The stop conditions are tested before each step. With a limit of 1 second and a fixed step of
// 0.25, the steps begin at 0, 0.25, 0.5 and 0.75, and the loop ends at 1. A limit of 0 runs no
// frame, and a negative one means no limit.
int Engine::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    const bool fixed = options.fixedDeltaTime > 0.0f && std::isfinite(options.fixedDeltaTime);
    auto last = Clock::now();
    int stillFrames = 0;
    while (!quitRequested_) {
        if (options.stopFlag && *options.stopFlag) break;
        if (options.seconds >= 0.0 && Time::time_ >= options.seconds) break;
        if (fixed) {
            // No wall clock read: it is a good share of a headless frame.
            if (options.beforeStep) options.beforeStep(options.fixedDeltaTime);
            Step(options.fixedDeltaTime);
            continue;
        }
        const auto frameStart = Clock::now();
        const double real = std::chrono::duration<double>(frameStart - last).count();
        // A long stall is cut to the maximum: with the default of a third of a second, a 2 second
        // hang moves the game by 0.33 seconds, not 2.
        const float dt = static_cast<float>(std::clamp(real, 0.0, static_cast<double>(maxDeltaTime_)));
        last = frameStart;
        if (options.beforeStep) options.beforeStep(dt);
        Step(dt);
        // Half a second of unchanged pictures: the loop slows to its idle
        // rate until the picture changes, and any input wakes it at once.
        stillFrames = renderer_->LastFrameStill() ? stillFrames + 1 : 0;
        // At a target of 60 this needs 30 still frames in a row; an idle rate of 0 switches idling
        // off.
        const bool idle = options.idleFrameRate > 0 && stillFrames >= options.targetFrameRate / 2;
        const int rate = idle ? options.idleFrameRate : options.targetFrameRate;
        if (rate <= 0) continue;
        // The deadline counts from the start of the frame, so time spent in Step shortens the
        // wait.
        const auto until =
            frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        if (idle) {
            const double left = std::chrono::duration<double>(until - Clock::now()).count();
            if (left > 0) window_->WaitForEvent(left);
        } else {
            std::this_thread::sleep_until(until);
        }
    }
    return 0;
}

// Quit callbacks come first, while the whole scene is still alive, then the objects go, and the
// store is flushed last so that values written by those callbacks are kept. A second call returns
// at once, which lets the destructor call this after an explicit shutdown.
void Engine::Shutdown() {
    if (shutDown_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->IsAlive() && c->enableCalled_) c->OnApplicationQuit();
    }
    // Destroy everything while the services still exist (a quit may save).
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (auto& scene : scenes_) {
            const auto roots = scene->roots_;
            for (GameObject* go : roots)
                if (go->IsAlive()) {
                    MarkDestroyed(go);
                    any = true;
                }
        }
        RunDestruction();
        if (!any) break;
    }
    routines_.StopAll();
    timers_.CancelAll();
    store_->Flush();
    shutDown_ = true;
}

void Engine::SetApplicationPaused(bool paused) {
    // Only a real change is passed on, so two Pause events in a row give one callback.
    if (paused_ == paused) return;
    paused_ = paused;
    audio_->SetPaused(paused);
    Broadcast([](Component* c, bool v) { c->OnApplicationPause(v); }, paused);
}

void Engine::SetApplicationFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Broadcast([](Component* c, bool v) { c->OnApplicationFocus(v); }, focused);
}

void Engine::Broadcast(void (*call)(Component*, bool), bool value) {
    // Goes by index because a callback may add components and move the vector's storage; those
    // added are reached too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->IsAlive() && c->enableCalled_) call(c, value);
    }
}

bool Engine::WriteScreenshot(const std::string& path) { return renderer_->WriteScreenshot(*this, path); }

size_t Engine::liveComponentCount() const {
    return static_cast<size_t>(
        std::count_if(components_.begin(), components_.end(), [](const Component* c) { return c->IsAlive(); }));
}

void Engine::HandlePlatformEvents() {
    // Window events go ahead of posted ones. Both take the same path from here, so scripted input
    // behaves like real input.
    events_.clear();
    window_->PollEvents(events_);
    events_.insert(events_.end(), posted_.begin(), posted_.end());
    posted_.clear();
    for (const PlatformEvent& e : events_) {
        switch (e.type) {
        case PlatformEvent::Type::Quit: quitRequested_ = true; break;
        case PlatformEvent::Type::Pause: SetApplicationPaused(true); break;
        case PlatformEvent::Type::Resume: SetApplicationPaused(false); break;
        case PlatformEvent::Type::FocusGained: SetApplicationFocused(true); break;
        case PlatformEvent::Type::FocusLost: SetApplicationFocused(false); break;
        case PlatformEvent::Type::Resize: platform_->SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y)); break;
        default: pointerEvents_.push_back(e); break;
        }
    }
}

void Engine::RunStarts() {
    if (starts_.empty()) return;
    const int64_t frame = Time::frameCount_;
    // The queue is swapped out, so a Start that enables other components appends to the now
    // separate starts_ and not to the list being walked.
    std::swap(starts_, startsScratch_);
    size_t kept = 0;
    for (size_t i = 0; i < startsScratch_.size(); ++i) {
        PendingStart p = startsScratch_[i];
        // Entries that must wait are packed to the front of the same vector, which is safe since
        // kept never passes i.
        if (p.frame >= frame) { // queued in this frame: next frame
            startsScratch_[kept++] = p;
            continue;
        }
        Component* c = p.component;
        // Cleared before the checks, so a component dropped here because it is disabled can be
        // queued again by EnableComponent.
        c->startQueued_ = false;
        if (!c->IsAlive() || c->started_ || !c->enableCalled_) continue; // re-queued when enabled again
        // Set before the call, so that disabling and enabling inside Start does not queue a second
        // one.
        c->started_ = true;
        // Only started components are stepped; they join in creation order.
        if (!c->updateSleeping_) {
            InsertInCreationOrder(updaters_, c);
            c->inUpdaters_ = true;
        }
        if (!c->lateUpdateSleeping_) {
            InsertInCreationOrder(lateUpdaters_, c);
            c->inLateUpdaters_ = true;
        }
        c->Start();
    }
    startsScratch_.resize(kept);
    // Those kept came before any queued during this pass.
    startsScratch_.insert(startsScratch_.end(), starts_.begin(), starts_.end());
    // Swapping back keeps the capacity of both vectors for the next frames.
    std::swap(starts_, startsScratch_);
    startsScratch_.clear();
}

void Engine::InsertInCreationOrder(std::vector<Component*>& list, Component* c) {
    const auto earlier = [](uint64_t sequence, const Component* other) { return sequence < other->sequence_; };
    // Sequence numbers grow with creation, so the list stays sorted. If it holds 2, 5 and 9,
    // component 7 goes between 5 and 9.
    list.insert(std::upper_bound(list.begin(), list.end(), c->sequence_, earlier), c);
}

// A destroyed component is marked dying_ as it is marked dead, and leaves
// these lists before its memory goes: the flag beside the others is read
// rather than the anchor, one more cache miss for every component a frame.
void Engine::RunUpdates() {
    bool cleanup = false;
    updatePass_.running = true;
    // The position lives in updatePass_ rather than in a local, because ResumeUpdates may insert
    // into the list during an Update and must shift it.
    for (updatePass_.index = 0; updatePass_.index < updaters_.size(); ++updatePass_.index) {
        Component* c = updaters_[updatePass_.index];
        if (!c->started_ || !c->enableCalled_ || c->dying_) continue;
        c->Update();
        cleanup |= c->noUpdate_ || c->updateSleeping_;
    }
    updatePass_.running = false;
    if (!cleanup) return;
    // Removal waits until the pass is over, since erasing during it would move the components
    // still to come. inUpdaters_ is cleared along with it, so the flag matches the list.
    std::erase_if(updaters_, [](Component* c) {
        const bool leaves = c->noUpdate_ || c->updateSleeping_;
        if (leaves) c->inUpdaters_ = false;
        return leaves;
    });
}

// Puts a component back at its creation-order place, even in the middle of a pass. With the pass
// at index 3, an insert at 1 pushes the running component to 4, so the index follows; without that
// it would be updated twice. The resumed one then waits for the next frame, while one inserted
// further on still runs in this pass.
void Engine::Resume(std::vector<Component*>& list, Pass& pass, Component* c) {
    const auto earlier = [](uint64_t sequence, const Component* other) { return sequence < other->sequence_; };
    const auto at = std::upper_bound(list.begin(), list.end(), c->sequence_, earlier);
    const size_t index = static_cast<size_t>(at - list.begin());
    list.insert(at, c);
    // Inserted at or before the pass's position: the pass stays on its component.
    if (pass.running && index <= pass.index) ++pass.index;
}

// The component must not be in the list already, as nothing here looks for a duplicate.
void Engine::ResumeUpdates(Component* c) {
    Resume(updaters_, updatePass_, c);
    c->inUpdaters_ = true;
}

void Engine::ResumeLateUpdates(Component* c) {
    Resume(lateUpdaters_, latePass_, c);
    c->inLateUpdaters_ = true;
}

void Engine::RunLateUpdates() {
    bool cleanup = false;
    // Works like RunUpdates but with its own pass state, so a resume in one list leaves the
    // other's position alone.
    latePass_.running = true;
    for (latePass_.index = 0; latePass_.index < lateUpdaters_.size(); ++latePass_.index) {
        Component* c = lateUpdaters_[latePass_.index];
        if (!c->started_ || !c->enableCalled_ || c->dying_) continue;
        c->LateUpdate();
        cleanup |= c->noLateUpdate_ || c->lateUpdateSleeping_;
    }
    latePass_.running = false;
    if (!cleanup) return;
    std::erase_if(lateUpdaters_, [](Component* c) {
        const bool leaves = c->noLateUpdate_ || c->lateUpdateSleeping_;
        if (leaves) c->inLateUpdaters_ = false;
        return leaves;
    });
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    // A dead parent counts as none: the object becomes a root of the scene being built, or else of
    // the active one.
    if (parent && parent->gameObject()->IsAlive()) {
        go->transform_.AttachRaw(parent, -1);
    } else {
        go->scene_ = buildingScene_ ? buildingScene_ : ActiveSceneOrNew();
        go->scene_->roots_.push_back(go);
    }
    // During a build the object is held inactive, so its components do not wake until EndBuild,
    // when the whole tree stands.
    if (buildDepth_ > 0) {
        go->constructing_ = true;
        built_.push_back(go);
    }
    RefreshActivation(go);
    if (go->transform_.parent_) ChildrenChanged(go->transform_.parent_->gameObject_);
    return go;
}

GameObject* Engine::CreateImmediate(std::string name) {
    const int depth = buildDepth_;
    // With the depth at 0 the object skips the build list and becomes active at once, even inside
    // a build; the depth is restored afterwards.
    buildDepth_ = 0;
    GameObject* go = CreateObject(std::move(name), nullptr);
    buildDepth_ = depth;
    return go;
}

void Engine::RegisterComponent(Component* c) {
    c->sequence_ = nextSequence_++;
    components_.push_back(c);
    GameObject* go = c->gameObject_;
    // On an inactive object Awake is put off until Activate first reaches the component.
    if (!go->activeInHierarchy_ || !go->IsAlive()) return;
    c->awake_ = true;
    c->Awake();
    // Awake may destroy or disable the component or deactivate its object, so everything is tested
    // again before enabling.
    if (c->IsAlive() && c->enabled_ && go->activeInHierarchy_) EnableComponent(c);
}

// An object is active only if it is switched on itself, is not under construction, is alive and
// has an active parent or none. Call this after changing any of these; it does nothing when the
// result is unchanged.
void Engine::RefreshActivation(GameObject* go) {
    const Transform* parent = go->transform_.parent_;
    const bool should =
        go->activeSelf_ && !go->constructing_ && go->IsAlive() && (!parent || parent->gameObject_->activeInHierarchy_);
    if (should == go->activeInHierarchy_) return;
    if (should) Activate(go);
    else Deactivate(go);
}

// Wakes and enables the object's own components before its children, so a parent's OnEnable
// precedes that of its children. A component added by a callback is woken by RegisterComponent; if
// this loop then reaches it, awake_ and enableCalled_ prevent a second call.
void Engine::Activate(GameObject* go) {
    go->activeInHierarchy_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsAlive()) continue;
        if (!c->awake_) {
            c->awake_ = true;
            c->Awake();
            if (!go->activeInHierarchy_) return; // a callback deactivated it
        }
        if (c->enabled_ && c->IsAlive()) EnableComponent(c);
        if (!go->activeInHierarchy_) return;
    }
    auto& children = go->transform_.children_;
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject_;
        if (!child->activeInHierarchy_ && child->activeSelf_ && !child->constructing_ && child->IsAlive())
            Activate(child);
        // A callback further down may have switched this object off, and the remaining children
        // must then stay inactive.
        if (!go->activeInHierarchy_) return;
    }
}

void Engine::Deactivate(GameObject* go) {
    // Cleared first, so callbacks already see the object as inactive and a nested call to
    // RefreshActivation does not start this again.
    go->activeInHierarchy_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->enableCalled_) DisableComponent(c);
        // Routines stop with deactivation, while timers are cancelled only on destruction.
        routines_.StopAllOf(c);
        if (go->activeInHierarchy_) return; // a callback activated it again
    }
    auto& children = go->transform_.children_;
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject_;
        if (child->activeInHierarchy_) Deactivate(child);
    }
}

void Engine::EnableComponent(Component* c) {
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    // startQueued_ survives a disable, so switching off and on before the start pass leaves one
    // entry. The frame number stored with it holds Start back: enabled in frame 5, it starts in
    // frame 6 at the earliest.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        starts_.push_back({c, Time::frameCount_});
    }
    c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    // The flag changes before the callback, so disabling again from inside OnDisable has no
    // effect.
    c->enableCalled_ = false;
    c->OnDisable();
}

void Engine::ChildrenChanged(GameObject* parent) {
    if (!parent->IsAlive()) return;
    for (size_t i = 0; i < parent->components_.size(); ++i) {
        Component* c = parent->components_[i].get();
        if (c->IsAlive() && c->enableCalled_) c->OnTransformChildrenChanged();
    }
}

void Engine::ParentChanged(GameObject* child) {
    for (size_t i = 0; i < child->components_.size(); ++i) {
        Component* c = child->components_[i].get();
        if (c->IsAlive() && c->enableCalled_) c->OnTransformParentChanged();
    }
}

void Engine::RemoveRoot(GameObject* go) {
    if (go->scene_) std::erase(go->scene_->roots_, go);
}

Scene* Engine::ActiveSceneOrNew() {
    // Unloading the last scene leaves no active one, so a fresh empty scene is made when an object
    // needs a home.
    if (!activeScene_) {
        activeScene_ = NewScene(-1, "Untitled");
        activeScene_->loaded_ = true;
        loaded_.push_back(activeScene_);
    }
    return activeScene_;
}

void Engine::AddRoot(GameObject* go) {
    // An object that already belongs to a scene returns to that one, not to the active scene.
    if (!go->scene_) go->scene_ = ActiveSceneOrNew();
    go->scene_->roots_.push_back(go);
}

void Engine::EndBuild() {
    std::vector<GameObject*> built;
    // Taken into a local list, since the callbacks below may create objects in a new build and
    // append to built_.
    built.swap(built_);
    // All flags are cleared before anything activates. Otherwise a parent activating first would
    // pass over children still marked as under construction.
    for (GameObject* go : built) go->constructing_ = false;
    for (GameObject* go : built)
        if (go->IsAlive()) RefreshActivation(go);
}

// ---------------------------------------------------------------- destruction

void Engine::MarkTree(GameObject* go) {
    if (go->IsAlive()) {
        go->MarkDead();
        go->dying_ = true;
    }
    // Marking calls no callbacks, but routines and timers stop at once, so none fires on a dead
    // component. The walk goes on below an object that is already dead, which lets a repeated call
    // catch late additions.
    for (auto& c : go->components_) {
        if (!c->IsAlive()) continue;
        c->MarkDead();
        c->dying_ = true;
        routines_.StopAllOf(c.get());
        timers_.CancelAllOf(c.get());
    }
    for (Transform* child : go->transform_.children_) MarkTree(child->gameObject_);
}

void Engine::MarkDestroyed(Object* o) {
    // A second request for the same object is dropped here. A child destroyed before its parent
    // still gives two entries, which RunDestruction sorts out.
    if (!o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkTree(go);
    } else {
        auto* c = static_cast<Component*>(o);
        c->MarkDead();
        c->dying_ = true;
        routines_.StopAllOf(c);
        timers_.CancelAllOf(c);
    }
    doomed_.push_back(o);
}

void Engine::RunDestruction() {
    struct Callbacks {
        static void Of(Component* c) {
            // The flags make each callback happen once, even when a component is reached both by
            // its own entry and through its parent. OnDestroy is kept for components that were
            // woken.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->awake_ && !c->destroyCalled_) {
                c->destroyCalled_ = true;
                c->OnDestroy();
            }
        }
        static void Tree(Engine& e, GameObject* go) {
            e.MarkTree(go); // children parented in after the mark go too
            for (size_t i = 0; i < go->components_.size(); ++i) Of(go->components_[i].get());
            auto& children = go->transform_.children_;
            for (size_t i = 0; i < children.size(); ++i) Tree(e, children[i]->gameObject_);
        }
    };
    // Callbacks may doom more objects; these land in doomed_ and get the next round. Whatever is
    // left after the last round stays queued for the next call.
    for (int round = 0; round < 64 && !doomed_.empty(); ++round) {
        std::swap(doomed_, doomedScratch_);
        // Every callback first...
        for (Object* o : doomedScratch_) {
            if (auto* go = dynamic_cast<GameObject*>(o)) Callbacks::Tree(*this, go);
            else Callbacks::Of(static_cast<Component*>(o));
        }
        // ...then the memory. Decide what to free before freeing anything.
        auto dead = [](const Component* c) { return c->dying_; };
        // Every list of raw pointers drops the dying components before any memory goes. Those
        // doomed by the callbacks just now leave too, though their own callbacks wait for the next
        // round.
        std::erase_if(components_, dead);
        std::erase_if(updaters_, dead);
        std::erase_if(lateUpdaters_, dead);
        std::erase_if(starts_, [](const PendingStart& p) { return p.component->dying_; });
        std::vector<GameObject*> objects;
        std::vector<Component*> loose;
        for (Object* o : doomedScratch_) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                bool ancestorDying = false;
                // An object below a dying ancestor is left to that ancestor, so it is not deleted
                // twice.
                for (Transform* t = go->transform_.parent_; t; t = t->parent_)
                    if (t->gameObject_->dying_) ancestorDying = true;
                if (!ancestorDying && std::find(objects.begin(), objects.end(), go) == objects.end())
                    objects.push_back(go);
            } else {
                auto* c = static_cast<Component*>(o);
                // If the owner is dying too, the component goes with it.
                if (!c->gameObject_->dying_) loose.push_back(c);
            }
        }
        doomedScratch_.clear();
        for (Component* c : loose) {
            auto& list = c->gameObject_->components_;
            // The object holds its components by unique_ptr, so erasing the entry frees the
            // component.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* go : objects) {
            // The parent is read before the delete and told afterwards, so its callback sees a
            // child list without the lost object.
            GameObject* parent = go->transform_.parent_ ? go->transform_.parent_->gameObject_ : nullptr;
            if (parent) go->transform_.DetachRaw();
            else RemoveRoot(go);
            delete go;
            if (parent) ChildrenChanged(parent);
        }
    }
}

// ---------------------------------------------------------------- scenes

Scene* Engine::NewScene(int buildIndex, const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(buildIndex, name));
    return scenes_.back().get();
}

void Engine::UnloadScene(Scene* scene) {
    // Marking only queues the roots, and RunDestruction frees them later. The scene leaves the
    // loaded list at once, and the first remaining one takes over as active.
    const auto roots = scene->roots_;
    for (GameObject* go : roots) MarkDestroyed(go);
    scene->loaded_ = false;
    std::erase(loaded_, scene);
    if (activeScene_ == scene) activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
}

void Engine::AdvanceSceneOperations() {
    if (sceneOps_.empty()) return;
    for (size_t i = 0; i < sceneOps_.size(); ++i) {
        // A copy, so that a scene load which queues another operation and moves the vector cannot
        // leave a dangling reference.
        SceneOp op = sceneOps_[i];
        if (op.op->done_) continue;
        // This only ends the scene's bookkeeping and marks the operation done; no object is marked
        // here.
        if (op.unload) {
            op.scene->loaded_ = false;
            std::erase(loaded_, op.scene);
            if (activeScene_ == op.scene) activeScene_ = loaded_.empty() ? nullptr : loaded_.front();
            op.op->progress_ = 1.0f;
            op.op->done_ = true;
            continue;
        }
        // With 3 load frames and the counter at 3, the progress reads 0.33, then 0.67, and the
        // third frame loads. It is capped at 0.9 until then: 19 of 20 frames would give 0.95, and
        // 1 is kept for a finished load.
        if (--op.op->framesLeft_ > 0) {
            op.op->progress_ =
                std::min(0.9f, static_cast<float>(sceneLoadFrames_ - op.op->framesLeft_) / sceneLoadFrames_);
            continue;
        }
        LoadSceneNow(op.buildIndex, false);
        op.op->progress_ = 1.0f;
        op.op->done_ = true;
    }
    // Finished entries go after the loop, so the indices hold while it runs.
    std::erase_if(sceneOps_, [](const SceneOp& op) { return op.op->done_; });
}

} // namespace vellora::engine
