#pragma once

#include "ui/tutorial/UITutorial.h"

namespace cinderline {

/// A step that also walks the ability's aiming mark over a few places, to show the drag it asks for.
class UITutorialStep02 final : public UITutorial {
public:
    /// Where the mark goes, in order.
    std::vector<Handle<Node>> Points;
    /// Real seconds at each place.
    float PointShowTime = 1;

    void OnTextShowed() override;
    Routine MovePointCoroutine();

    void Describe(Fields& fields) override;
};

} // namespace cinderline
