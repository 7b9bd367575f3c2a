/*
 * Seeds each new scatter with the next number of a generator held by the scene.
 */
#include "engine/render/Scatter.h"

#include "engine/scene/Scene.h"

namespace cinderline {
namespace {

struct ScatterSeeds : SceneSystem {
    Scatter Source;
};

} // namespace

Scatter Scatter::NextOf(Scene& scene) {
    return Scatter(scene.System<ScatterSeeds>().Source.Next());
}

} // namespace cinderline
