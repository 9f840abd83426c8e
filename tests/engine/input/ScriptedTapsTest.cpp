#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/input/TapTargets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

class Clicks : public Component, public PointerHandler {
public:
    int count = 0;
    void OnPointerClick(const PointerEventData&) override { ++count; }
};

// A canvas with two buttons in a panel, a hidden one, and a tappable scene
// object under a camera of 100 pixels a unit.
class ScriptedTapsTest : public vellora::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        // This is half the view's height in units: 1920 pixels over 2 x 9.6 units gives 100 pixels
        // a unit, and the pixel figures for scene objects in these tests rest on it.
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
        canvas = Create("Canvas")->AddComponent<Canvas>();
        panel = RectTransform::For(Create("Panel", canvas->transform()));
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetOffsets({0, 0}, {0, 0});
        ok = MakeButton("Ok", {300, 1500}); // picture pixels of its centre: 300, 420
        cancel = MakeButton("Cancel", {800, 1500});
        hidden = MakeButton("Hidden", {540, 300});
        // Switched off but not destroyed, so a tap on its path finds an object that is not shown,
        // which is a different warning from a path that names nothing.
        hidden->gameObject()->SetActive(false);

        thing = Create("Thing");
        thing->transform()->SetPosition({-2, -5, 0}); // screen 340, 460: picture 340, 1460
        thing->AddComponent<SpriteRenderer>();
        thing->AddComponent<BoxCollider2D>()->size = {2, 1};
        thingClicks = thing->AddComponent<Clicks>();
    }
    // The anchored position counts from the panel's centre, hence the subtraction of 540, 960: Ok
    // at screen 300, 1500 gets -240, 540.
    Button* MakeButton(const char* name, Vec2 screenCentre) {
        auto* rt = RectTransform::For(Create(name, panel->transform()));
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(screenCentre - Vec2{540, 960});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The listener keeps the name pointer and not a copy of the text, so callers must pass
        // strings that outlive the button, such as literals.
        b->onClick.AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    // Runs `seconds` of frames as the game's loop does, playing the taps.
    void Play(std::vector<ScriptedTap> list, double seconds) {
        ScriptedTaps taps(std::move(list));
        RunOptions run;
        run.seconds = seconds;
        // A fixed step ties the tap times to frame counts instead of the speed of the machine.
        run.fixedDeltaTime = kDt;
        run.beforeStep = [&](float dt) { taps.BeforeFrame(engine(), dt); };
        engine().Run(run);
        taps.ReportUnsent();
    }
    // A text that does not parse fails the test without ending it, and the default tap stands in
    // so that the empty optional is not read.
    static ScriptedTap Tap(const std::string& text) {
        std::string error;
        auto tap = ScriptedTap::Parse(text, &error);
        EXPECT_TRUE(tap) << text << ": " << error;
        return tap.value_or(ScriptedTap{});
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    Button *ok = nullptr, *cancel = nullptr, *hidden = nullptr;
    GameObject* thing = nullptr;
    Clicks* thingClicks = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(ScriptedTapsTest, NamedAndPointTapsClickWhatTheyNameInTimeOrder) {
    // The list is out of time order on purpose. The point 300,420 is the centre of Ok, so both
    // taps at 0.25 s add "Ok", and Cancel follows although it is listed first.
    Play({Tap("Canvas/Panel/Cancel@0.5"), Tap("300,420@0.25"), Tap("Thing@1"), Tap("Canvas/Panel/Ok@0.25")}, 2.0);
    // The two taps due at 0.25 s follow one another.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Ok", "Ok", "Cancel"}));
    EXPECT_EQ(thingClicks->count, 1);
    EXPECT_TRUE(logs().Contains("Scripted tap Canvas/Panel/Cancel@0.5 s at pixel 800,420"));
}

TEST_F(ScriptedTapsTest, MissingHiddenLateAndOutsideTapsOnlyWarn) {
    thing->transform()->SetPosition({-2, -12, 0}); // below the picture
    // Each tap fails for its own reason: no such path, an inactive object, x beyond the 1080 pixel
    // width, a time after the 1 s run, and an object moved to screen y 960 - 1200 = -240.
    Play({Tap("Canvas/Panel/Nope@0"), Tap("Canvas/Panel/Hidden@0"), Tap("5000,10@0"), Tap("Canvas/Panel/Ok@9"),
          Tap("Thing@0.5")},
         1.0);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(thingClicks->count, 0);
    EXPECT_EQ(logs().Count("Thing@0.5 s skipped: the object is off screen", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("Canvas/Panel/Nope@0 s skipped: no such object", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("Canvas/Panel/Hidden@0 s skipped: the object is not shown", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("skipped: outside the picture", LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("Canvas/Panel/Ok@9 s not sent: the run ended first", LogLevel::Warning), 1);
}

TEST_F(ScriptedTapsTest, TheTapListNamesEveryShownTappableElementWithItsRectangle) {
    cancel->interactable = false;
    // A sibling drawn later covers half of Ok.
    auto* cover = RectTransform::For(Create("Cover", panel->transform()));
    // Centred on Ok, this spans picture rows 320 to 520 and so reaches over Ok's rows 370 to 470.
    // It has no Button, so it gets no line of its own in the list.
    cover->SetSizeDelta({200, 200});
    cover->SetAnchoredPosition(Vec2{300, 1500} - Vec2{540, 960});
    cover->gameObject()->AddComponent<Image>();
    // A second thing whose centre lies left of the picture.
    GameObject* far = Create("Far");
    far->transform()->SetPosition({-6, 0, 0});
    far->AddComponent<BoxCollider2D>()->size = {1, 1};
    far->AddComponent<Clicks>();
    Step();
    // Each line gives left, top, width and height in picture pixels. Thing is centred at 340, 1460
    // and measures 200 x 100, hence 240 1410; Far is centred at 540 - 600 = -60, hence -110.
    EXPECT_EQ(TapTargets::ListText(), "Canvas/Panel/Ok 200 370 200 100 covered\n"
                                      "Canvas/Panel/Cancel 700 370 200 100 not-interactable\n"
                                      "Thing 240 1410 200 100\n"
                                      "Far -110 910 100 100 off-screen\n");
    const std::string file = dataDir() + "/taps.txt";
    ASSERT_TRUE(TapTargets::WriteList(file));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), TapTargets::ListText());
    EXPECT_FALSE(TapTargets::WriteList(dataDir() + "/no/such/dir/taps.txt"));
}

} // namespace
