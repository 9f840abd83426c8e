/*
 * Indexes a folder tree once and afterwards answers lookups from memory. The constructor gathers
 * matching paths, sorts them and keeps the first for each stem. Find then only consults that
 * table, while ReadFile works on a path alone and leaves the size limit to the bounded reader.
 */
#include "engine/AssetIndex.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/BoundedFileReader.h"
#include "engine/Log.h"

namespace vellora::engine {
namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

AssetIndex::AssetIndex(const std::filesystem::path& root, std::initializer_list<std::string_view> extensions) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return;
    std::vector<std::filesystem::path> found;
    // An error while stepping ends the walk without throwing, and the files found up to then are
    // still indexed.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Only the file's own extension is lowered, so "A.PNG" matches a listed ".png".
        const std::string ext = Lower(it->path().extension().string());
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) found.push_back(it->path());
    }
    // Directory order differs between systems: sort, so the same file wins.
    std::sort(found.begin(), found.end());
    for (const auto& path : found) {
        // emplace leaves an existing entry alone: of a/x.png and b/x.png, "x" keeps a/x.png and
        // the second is only logged.
        const auto [pos, added] = files_.emplace(path.stem().string(), path);
        if (!added) Log::Warning("Asset " + path.string() + " ignored: " + pos->second.string() + " has the same name");
    }
}

std::optional<std::string> AssetIndex::ReadFile(const std::filesystem::path& file) {
    BoundedFileReader::Result read = BoundedFileReader::Read(file, MaxFileBytes);
    if (read.status == BoundedFileReader::Status::Ok) return std::move(read.bytes);
    Log::Warning("Asset " + file.string() +
                 " ignored: " + (read.error.empty() ? std::string("it is gone") : read.error));
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetIndex::Find(std::string_view name) const {
    const auto it = files_.find(std::string(name));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

} // namespace vellora::engine
