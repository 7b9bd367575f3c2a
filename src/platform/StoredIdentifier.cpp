#include "platform/StoredIdentifier.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "platform/Files.h"

#include <sstream>
#include <system_error>

namespace cinderline {

std::string StoredIdentifier(const std::filesystem::path& file) {
    // Drawn whether needed or not, so that a seeded run makes the same ids afterwards in a new folder and a used one.
    const std::string fresh = NewGuid();
    try {
        if (std::string stored; std::istringstream(ReadWholeFile(file).value_or("")) >> stored)
            return stored;
        ReplaceFile(file, fresh + '\n');
    } catch (const std::system_error& error) {
        EngineLog::Warning(error.what());
    }
    return fresh;
}

} // namespace cinderline
