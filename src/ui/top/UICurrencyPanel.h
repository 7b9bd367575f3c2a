#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// The three balances of the top bar, and the buttons to the store. The top bar writes and binds them.
class UICurrencyPanel final : public UIScreen {
public:
    Handle<Text> Fuel;
    Handle<Text> Soft;
    Handle<Text> Hard;
    Handle<Button> StoreButton;
    Handle<Button> FuelButton;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
