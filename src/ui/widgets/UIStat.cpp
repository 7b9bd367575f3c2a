/*
 * Writes a name and a value into two texts and shows the line. The float overload turns its number
 * into a string and hands over to the string overload.
 */
#include "ui/widgets/UIStat.h"

#include "engine/content/ComponentType.h"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

namespace cinderline {
namespace {

char DeviceDecimalPoint() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.'; // The environment names a locale that is not installed.
    }
}

} // namespace

CINDERLINE_COMPONENT(UIStat);

void UIStat::Describe(Fields& fields) {
    fields.Required("StatName", StatName);
    fields.Required("StatValue", StatValue);
}

void UIStat::SetStat(const std::string& type, float value, std::string_view unit) {
    static const char decimalPoint = DeviceDecimalPoint();
    // fmt writes a point here whatever the locale, and at most seven significant digits: 1234.5
    // stays as it is, while 12345678 becomes 1.234568e+07.
    std::string number = fmt::format("{:.7g}", std::max(0.f, value));
    // Done before the unit is added, so a point in the unit stays.
    std::ranges::replace(number, '.', decimalPoint);
    SetStat(type, unit.empty() ? number : fmt::format("{} {}", number, unit));
}

void UIStat::SetStat(const std::string& type, const std::string& value) {
    SetEnabled(true);
    StatName->SetText(type);
    StatValue->SetText(value.empty() ? "-" : value);
}

} // namespace cinderline
