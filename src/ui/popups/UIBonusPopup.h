#pragma once

#include "ui/widgets/UIPopup.h"

namespace cinderline {

struct BonusData;

/// A gift that cannot be refused: closing it takes the gift too.
class UIBonusPopup final : public UIPopupFrame {
public:
    std::vector<Handle<Text>> Items;
    Event<const BonusData&> OnBonusSelected;

    void SetBonus(const BonusData& bonus);

    void Describe(Fields& fields) override;

protected:
    void OnOk() override { Take(); }
    void OnClose() override { Take(); }

private:
    void Take();

    const BonusData* _bonus = nullptr;
};

} // namespace cinderline
