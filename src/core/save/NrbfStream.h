#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

// The binary record stream that wraps the save text on phones: a
// serialization header, one object-string record holding the text (its
// length as a 7-bit encoded prefix of 1 to 5 bytes), and the end record.
class NrbfStream {
public:
    enum class Status { Ok, Unreadable };

    struct Unwrapped {
        Status status = Status::Unreadable;
        std::string text;   // the root text, invalid UTF-8 replaced by U+FFFD
        std::string reason; // why the stream is unreadable
        bool Ok() const { return status == Status::Ok; }
    };

    // The whole stream around the UTF-8 text; nothing for a text of 2 GiB or
    // more, whose length the prefix cannot hold.
    static std::optional<std::string> Wrap(std::string_view text);
    // Accepts only a stream whose root object is one text. Bytes after the
    // end record are ignored.
    static Unwrapped Unwrap(std::string_view bytes);

    static void AppendLengthPrefix(std::string& out, uint32_t length);

    static constexpr int32_t RootId = 1;
    static constexpr int MaxPrefixBytes = 5;
};

} // namespace vellora
