/*
 * Shows a sprite with a normal and a selected look, and can make it blink. Create notes the
 * renderer's order and alpha before it calls ReInit, which writes that order back. The blink runs
 * in FixedUpdate and changes just the alpha of the renderer's colour.
 */
#include "world/visuals/SpriteVisual.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameTime.h"

namespace cinderline {
namespace {

constexpr float BlinkInterval = 0.02f;
constexpr float BlinkStep = 0.1f;
constexpr float BlinkTurnsBelow = 0.3f;
constexpr float BlinkResumesAt = 0.5f;

} // namespace

CINDERLINE_COMPONENT(SpriteVisual);

void SpriteVisual::Describe(Fields& fields) {
    fields.Required("BaseSprite", BaseSprite);
    fields.Required("SelectedSprite", SelectedSprite);
    fields("SelectedColor", SelectedColor);
}

void SpriteVisual::Create() {
    _defaultSortingOrder = SortingOrder();
    _defaultAlpha = Renderer().Color.A;
    ReInit();
}

void SpriteVisual::ReInit() {
    BaseVisual::ReInit();
    SetVisible(true);
    SetSortingOrder(_defaultSortingOrder);
}

void SpriteVisual::SetSelected(bool value) {
    Renderer().Sprite = value ? SelectedSprite : BaseSprite;
    Renderer().Color = value ? SelectedColor : _baseColor;
}

void SpriteVisual::SetBlink(bool state) {
    _blink = state;
    _blinkTimer = 0;
    _alphaDelta = BlinkStep;
    // The random start keeps sprites that begin to blink together from pulsing in step.
    Renderer().Color.A = state ? Provided<Random>().Unit() : _defaultAlpha;
}

void SpriteVisual::FixedUpdate() {
    if (!_blink || (_blinkTimer += FrameTime::FixedDelta) <= BlinkInterval)
        return;
    _blinkTimer = 0;
    float& alpha = Renderer().Color.A;
    alpha -= _alphaDelta;
    // Falling from 0.35, alpha reaches 0.25, jumps to 0.5 and then rises by 0.1 a step; once past
    // 1 it is set to 1 and falls again.
    if (alpha < BlinkTurnsBelow || alpha > 1) {
        _alphaDelta = -_alphaDelta;
        alpha = alpha > 1 ? 1 : BlinkResumesAt;
    }
}

} // namespace cinderline
