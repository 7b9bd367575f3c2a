#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace cinderline {

/// A value that runs in straight lines between keys and holds beyond the first and the last.
template <class T>
struct Ramp {
    struct Key {
        float Time;
        T Value;
    };
    std::vector<Key> Keys;

    T At(float time) const {
        if (Keys.empty())
            return T{};
        if (time <= Keys.front().Time)
            return Keys.front().Value;
        for (std::size_t i = 1; i < Keys.size(); ++i) {
            const Key& from = Keys[i - 1];
            const Key& to = Keys[i];
            if (time < to.Time)
                return Lerp(from.Value, to.Value, (time - from.Time) / (to.Time - from.Time));
        }
        return Keys.back().Value;
    }
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

} // namespace cinderline
