#pragma once

#include "world/weapons/Bolt.h"

namespace cinderline {

/// A beam or an arc that spans from muzzle to target for as long as it shoots.
class BoltLine final : public Bolt {
private:
    void SetBaseProps() override;
    Routine Shooting() override;
    void Span(Vec2 start, Vec2 end);
};

} // namespace cinderline
