#pragma once

#include "data/Item.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class UIPricePanel;

/// A catalogue item in a popup: its icon, its level and the price of that level.
class UIItemCard final : public UIScreen {
public:
    Handle<Image> Icon;
    Handle<Text> Level;
    Handle<UIPricePanel> Price;

    /// Shows the item at its level, priced as that level is bought.
    void SetItem(int playerLevel, const Item& item);

    void Describe(Fields& fields) override;
};

} // namespace cinderline
