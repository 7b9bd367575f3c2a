#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

struct StoreData;

/// One pack of the store: its icon, what it holds, its sale and its price.
class UIStoreItem final : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    Handle<Text> Name;
    Handle<Image> Icon;
    Handle<Text> Sale;
    Handle<Image> SaleBack;
    Handle<Text> Price;
    Handle<Image> PriceBack;

    const StoreData* Data() const { return _data; }
    Node& CachedTransform() const { return GetNode(); }

    void SetData(int playerLevel, const StoreData* data);
    void ReInit() override;

    void Describe(Fields& fields) override;

private:
    const StoreData* _data = nullptr;
};

/// What the pack holds, with the icon of its currency: "<sprite=0> 1.200".
std::string PackAmountText(int playerLevel, const StoreData& data);
/// The amount a pack holds; a soft pack's depends on the player's level.
int PackAmount(int playerLevel, const StoreData& data);
/// "$ 4,99" for real money, else the hard-currency icon and the number.
std::string PackPriceText(const StoreData& data);

} // namespace cinderline
