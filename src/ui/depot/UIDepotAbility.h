#pragma once

#include "ui/battle/UIAbility.h"

namespace cinderline {

/// An ability slot of the depot: tapping it picks the slot to fill.
class UIDepotAbility final : public UIAbility {
public:
    /// May be absent.
    Handle<Image> Selection;

    void SetSelected(bool selected) override;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
