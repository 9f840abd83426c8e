/*
 * Checks that SaveText::FromFileBytes picks the encoding from a leading byte order mark, returns
 * UTF-8 without the mark, and puts U+FFFD (EF BF BD) where the bytes cannot be decoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveText.h"

using vellora::SaveText;
using namespace std::string_literals;

TEST(SaveText, FileBytesByByteOrderMark) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Texts with zero bytes need the s suffix, since a plain literal would end at the first one.
    // The UTF-32 LE mark begins with the UTF-16 LE mark FF FE, so the longer one has to be tried
    // first.
    const Case cases[] = {
        {"{}", "{}"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"\xFF\xFE{\0\xE9\0}\0"s, "{\xC3\xA9}"},                   // UTF-16 LE
        {"\xFE\xFF\0{\xD8\x3D\xDE\xA2\0}"s, "{\xF0\x9F\x9A\xA2}"}, // UTF-16 BE, a pair
        {"\xFF\xFE\0\0{\0\0\0"s, "{"},                             // UTF-32 LE
        {"\0\0\xFE\xFF\0\0\0{"s, "{"},                             // UTF-32 BE
        {"\xFF\xFE\x3D\xD8{\0"s, "\xEF\xBF\xBD{"},                 // lone surrogate
        {"\xFF\xFE{"s, "\xEF\xBF\xBD"},                            // odd byte count
        {"{\xC3}", "{\xEF\xBF\xBD}"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const std::string t = SaveText::FromFileBytes(c.bytes);
        EXPECT_EQ(t, c.text);
        EXPECT_TRUE(SaveText::IsValidUtf8(t));
    }
}
