/*
 * Appends JSON texts to a file, one a line, through a buffer that is cleared only after a
 * successful write.
 */
#include "platform/JsonLinesFile.h"

#include "engine/core/EngineLog.h"
#include "platform/Files.h"
#include "platform/JsonWriter.h"

#include <system_error>

namespace cinderline {

void JsonLinesFile::Append(std::string_view json) {
    // Text left from an earlier call means that its failure was logged already, so a run of
    // failures gives one warning.
    const bool alreadyFailing = !_unwritten.empty();
    // Tested before adding, so the last line may pass the limit; later ones are dropped until a
    // write succeeds.
    if (_unwritten.size() < _maxBytes)
        _unwritten += CompactJson(json) + '\n';
    try {
        RotateIfFull();
        AppendToFile(_file, _unwritten);
        _unwritten.clear();
    } catch (const std::system_error& error) {
        if (!alreadyFailing)
            EngineLog::Warning(error.what());
    }
}

void JsonLinesFile::RotateIfFull() const {
    namespace fs = std::filesystem;
    // The waiting text counts too: with a limit of 100, a file of 90 bytes and 20 waiting is
    // renamed first.
    if (fs::exists(_file) && fs::file_size(_file) + _unwritten.size() > _maxBytes)
        fs::rename(_file, fs::path(_file) += ".1");
}

} // namespace cinderline
