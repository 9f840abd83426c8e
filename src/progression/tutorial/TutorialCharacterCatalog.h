#pragma once
#include <string>

#include "progression/tutorial/TutorialCoolGuyExpressions.h"
#include "progression/tutorial/TutorialRichGuyExpressions.h"

namespace vellora {

// The sprite keys of the two tutorial characters' portraits.
class TutorialCharacterCatalog {
public:
    TutorialCharacterCatalog() = delete;

    struct CoolGuySprites {
        std::string head, body, arm;
        friend bool operator==(const CoolGuySprites&, const CoolGuySprites&) = default;
    };
    struct RichGuySprites {
        std::string hat, head, body, arm;
        friend bool operator==(const RichGuySprites&, const RichGuySprites&) = default;
    };

    static constexpr const char* CoolGuyArmShowing = "dude_hand2";
    static constexpr const char* RichGuyArmShowing = "grumbek_hand5";

    // An expression without a row takes the happy row; armShowing swaps in
    // the pointing arm.
    static CoolGuySprites GetCoolGuySprites(TutorialCoolGuyExpressions expression, bool armShowing);
    static RichGuySprites GetRichGuySprites(TutorialRichGuyExpressions expression, bool armShowing);
};

} // namespace vellora
