#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vellora {

// UTF-8 handling of the save text. A stray byte must not turn the whole file
// into something the JSON parser rejects, so invalid sequences become U+FFFD
// (one per maximal invalid subpart), as the platform's decoders do.
class SaveText {
public:
    // Length of the valid UTF-8 sequence that starts at text[pos] (1 to 4), or
    // the negated length of the invalid subpart to replace (at least 1).
    static int SequenceLength(std::string_view text, size_t pos);
    static bool IsValidUtf8(std::string_view text);
    // Appends text with every invalid sequence replaced by U+FFFD.
    static void AppendSanitised(std::string& out, std::string_view text);
    static std::string Sanitised(std::string_view text);
    // The text of a plain save file: a byte order mark selects UTF-8, UTF-16
    // or UTF-32 (either byte order); without one the bytes are UTF-8. The
    // result is valid UTF-8 without the mark.
    static std::string FromFileBytes(std::string_view bytes);
    static void AppendCodePoint(std::string& out, char32_t cp);

    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
};

} // namespace vellora
