#pragma once

#include "data/Item.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

// What the fireball, the lightning and the ice ball do where they land.

namespace cinderline {

class Enemy;

/// How far the ability reaches at its level; 0 for one that has no splash.
int SplashRadius(const Item& ability);

/// Hits those of `enemies` that reach into the splash around `point`. An ability without a splash does nothing.
void ApplySplash(const Item& ability, Vec2 point, std::vector<Handle<Enemy>>& enemies);

} // namespace cinderline
