#pragma once
#include <string>

#include "content/windows/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/text/Text.h"
#include "support/GameStateTest.h"
#include "ui/RisingNumbers.h"
#include "ui/WindowManager.h"

namespace vellora::test {

// A new player's save with the windows the game creates at start, the
// champion card windows among them.
class CardWindowsTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
    }

    // An animated number as the player reads it: the game's numbers below
    // 10000 end in a blank.
    static std::string Shown(const engine::Ref<RisingNumbers>& number) {
        std::string text = number->GetComponent<engine::Text>()->text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

} // namespace vellora::test
