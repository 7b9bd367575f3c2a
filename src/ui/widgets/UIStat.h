#pragma once

#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// A line with a name and a value. Setting it shows it.
class UIStat final : public UIScreen {
public:
    Handle<Text> StatName;
    Handle<Text> StatValue;

    /// A negative value shows as 0; a unit follows the number after a space.
    void SetStat(const std::string& type, float value, std::string_view unit = {});
    /// An empty value shows as a dash.
    void SetStat(const std::string& type, const std::string& value);

    void Describe(Fields& fields) override;
};

} // namespace cinderline
