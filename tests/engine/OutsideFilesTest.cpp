/*
 * Puts files the engine must not trust in front of the settings store, the asset override reader
 * and the header checks for PNG, WAV and OGG, and expects a quick refusal with a readable reason.
 * The two fixture tests walk one table of file kinds, build each kind in a fresh temporary
 * directory and count the warnings in a captured log. The header tests need no files: small
 * lambdas assemble the bytes in memory, so a declared size can differ from what is really there.
 * Each test also has input that must be accepted, so a check that refuses everything fails too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/AssetIndex.h"
#include "engine/platform/BoundedFileReader.h"
#include "engine/CaptureLogSink.h"
#include "engine/platform/FileKeyValueStore.h"
#include "engine/Log.h"
#include "engine/PngHeader.h"
#include "engine/SoundHeader.h"

using namespace vellora::engine;
namespace fs = std::filesystem;

namespace {

enum class Kind { Fifo, DevZero, DevUrandom, Oversized, Directory };
// The name goes into the failure trace. The number of the kind goes into the file name, so the
// kinds get separate paths in the one directory of a test.
const struct {
    const char* name;
    Kind kind;
} kinds[] = {{"FIFO", Kind::Fifo},
             {"link to /dev/zero", Kind::DevZero},
             {"link to /dev/urandom", Kind::DevUrandom},
             {"oversized", Kind::Oversized},
             {"directory", Kind::Directory}};

// Files from outside the game that are no plain small file: a FIFO, links to
// endless devices, a file past the cap. None may hang the game or exhaust its
// memory; the settings then keep their defaults and the file is kept as it is.
class OutsideFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the real path is
        // read back from the same string.
        std::string tmpl = (fs::temp_directory_path() / "vellora-outside-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        logs = std::make_shared<CaptureLogSink>();
        Log::SetSinks({logs});
        // A read that blocks would hang here; the alarm ends the test instead.
        ::alarm(20);
    }
    // The alarm is cancelled first, since a pending one would end the process during a later test.
    // The error_code form of remove_all does not throw on a file system error, and it removes a
    // link itself, not the device behind it.
    void TearDown() override {
        ::alarm(0);
        Log::SetSinks({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Makes `path` a file of that kind.
    static void Make(const fs::path& path, Kind kind, size_t cap) {
        // A failed ASSERT leaves only this function, not the test that called it; the test then
        // goes on without the file.
        switch (kind) {
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::DevZero: fs::create_symlink("/dev/zero", path); break;
        case Kind::DevUrandom: fs::create_symlink("/dev/urandom", path); break;
        case Kind::Oversized:
            // The temporary stream closes at the end of the statement, so the text is written
            // before the file is resized.
            std::ofstream(path) << "i\tSoundDisabled\t1\n";
            // One byte past the cap is the smallest size that has to be refused.
            fs::resize_file(path, cap + 1); // sparse: quick to make
            break;
        case Kind::Directory: fs::create_directory(path); break;
        }
    }
    // Does not follow links, so a link to a device counts as a link. Replacing it with a regular
    // file would therefore show as a changed type.
    static fs::file_status Status(const fs::path& path) { return fs::symlink_status(path); }

    fs::path dir;
    std::shared_ptr<CaptureLogSink> logs;
};

TEST_F(OutsideFiles, SettingsKeepTheirDefaultsAndTheFile) {
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const fs::path path = dir / (std::string("settings-") + std::to_string(static_cast<int>(k.kind)) + ".txt");
        Make(path, k.kind, FileKeyValueStore::MaxFileBytes);
        const fs::file_status before = Status(path);
        // Only the oversized file has a size to compare. The other kinds get 0, which skips the
        // size check below; file_size would throw for a directory.
        const auto size = fs::is_regular_file(before) ? fs::file_size(path) : 0;
        // Cleared for each kind, so the count of 1 below belongs to this file alone.
        logs->Clear();

        FileKeyValueStore store(path.string());
        EXPECT_TRUE(store.refused());
        EXPECT_FALSE(store.HasKey("SoundDisabled"));
        EXPECT_EQ(logs->Count("The settings file is not read", LogLevel::Warning), 1);
        // The new value gives Flush something to write. It must still report failure, and the type
        // and size checks after it show that the path was left alone.
        store.SetInt("MusicDisabled", 1);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(Status(path).type(), before.type());
        if (size) {
            EXPECT_EQ(fs::file_size(path), size);
        }
    }
    // A plain file still reads.
    const fs::path plain = dir / "settings.txt";
    std::ofstream(plain) << "vellora-settings 1\ni\tSoundDisabled\t1\n";
    FileKeyValueStore store(plain.string());
    EXPECT_FALSE(store.refused());
    EXPECT_EQ(store.GetInt("SoundDisabled"), 1);
}

TEST_F(OutsideFiles, OverridesAreReadBoundedOrRefused) {
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const fs::path path = dir / (std::string("picture-") + std::to_string(static_cast<int>(k.kind)) + ".png");
        Make(path, k.kind, AssetIndex::MaxFileBytes);
        logs->Clear();
        EXPECT_FALSE(AssetIndex::ReadFile(path));
        EXPECT_EQ(logs->Count("ignored", LogLevel::Warning), 1);
    }
    // A missing file has a status of its own, apart from Failed, so a caller can tell an absent
    // file from a refused one. The cap is inclusive: ten bytes pass a cap of 10 and fail a cap of
    // 9.
    EXPECT_EQ(BoundedFileReader::Read(dir / "none", 10).status, BoundedFileReader::Status::Missing);
    std::ofstream(dir / "ten") << "0123456789";
    EXPECT_EQ(BoundedFileReader::Read(dir / "ten", 10).bytes, "0123456789");
    EXPECT_EQ(BoundedFileReader::Read(dir / "ten", 9).status, BoundedFileReader::Status::Failed);
}

TEST(PngHeader, SizeIsCheckedBeforeDecoding) {
    auto png = [](uint32_t w, uint32_t h) {
        // The length is given because the literal holds zero bytes, at the first of which a plain
        // C string would end.
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // Width, then height, each with the highest byte first: 4096 is 0x1000 and becomes 00 00
        // 10 00.
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
        b += std::string("\x08\x06\0\0\0", 5);
        return b;
    };
    EXPECT_EQ(PngHeader::Problem(png(4096, 4096)), "");
    EXPECT_EQ(PngHeader::Problem(png(1, 1)), "");
    EXPECT_NE(PngHeader::Problem(png(60000, 60000)).find("60000 x 60000"), std::string::npos);
    EXPECT_FALSE(PngHeader::Problem(png(4097, 16)).empty());
    EXPECT_FALSE(PngHeader::Problem(png(0, 16)).empty());
    EXPECT_EQ(PngHeader::Problem("GIF89a"), "not a PNG file");
    // 20 bytes are the 16 leading ones and the width, so the height is cut off.
    EXPECT_EQ(PngHeader::Problem(png(16, 16).substr(0, 20)), "not a PNG file");
}

// A WAV declares its rate and length; an OGG its rate, and its length in the
// last page. Both are checked before the decoder turns a kilobyte into
// gigabytes.
TEST(SoundHeader, RateAndDecodedSizeAreCheckedBeforeDecoding) {
    // Writes the lowest byte first: le(44100, 2) gives 44 AC, as 44100 is 0xAC44. Bits beyond the
    // given width are dropped.
    auto le = [](uint64_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // held: the bytes of samples the file really holds.
    auto wav = [&](uint32_t rate, uint16_t channels, uint32_t dataBytes, uint16_t format = 1, size_t held = 64) {
        const uint16_t align = static_cast<uint16_t>(channels * 2);
        std::string fmt =
            le(format, 2) + le(channels, 2) + le(rate, 4) + le(uint64_t{rate} * align, 4) + le(align, 2) + le(16, 2);
        std::string b = "RIFF" + le(36 + dataBytes, 4) + "WAVE" + "fmt " + le(16, 4) + fmt;
        // A reader that steps over the stated 3 bytes without the pad byte would miss the data
        // chunk behind it.
        b += "LIST" + le(3, 4) + "abc" + std::string(1, '\0'); // an odd chunk, padded
        return b + "data" + le(dataBytes, 4) + std::string(held, '\0');
    };
    // Just an outline of two pages: the first gives the rate, the last holds the frame count in
    // eight bytes, starting six bytes into the page. A minute at 48 kHz is 2,880,000 frames.
    auto ogg = [&](uint32_t rate, uint64_t frames) {
        std::string b = "OggS" + std::string(24, '\0') + "\x01vorbis" + le(0, 4) + std::string(1, '\2') + le(rate, 4);
        return b + std::string(40, '\0') + "OggS" + std::string(2, '\0') + le(frames, 8) + std::string(16, '\0');
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem; // a part of the text; "" when accepted
    };
    // The cut to 44 bytes keeps 12 of RIFF header, 24 of format chunk and the 8 that open the LIST
    // chunk, so no data chunk is left. The day of OGG is multiplied in 64 bits because 44100 *
    // 86400 is 3,810,240,000, too much for a 32-bit int.
    const Case cases[] = {
        {"a short 44.1 kHz WAV", wav(44100, 2, 44100 * 4), ""},
        {"a 1 Hz WAV", wav(1, 1, 1000), "sample rate of 1 Hz"},
        {"a 7 Hz WAV", wav(7, 1, 1 << 20), "sample rate of 7 Hz"},
        // Declared sizes count only as far as the file holds them (streamed WAVs declare the most).
        {"an 8 kHz WAV declaring 4 GB", wav(8000, 1, 0xFFFFFFF0u), ""},
        {"an 8 kHz WAV of 24 MB", wav(8000, 1, 24u << 20, 1, size_t{24} << 20), "decodes to more than"},
        {"4-bit coded, 11 kHz, 6 MB", wav(11025, 1, 6u << 20, 0x11, size_t{6} << 20), "decodes to more than"},
        {"4-bit coded, 44.1 kHz, 1 MB", wav(44100, 2, 1u << 20, 0x11, size_t{1} << 20), ""},
        {"a WAV at 1 MHz", wav(1000000, 2, 1000), "sample rate"},
        {"a WAV of no channels", wav(44100, 0, 1000), "header"},
        {"a WAV without its data", wav(44100, 2, 8).substr(0, 44), "header"},
        {"an OGG of a minute", ogg(48000, 48000 * 60), ""},
        {"an OGG at 1 Hz", ogg(1, 1000), "sample rate of 1 Hz"},
        {"an OGG of a day", ogg(44100, uint64_t{44100} * 86400), "decodes to more than"},
        {"not a sound", "GIF89a", "not a WAV or OGG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = SoundHeader::Problem(c.bytes);
        // Accepted input needs its own comparison: find("") succeeds in any string, so an
        // unexpected problem would otherwise pass.
        if (*c.problem == '\0') EXPECT_EQ(problem, "");
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

} // namespace
