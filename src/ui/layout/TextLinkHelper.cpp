/*
 * Handles a tap on a text label by looking up the link under the pointer, testing its scheme and
 * passing it to the platform. A tap without a label or a link ends quietly; a refused scheme
 * leaves a warning in the log.
 */
#include "ui/layout/TextLinkHelper.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/LogHelper.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"

namespace vellora {
namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, since std::equal reads as many characters from the text as
    // the prefix has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

bool TextLinkHelper::IsOpenable(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "mailto:");
}

void TextLinkHelper::OnPointerClick(const engine::PointerEventData& e) {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    const std::string* link = label->LinkAtScreenPoint(e.position);
    if (!link) return;
    if (!IsOpenable(*link)) {
        LogHelper::LogWarning("Link not opened, only web and mail addresses are: " + *link);
        return;
    }
    engine::Platform::Current().OpenURL(*link);
}

} // namespace vellora
