/*
 * Declares a sprite visual that swaps sprite and colour on selection and keeps the state of its
 * blink between fixed updates.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "world/visuals/RendererVisual.h"

namespace cinderline {

/// One sprite, with another look while selected.
class SpriteVisual final : public RendererVisual<SpriteRenderer> {
public:
    Sprite BaseSprite;
    Sprite SelectedSprite;
    Color SelectedColor;

    void SetSelected(bool value) override;
    void SetBlink(bool state) override;
    /// Shows at the next deselection.
    void SetColor(Color color) override { _baseColor = color; }
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;
    void FixedUpdate() override;

private:
    int _defaultSortingOrder = 0;
    Color _baseColor;
    // The renderer's alpha when Create ran, put back when the blink is switched off.
    float _defaultAlpha = 1;
    bool _blink = false;
    float _blinkTimer = 0;
    // Subtracted at each blink step, so a negative value raises alpha.
    float _alphaDelta = 0;
};

} // namespace cinderline
