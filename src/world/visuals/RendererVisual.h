#pragma once

#include "engine/scene/Node.h"
#include "world/visuals/BaseVisual.h"

namespace cinderline {

/// A visual whose order and visibility are those of the renderer beside it.
template <class T>
class RendererVisual : public BaseVisual {
public:
    int SortingOrder() const override { return Renderer().SortingOrder(); }
    void SetSortingOrder(int order) override { Renderer().Order = order; }
    void SetVisible(bool value) override { Renderer().Visible = value; }

protected:
    T& Renderer() const {
        if (!_renderer)
            _renderer = &GetNode().template Require<T>();
        return *_renderer;
    }

private:
    mutable Handle<T> _renderer;
};

} // namespace cinderline
