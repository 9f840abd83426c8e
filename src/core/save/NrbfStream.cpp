/*
 * Wraps a text in a small binary stream and takes it out again. Wrap writes a 17-byte header, a
 * string record with its length prefix and an end byte. Unwrap walks the same layout with one
 * position, checks the size left before it reads, and reports a mismatch through Fail.
 */
#include "core/save/NrbfStream.h"

#include <limits>

#include "core/save/SaveText.h"

namespace vellora {
namespace {

constexpr unsigned char SerializedStreamHeader = 0x00;
constexpr unsigned char BinaryObjectString = 0x06;
constexpr unsigned char MessageEnd = 0x0B;
constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;
constexpr int32_t NoHeaders = -1;

// Lowest byte first: 1 becomes 01 00 00 00, and NoHeaders (-1) becomes FF FF FF FF.
void AppendInt32(std::string& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Does no bounds check: the caller makes sure that four bytes follow pos.
int32_t ReadInt32(std::string_view b, size_t pos) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(b[pos + static_cast<size_t>(i)]);
    return static_cast<int32_t>(u);
}

NrbfStream::Unwrapped Fail(std::string reason) {
    NrbfStream::Unwrapped r;
    r.reason = std::move(reason);
    return r;
}

} // namespace

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
// and 0 still takes one byte.
void NrbfStream::AppendLengthPrefix(std::string& out, uint32_t length) {
    while (length >= 0x80) {
        out += static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    out += static_cast<char>(length);
}

std::optional<std::string> NrbfStream::Wrap(std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    std::string out;
    // 28 is the most the frame can add: 17 header bytes, 1 record type, 4 id, up to 5 prefix and 1
    // end byte.
    out.reserve(text.size() + 28);
    out += static_cast<char>(SerializedStreamHeader);
    AppendInt32(out, RootId);
    AppendInt32(out, NoHeaders);
    AppendInt32(out, MajorVersion);
    AppendInt32(out, MinorVersion);
    out += static_cast<char>(BinaryObjectString);
    AppendInt32(out, RootId);
    AppendLengthPrefix(out, static_cast<uint32_t>(text.size()));
    out.append(text);
    out += static_cast<char>(MessageEnd);
    return out;
}

NrbfStream::Unwrapped NrbfStream::Unwrap(std::string_view b) {
    constexpr size_t HeaderSize = 17;
    if (b.empty()) return Fail("empty file");
    if (static_cast<unsigned char>(b[0]) != SerializedStreamHeader) return Fail("not a serialization header");
    if (b.size() < HeaderSize) return Fail("truncated header");
    const int32_t rootId = ReadInt32(b, 1);
    if (ReadInt32(b, 9) != MajorVersion || ReadInt32(b, 13) != MinorVersion) return Fail("unsupported stream version");

    size_t pos = HeaderSize;
    if (pos >= b.size()) return Fail("missing root record");
    if (static_cast<unsigned char>(b[pos]) != BinaryObjectString) return Fail("root is not a text");
    ++pos;
    if (pos + 4 > b.size()) return Fail("truncated root record");
    if (ReadInt32(b, pos) != rootId) return Fail("root is not a text");
    pos += 4;

    // 64 bits wide because the fifth byte is shifted by 28 and can reach past 32 bits; the range
    // is checked after the loop.
    uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == MaxPrefixBytes) return Fail("length prefix longer than 5 bytes");
        if (pos >= b.size()) return Fail("truncated length prefix");
        const auto byte = static_cast<unsigned char>(b[pos++]);
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) break;
    }
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Fail("text length out of range");
    // pos is at most b.size() here, so the subtraction cannot wrap.
    if (length > b.size() - pos) return Fail("text length longer than the file");

    Unwrapped r;
    r.text = SaveText::Sanitised(b.substr(pos, static_cast<size_t>(length)));
    // Advances by the length given in the file, since the sanitised text can differ in size.
    pos += static_cast<size_t>(length);
    if (pos >= b.size() || static_cast<unsigned char>(b[pos]) != MessageEnd) return Fail("missing end record");
    r.status = Status::Ok;
    return r;
}

} // namespace vellora
