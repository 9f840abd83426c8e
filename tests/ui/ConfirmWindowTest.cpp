/*
 * Opens the confirm window with different config records and checks which parts it shows, what a
 * press on its button runs and whether it then closes. The fixture builds the window manager from
 * the registered prefabs and keeps a pointer to the window. Tests fill a record, open the window
 * with it, tap the confirm button and read the widgets back. Actions made by the fixture write to
 * a shared journal, which shows both how often they ran and whether the window was still open
 * then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/windows/WindowPrefabs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

class ConfirmWindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
        window = ConfirmWindow::instance;
        // A fatal failure here makes the test framework skip the test body, so no test
        // dereferences a null window.
        ASSERT_NE(window, nullptr);
    }
    ConfirmWindow::Config Record(const std::string& name, bool closes) {
        ConfirmWindow::Config c;
        c.titleText = name;
        // The name is captured by copy because the action runs long after this call has returned.
        // IsOpen is read at the press, which is how the journal tells an action run before the
        // close from one run after it.
        c.clickAction = [this, name] {
            journal.push_back(name + (window->IsOpen() ? " while open" : " while closed"));
        };
        c.confirmButtonCloses = closes;
        return c;
    }
    void Confirm() { Tap(CentreOf(window->confirmButton->gameObject())); }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }

    ConfirmWindow* window = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ConfirmWindowTest, TheSimpleFlagAloneChoosesThePanel) {
    struct Case {
        bool simpleMode, advancedMode, simpleShown;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{false, true, false}, Case{true, false, true}, Case{true, true, true}}) {
        ConfirmWindow::Config config;
        config.simpleMode = c.simpleMode;
        config.advancedMode = c.advancedMode;
        config.simpleDescriptionText = "simple";
        config.advancedDescriptionText = "advanced";
        window->Open(config);
        EXPECT_EQ(window->simplePanel->activeSelf(), c.simpleShown);
        EXPECT_EQ(window->advancedPanel->activeSelf(), !c.simpleShown);
    }
    // The last case showed the simple panel, yet the advanced text is filled in as well: the
    // choice of panel does not decide which texts are set.
    EXPECT_EQ(window->simpleDescriptionText->text, "simple");
    EXPECT_EQ(window->advancedDescriptionText->text, "advanced");
}

TEST_F(ConfirmWindowTest, TheActionRunsBeforeTheCloseAndAgainWhileItStaysOpen) {
    window->Open(Record("buy", true));
    Confirm();
    EXPECT_EQ(journal, (std::vector<std::string>{"buy while open"}));
    EXPECT_FALSE(window->IsOpen());

    journal.clear();
    window->Open(Record("cannot pay", false));
    Confirm();
    Confirm();
    EXPECT_EQ(journal, (std::vector<std::string>{"cannot pay while open", "cannot pay while open"}));
    EXPECT_TRUE(window->IsOpen());

    // Without an action the button closes when asked and does nothing else.
    ConfirmWindow::Config empty;
    window->Open(empty);
    Confirm();
    EXPECT_TRUE(window->IsOpen());
    empty.confirmButtonCloses = true;
    window->Open(empty);
    Confirm();
    EXPECT_FALSE(window->IsOpen());
    // Still the two "cannot pay" entries from before; neither press without an action added one.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ConfirmWindowTest, ASecondRecordReplacesTheFirstCompletely) {
    const engine::Sprite* gem = engine::Sprite::Get("Icon_GemBlue");
    ConfirmWindow::Config first = Record("first", false);
    first.amountText = "x5";
    first.usesCurrency = true;
    first.currencySymbol = gem;
    first.currencyAmountText = "30";
    first.currencyColor = engine::Color::red();
    // Set together with a currency, so the label has to stay hidden.
    first.buttonText = "ignored";
    window->Open(first);
    EXPECT_FALSE(Shown(window->buttonText));
    EXPECT_TRUE(Shown(window->currencySymbol) && Shown(window->currencyAmountText));
    EXPECT_EQ(window->currencySymbol->sprite, gem);
    EXPECT_EQ(window->currencyAmountText->text, "30");
    EXPECT_EQ(window->currencyAmountText->color, engine::Color::red());

    ConfirmWindow::Config second = Record("second", true);
    second.amountText = "NOW";
    second.buttonText = "Open 1/2";
    second.simpleMode = true;
    // Opened over the first record without a close between, so anything left from it would show
    // below.
    window->Open(second);
    EXPECT_EQ(window->titleText->text, "second");
    EXPECT_EQ(window->amountText->text, "NOW");
    EXPECT_EQ(window->titleImage->sprite, nullptr);
    EXPECT_TRUE(Shown(window->buttonText));
    EXPECT_EQ(window->buttonText->text, "Open 1/2");
    EXPECT_FALSE(Shown(window->currencySymbol) || Shown(window->currencyAmountText));
    Confirm();
    EXPECT_EQ(journal, (std::vector<std::string>{"second while open"}));
    // Two opens and a single close must leave a count of zero; counting the reopened window twice
    // would leave one.
    EXPECT_EQ(WindowManager::instance->AmountWindowsOpened(), 0);
}

TEST_F(ConfirmWindowTest, WithoutARecordNothingOpens) {
    window->Open();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(logs().Contains("Window opened without config \u2013 Does nothing!"));
}

} // namespace
} // namespace vellora
