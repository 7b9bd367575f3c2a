#pragma once

#include "data/Item.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/UIDialogPopup.h"

namespace cinderline {

class UIItemV2;

/// Asks before an owned item is raised a level: the item now, the arrow, the item at the next level and its price.
class UIUpgradePopup final : public UIDialogPopup {
public:
    Handle<Text> Description2;
    Handle<Text> Stat1;
    Handle<Text> Stat2;
    Handle<UIItemV2> Item;
    Handle<UIItemV2> Item2;
    Handle<Node> Arrow;
    Handle<Image> Lock;
    Handle<Text> LockText;

    void Show(int playerLevel, const ItemPtr& item);

    void Describe(Fields& fields) override;
};

} // namespace cinderline
