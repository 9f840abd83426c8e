/*
 * Checks the exact bytes of text wrapped as an NRBF stream, and that unwrapping gives the text
 * back or refuses with a reason. Wrapped builds the good streams, which the tests compare with
 * literal bytes, unwrap, or damage first. The offsets follow from the layout: 17 header bytes, 5
 * bytes opening the root record, the length prefix from offset 22, the text and one end byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/NrbfStream.h"

using vellora::NrbfStream;

namespace {

std::string Bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

std::string Wrapped(std::string_view text) { return *NrbfStream::Wrap(text); }

} // namespace

TEST(NrbfStream, EmptyObjectGolden) {
    const std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B});
    EXPECT_EQ(Wrapped("{}"), expected);
    const auto back = NrbfStream::Unwrap(expected);
    ASSERT_TRUE(back.Ok()) << back.reason;
    EXPECT_EQ(back.text, "{}");
}

TEST(NrbfStream, LengthPrefixes) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    // Each prefix byte holds 7 bits, lowest group first, with the top bit set while more follow,
    // so the size changes between 127 and 128 and between 16383 and 16384. 10000 is 78 * 128 + 16,
    // which gives 0x80 | 16 = 0x90, then 78 = 0x4E.
    const Case cases[] = {
        {0, Bytes({0x00})},           {127, Bytes({0x7F})},         {128, Bytes({0x80, 0x01})},
        {10000, Bytes({0x90, 0x4E})}, {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::string stream = Wrapped(text);
        EXPECT_EQ(stream.substr(22, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(stream.size(), 22 + c.prefix.size() + c.length + 1);
        const auto back = NrbfStream::Unwrap(stream);
        ASSERT_TRUE(back.Ok()) << c.length << ": " << back.reason;
        EXPECT_EQ(back.text, text);
    }
    // The largest signed 32-bit length fills all five bytes: four groups of seven one bits cover
    // 28, and the 3 left give 0x07. Only the prefix is built, so no 2 GB text is needed.
    std::string five;
    NrbfStream::AppendLengthPrefix(five, 0x7FFFFFFF);
    EXPECT_EQ(five, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}));
}

TEST(NrbfStream, BrokenStreamsAreUnreadable) {
    const std::string good = Wrapped(R"({"Gems":5})");
    auto with = [&](size_t pos, int byte) {
        std::string s = good;
        s[pos] = static_cast<char>(byte);
        return s;
    };
    const std::string head = good.substr(0, 22);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The text is 10 bytes long, so the good stream has 34 and its prefix is the one byte 0x0A at
    // offset 22. Raising that to 0x7F claims 127 bytes where 11 remain.
    const std::vector<Case> cases = {
        {"0 bytes", ""},
        {"plain JSON text", R"({"Gems":5})"},
        {"header only", good.substr(0, 17)},
        {"truncated header", good.substr(0, 9)},
        {"truncated text", good.substr(0, good.size() - 4)},
        {"no end record", good.substr(0, good.size() - 1)},
        {"bit-flipped record type", with(0, 0x01)},
        {"bit-flipped version", with(9, 0x03)},
        {"wrong root record type", with(17, 0x05)},
        {"root id differs", with(18, 0x02)},
        {"wrong end record", with(good.size() - 1, 0x0A)},
        {"length longer than the file", with(22, 0x7F)},
        {"prefix longer than 5 bytes", head + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) + "x" + Bytes({0x0B})},
        {"huge length prefix", head + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + "{}" + Bytes({0x0B})},
        {"prefix cut short", head + Bytes({0x80})},
    };
    for (const auto& c : cases) {
        const auto r = NrbfStream::Unwrap(c.bytes);
        EXPECT_EQ(r.status, NrbfStream::Status::Unreadable) << c.name;
        EXPECT_FALSE(r.reason.empty()) << c.name;
        EXPECT_TRUE(r.text.empty()) << c.name;
    }
    // Every truncation of a good stream is refused, never read past its end.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(NrbfStream::Unwrap(good.substr(0, n)).Ok()) << n;
}

TEST(NrbfStream, StrayBytesInTheTextDoNotSpoilIt) {
    // 0xFF can't occur in UTF-8. The round trip puts the three bytes of U+FFFD in its place and
    // keeps the rest.
    const auto r = NrbfStream::Unwrap(Wrapped("{\"a\":\"\xFF\"}"));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.text, "{\"a\":\"\xEF\xBF\xBD\"}");
}
