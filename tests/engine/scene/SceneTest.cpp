/*
 * Checks how objects get into scenes and out again: built from templates, loaded by scene builders
 * at once or over several frames, and kept across loads. The fixture registers one template and
 * two scenes, each scene creating one probed object, so the journal tells which builder ran. The
 * last test sends messages by name to component handlers.
 */
#include <gtest/gtest.h>

#include "engine/scene/BuildScope.h"
#include "engine/scene/Resources.h"
#include "engine/scene/MessageRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

using namespace vellora::engine;
using vellora::test::Journal;
using vellora::test::Probe;
using vellora::test::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

class Marker : public Component {
public:
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default value 0.
    int valueAtAwake = -1;
    bool hadParentAtAwake = false;

protected:
    void Awake() override {
        // Snapshots taken during Awake, since value and parent can both change afterwards.
        valueAtAwake = value;
        hadParentAtAwake = transform()->parent() != nullptr;
    }
};

class SceneTest : public vellora::test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        Resources::RegisterTemplate("MarkerPrefab", [](GameObject& root) {
            root.AddComponent<Marker>()->value = 7; // set before Awake, as a template would be
            GameObject::Create("Child", root.transform())->transform()->SetLocalPosition({0, 1, 0});
        });
        SceneManager::RegisterScene(80, "World",
                                    [](Scene&) { GameObject::Create("worldObject")->AddComponent<Probe>(); });
        SceneManager::RegisterScene(81, "Boot",
                                    [](Scene&) { GameObject::Create("bootObject")->AddComponent<Probe>(); });
    }
};

} // namespace

TEST_F(SceneTest, TemplatesBuildWakeThenParentKeepingLocalValues) {
    GameObject* panel = Create("panel");
    panel->transform()->SetLocalPosition({100, 0, 0});
    // The given position is local to the panel: x is 100 + 3 = 103 in the world, and the child,
    // one unit up, lands at y 4 + 1 = 5.
    GameObject* copy = Resources::Instantiate("MarkerPrefab", {3, 4, 0}, panel->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "MarkerPrefab(Clone)");
    auto* marker = copy->GetComponent<Marker>();
    EXPECT_EQ(marker->valueAtAwake, 7);
    EXPECT_FALSE(marker->hadParentAtAwake); // woke at the root, then parented
    EXPECT_EQ(copy->transform()->localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(copy->transform()->position(), (Vec3{103, 4, 0}));
    EXPECT_EQ(copy->transform()->Find("Child")->position(), (Vec3{103, 5, 0}));

    // An unknown name gives null and leaves nothing behind: the panel still has just the one copy
    // from above.
    EXPECT_EQ(Resources::Instantiate("NoSuchPrefab", {}, panel->transform()), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 1);
    EXPECT_FALSE(Resources::HasTemplate("NoSuchPrefab"));
}

TEST_F(SceneTest, AdditiveLoadReportsProgressOverFramesThenUnloads) {
    SceneManager::LoadScene(81);
    // No Step() was needed, so LoadScene runs the builder and wakes its objects before it returns.
    EXPECT_EQ(TakeJournal(), (Lines{"bootObject.Awake", "bootObject.OnEnable"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    auto op = SceneManager::LoadSceneAsync(80);
    ASSERT_TRUE(op);
    std::vector<float> progress;
    while (!op->isDone()) {
        progress.push_back(op->progress());
        Step();
        // Ends the test if the load never finishes, instead of looping for ever.
        ASSERT_LT(progress.size(), 10u);
    }
    // Progress is noted before each Step(), so the number of entries equals the number of frames,
    // and the final 1.0 is not among them.
    EXPECT_EQ(progress.size(), 3u); // the load takes three frames
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Lines lines = TakeJournal();
    // Counted instead of comparing the whole list, because the boot object's Start and update
    // lines are in the journal too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "worldObject.Awake"), 1);

    auto unload = SceneManager::UnloadSceneAsync(80);
    ASSERT_TRUE(unload);
    // Unloading is deferred as well: the object is destroyed and the scene count drops with the
    // next frame.
    EXPECT_FALSE(unload->isDone());
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    lines = TakeJournal();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "worldObject.OnDestroy"), lines.end());
    EXPECT_EQ(SceneManager::UnloadSceneAsync(81), nullptr); // the last scene stays
    EXPECT_EQ(SceneManager::LoadSceneAsync(999), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveASingleLoad) {
    SceneManager::LoadScene(81);
    GameObject* keeper = Create("keeper");
    keeper->AddComponent<Probe>();
    DontDestroyOnLoad(keeper);
    GameObject* local = Create("local");
    Ref<GameObject> localRef = local;
    SceneManager::LoadScene(80);
    Step();
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_FALSE(localRef);
    // A single load replaces the scene before it, where the additive one above brought the count
    // to 2.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "World");
}

TEST_F(SceneTest, SendMessageReachesRegisteredHandlers) {
    struct Receiver : Component {
        int opened = 0;
        virtual void Open() { ++opened; }
    };
    struct Derived : Receiver {
        void Open() override { opened += 10; }
    };
    // Static, so a repeated run of the test in one process does not register the handler twice.
    static const bool registered = MessageRegistry::Register<Receiver>("Open", &Receiver::Open);
    ASSERT_TRUE(registered);
    GameObject* go = Create("target");
    auto* plain = go->AddComponent<Receiver>();
    // Derived is never registered itself. The pointer to the virtual Receiver::Open calls its
    // override, so it ends at 10; 11 would mean that both versions ran.
    auto* derived = go->AddComponent<Derived>();
    EXPECT_TRUE(go->SendMessage("Open"));
    EXPECT_FALSE(go->SendMessage("Close"));
    EXPECT_EQ(plain->opened, 1);
    EXPECT_EQ(derived->opened, 10);
    go->SetActive(false);
    // An inactive object takes no message, even one with a registered handler.
    EXPECT_FALSE(go->SendMessage("Open"));
}
