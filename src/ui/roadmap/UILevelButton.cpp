/*
 * Binds one roadmap stop's widgets and its level record.
 */
#include "ui/roadmap/UILevelButton.h"

#include "data/records/LevelData.h"
#include "engine/content/ComponentType.h"
#include "ui/controls/ToggleV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(UILevelButton);

void UILevelButton::Describe(Fields& fields) {
    fields.Required("Toggle", Toggle);
    fields.Required("Panel", Panel);
    fields.Required("LevelName", LevelName);
    // These three may be absent: the roadmap screen checks the plate and the record and loops over
    // however many stars exist.
    fields("NamePlate", NamePlate);
    fields("Stars", Stars);
    fields("Level", Level);
}

} // namespace cinderline
