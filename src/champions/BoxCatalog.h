#pragma once
#include <string_view>

namespace vellora {

// The openable boxes. Their looks and loot tables come with the boxes.
class BoxCatalog {
public:
    BoxCatalog() = delete;

    // Box keys; each text equals its name. The same strings are item keys.
    class Boxes {
    public:
        static constexpr const char* SmallBox = "SmallBox";
        static constexpr const char* BigBox = "BigBox";
        static constexpr const char* MegaBox = "MegaBox";
        static constexpr const char* RoyalBox = "RoyalBox";
        static constexpr const char* NewChampBox = "NewChampBox";
        static constexpr const char* NewChampBoxV1 = "NewChampBoxV1";
        static constexpr const char* NewChampBoxV2 = "NewChampBoxV2";
        static constexpr const char* TutorialBox = "TutorialBox";
        static constexpr const char* StarUpBox = "StarUpBox";
        static constexpr const char* ClassicPouch = "ClassicPouch";

        // The keys of openable boxes; "ClassicPouch" is not one.
        static bool IsBox(std::string_view key);
    };
};

} // namespace vellora
