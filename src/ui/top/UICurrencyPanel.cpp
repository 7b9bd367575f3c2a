/*
 * Describes three balance texts and two store buttons as required fields, leaving their contents
 * and taps to other code.
 */
#include "ui/top/UICurrencyPanel.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UICurrencyPanel);

void UICurrencyPanel::Describe(Fields& fields) {
    fields.Required("Fuel", Fuel);
    fields.Required("Soft", Soft);
    fields.Required("Hard", Hard);
    fields.Required("StoreButton", StoreButton);
    fields.Required("FuelButton", FuelButton);
}

} // namespace cinderline
