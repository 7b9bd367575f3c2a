#pragma once

#include "data/Enums.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace cinderline {

/// How a world object shows itself, whatever draws it. A kind ignores what it cannot show.
class BaseVisual : public Component {
public:
    virtual int SortingOrder() const { return _sortingOrder; }
    virtual void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual void SetVisible(bool) {}
    virtual void SetSelected(bool) {}
    virtual void SetBlink(bool) {}
    virtual void SetState(AnimatorTriggerParam) {}
    virtual void SetState(AnimatorFloatParam, float) {}
    virtual void SetState(AnimatorIntParam, int) {}
    virtual void SetState(AnimatorBoolParam, bool) {}
    virtual void SetColor(Color) {}
    virtual void ReInit() { SetSelected(false); }

private:
    int _sortingOrder = 0;
};

} // namespace cinderline
