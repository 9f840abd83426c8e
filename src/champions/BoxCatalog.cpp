/*
 * Tells box keys by exact match, except that any key containing "NewChampBox" counts, such as
 * "NewChampBoxV2".
 */
#include "champions/BoxCatalog.h"

namespace vellora {

bool BoxCatalog::Boxes::IsBox(std::string_view key) {
    return key == SmallBox || key == BigBox || key == TutorialBox || key == StarUpBox || key == MegaBox ||
           key == RoyalBox || key.find(NewChampBox) != std::string_view::npos;
}

} // namespace vellora
