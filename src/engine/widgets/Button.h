/*
 * Turns the inherited press hook into an event that other code can listen to.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Selectable.h"

namespace cinderline {

class Button final : public Selectable {
public:
    Event<> OnClick;

    void OnSubmit() override;

private:
    void Press() override { OnClick(); }
};

} // namespace cinderline
