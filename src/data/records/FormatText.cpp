/*
 * Tests a format text by measuring its output for the number 0, without building the string.
 */
#include "data/records/FormatText.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace cinderline {

void CheckFormatText(const Fields& fields, std::string_view name, const std::string& text) {
    try {
        static_cast<void>(fmt::formatted_size(fmt::runtime(text), 0));
    } catch (const fmt::format_error& error) {
        // Doubled braces print a literal {0}.
        fields.Fail(name, fmt::format("is not a format text with {{0}} for its one number ({})", error.what()));
    }
}

} // namespace cinderline
