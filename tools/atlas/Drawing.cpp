/*
 * Turns an SVG file into its measures and then into pixels. Reading looks at the text of the root
 * tag alone and fills gaps with defaults; rasterising hands the file to an outside converter,
 * sized by those measures, and loads the PNG it leaves in the cache. Bad attributes and failed
 * conversions are thrown with the file's name.
 */
#include "Drawing.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace cinderline::atlas {
namespace {

namespace fs = std::filesystem;

/// Actors and controls get spare pixels for rotation and dense displays; scenery is too large for that.
constexpr float DetailDensity = 1.5f;
constexpr float LargestDetailedSide = 760;

class RootElement {
public:
    explicit RootElement(const fs::path& file) : _file(file) {
        std::ostringstream stream;
        stream << std::ifstream(file).rdbuf();
        const std::string text = stream.str();
        const std::size_t start = text.find("<svg");
        if (start == std::string::npos) {
            throw std::runtime_error(fmt::format("{}: expected an <svg> element", file.string()));
        }
        // Keeps just the opening tag, so attributes of inner elements can't be taken for the
        // root's.
        _tag = text.substr(start, text.find('>', start) - start);
    }

    template <std::size_t Count>
    std::optional<std::array<float, Count>> Numbers(const char* attribute) const {
        std::smatch match;
        // The leading space in the pattern keeps "width" from matching inside "stroke-width". A
        // missing attribute gives nullopt, so callers can choose a default, while one with too few
        // numbers throws.
        if (!std::regex_search(_tag, match, std::regex(fmt::format(R"(\s{}\s*=\s*["']([^"']*))", attribute)))) {
            return std::nullopt;
        }
        std::string text = match[1];
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::array<float, Count> numbers{};
        for (float& number : numbers) {
            if (!(stream >> number)) {
                throw std::runtime_error(
                    fmt::format("{}: {}: expected {} number(s), not \"{}\"", _file.string(), attribute, Count, text));
            }
        }
        return numbers;
    }

private:
    fs::path _file;
    std::string _tag;
};

// Starts the program without a shell, so spaces in file names need no quoting, and without a PATH
// search, so the first word must be a path. The words are taken by value because posix_spawn wants
// mutable pointers, which stay valid as long as `command` does. True only for a normal exit with
// code 0.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Drawing Drawing::Read(const fs::path& file) {
    const RootElement root(file);
    const auto width = root.Numbers<1>("width").value_or(std::array{0.0f})[0];
    const auto height = root.Numbers<1>("height").value_or(std::array{0.0f})[0];
    const auto [left, top, across, down] = root.Numbers<4>("viewBox").value_or(std::array{0.0f, 0.0f, width, height});
    if (across <= 0 || down <= 0) {
        throw std::runtime_error(fmt::format("{}: expected a viewBox, or a width and a height", file.string()));
    }
    // The pivot is given in viewBox coordinates, y down, and turned below into an offset from the
    // bottom left. For a viewBox of 10 20 100 50, a pivot of 30 60 becomes 20, 10, and the default
    // centre becomes 50, 25.
    const auto pivot = root.Numbers<2>("data-pivot").value_or(std::array{left + across / 2, top + down / 2});
    const float usualDensity = std::max(across, down) <= LargestDetailedSide ? DetailDensity : 1;
    return {.File = file,
            .Size = {across, down},
            .Pivot = {pivot[0] - left, top + down - pivot[1]},
            .Border = root.Numbers<4>("data-border").value_or(std::array<float, 4>{}),
            .Density = root.Numbers<1>("data-density").value_or(std::array{usualDensity})[0]};
}

Bitmap Drawing::Rasterise(const fs::path& converter, const fs::path& cache) const {
    const auto version = fs::last_write_time(File);
    // Compares for equality, not for newer, so putting an older source back also renders it again.
    if (!fs::exists(cache) || fs::last_write_time(cache) != version) {
        // At least one pixel a side, however thin the drawing; 33 units at density 1.5 make 50.
        const auto pixels = [this](float units) { return std::to_string(std::max(1L, std::lround(units * Density))); };
        fs::create_directories(cache.parent_path());
        if (!Run({converter, "--width", pixels(Size[0]), "--height", pixels(Size[1]), "--output", cache, File})) {
            throw std::runtime_error(fmt::format("{}: could not be rasterised", File.string()));
        }
        // Stamped only after the converter succeeds, so the output of a failed run isn't marked as
        // current.
        fs::last_write_time(cache, version);
    }
    return Bitmap::Load(cache);
}

} // namespace cinderline::atlas
