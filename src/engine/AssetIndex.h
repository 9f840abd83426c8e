#pragma once
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vellora::engine {

// Optional files that replace generated content: every file below a folder
// with one of the given extensions, found by its name without the extension
// ("assets/ui/bananas_symbol.png" answers "bananas_symbol"). Only listed
// files are ever opened, so a name cannot reach outside the folder.
class AssetIndex {
public:
    AssetIndex() = default;
    // A missing folder gives an empty index. Extensions are matched without
    // regard to case and given with their dot (".png").
    AssetIndex(const std::filesystem::path& root, std::initializer_list<std::string_view> extensions);

    std::optional<std::filesystem::path> Find(std::string_view name) const;
    size_t Size() const { return files_.size(); }

    // No override file is larger; one is only ever decoded from these bytes.
    static constexpr size_t MaxFileBytes = size_t{32} << 20;
    // The whole file, read bounded (a regular file of at most MaxFileBytes);
    // nothing, with a warning, when it is refused.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    std::unordered_map<std::string, std::filesystem::path> files_;
};

} // namespace vellora::engine
