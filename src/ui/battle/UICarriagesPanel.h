#pragma once

#include "ui/battle/UICarriage.h"

namespace cinderline {

class Carriage;
class Train;

/// A widget for each part of the train: they pick the part to look at in the depot and show armor in a level.
class UICarriagesPanel final : public UIScreen {
public:
    /// In train order, the locomotive first.
    std::vector<Handle<UICarriage>> Carriages;
    /// With the index of the pressed widget.
    Event<int> OnCarriageSelected;

    void SetCarriages(const std::vector<Handle<Carriage>>& carriages, int selectedIndex, bool showArmor);
    void SetStats(const Train& train);
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnButton(int index);
    void Select(int index);

    bool _showArmor = false;
};

} // namespace cinderline
