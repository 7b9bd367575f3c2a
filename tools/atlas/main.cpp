// Rasterises a tree of SVG files into one atlas a folder, and lists every sprite in index.json.
// A folder whose files are as the index remembers them is left alone. atlases.json beside the drawings may join
// folders that are drawn together into one atlas, so that their pieces share a page.

#include "Drawing.h"
#include "Outline.h"
#include "Packer.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace cinderline::atlas {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Paths {
    fs::path Converter;
    fs::path Sources;
    fs::path Output;
};

/// The SVG files of each atlas, all relative to the sources.
using Folders = std::map<std::string, std::set<fs::path>>;

/// The atlas of each folder that shares one, from atlases.json: the name of each joint atlas and its folders.
std::map<fs::path, std::string> JointAtlases(const fs::path& sources) {
    std::map<fs::path, std::string> atlases;
    std::ifstream file(sources / "atlases.json");
    if (!file)
        return atlases;
    const Json listing = Json::parse(file);
    for (const auto& [atlas, folders] : listing.items())
        for (const std::string folder : folders)
            atlases[folder] = atlas;
    return atlases;
}

Folders FindDrawings(const fs::path& sources) {
    const auto joint = JointAtlases(sources);
    Folders folders;
    std::error_code noSources;
    for (const auto& entry : fs::recursive_directory_iterator(sources, noSources)) {
        if (entry.path().extension() == ".svg") {
            const fs::path file = entry.path().lexically_relative(sources);
            const auto atlas = joint.find(file.parent_path());
            folders[atlas == joint.end() ? file.parent_path().string() : atlas->second].insert(file);
        }
    }
    return folders;
}

/// Rises when the index comes to say more of each sprite, so that atlases written before are written again.
constexpr int IndexLayout = 2;

std::size_t Fingerprint(const Paths& paths, const std::set<fs::path>& files) {
    std::string listing = fmt::format("layout {}\n", IndexLayout);
    for (const fs::path& file : files) {
        const auto changed = fs::last_write_time(paths.Sources / file).time_since_epoch().count();
        listing += fmt::format("{} {}\n", file.string(), changed);
    }
    return std::hash<std::string>{}(listing);
}

Json BuildAtlas(const Paths& paths, const fs::path& folder, const std::set<fs::path>& files) {
    std::vector<Drawing> drawings;
    std::vector<Bitmap> pictures;
    for (const fs::path& file : files) {
        const fs::path cache = (paths.Output / ".cache" / file).replace_extension(".png");
        drawings.push_back(Drawing::Read(paths.Sources / file));
        pictures.push_back(drawings.back().Rasterise(paths.Converter, cache));
        pictures.back().BleedColors();
    }

    Packing packing = Pack(pictures);
    Json atlas{{"fingerprint", Fingerprint(paths, files)}};
    fs::create_directories(paths.Output / folder);
    for (Bitmap& page : packing.Pages) {
        const fs::path file = folder / fmt::format("page{}.png", atlas["pages"].size());
        page.Save(paths.Output / file);
        atlas["pages"].push_back({{"file", file}, {"size", {page.Width(), page.Height()}}});
    }
    const std::vector<fs::path> sources(files.begin(), files.end());
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Drawing& drawing = drawings[index];
        const Bitmap& picture = pictures[index];
        const Placement& place = packing.Placements[index];
        // Named by its own folder, whichever atlas it is in.
        Json& sprite = atlas["sprites"][sources[index].parent_path() / sources[index].stem()];
        sprite = {{"page", place.Page},       {"pixels", {place.Left, place.Top, picture.Width(), picture.Height()}},
                  {"size", drawing.Size},     {"pivot", drawing.Pivot},
                  {"border", drawing.Border}, {"opaque", picture.IsOpaque()}};
        // A nine-slice is stretched in pieces, and an opaque picture has nothing to leave out.
        if (drawing.Border == std::array<float, 4>{} && !picture.IsOpaque())
            if (const auto outline = FindOutline(picture, drawing.Density); !outline.empty())
                sprite["outline"] = outline;
    }
    return atlas;
}

bool BuildAll(const Paths& paths) {
    const fs::path indexFile = paths.Output / "index.json";
    const Json before = Json::parse(std::ifstream(indexFile), nullptr, false);
    const Folders folders = FindDrawings(paths.Sources);

    Json index = Json::object();
    std::vector<std::string> stale;
    for (const auto& [folder, files] : folders) {
        if (before.contains(folder) && before[folder].value("fingerprint", Json()) == Fingerprint(paths, files)) {
            index[folder] = before[folder];
        } else {
            stale.push_back(folder);
        }
    }

    std::vector<Json> built(stale.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < stale.size(); job = next++) {
            try {
                built[job] = BuildAtlas(paths, stale[job], folders.at(stale[job]));
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    workers.clear();

    for (std::size_t job = 0; job < stale.size(); ++job) {
        if (!built[job].is_null()) {
            index[stale[job]] = std::move(built[job]);
        }
    }
    if (before.is_discarded() || index != before) {
        fs::create_directories(paths.Output);
        if (!(std::ofstream(indexFile) << index << std::endl)) {
            fmt::print(stderr, "{}: could not be written\n", indexFile.string());
            return false;
        }
    }
    return index.size() == folders.size();
}

} // namespace
} // namespace cinderline::atlas

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: atlas RSVG_CONVERT SOURCE_DIR OUTPUT_DIR\n");
        return EXIT_FAILURE;
    }
    IMG_Init(IMG_INIT_PNG);
    return cinderline::atlas::BuildAll({argv[1], argv[2], argv[3]}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
