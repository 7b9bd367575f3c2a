#pragma once

#include "data/records/BaseData.h"
#include "engine/content/Template.h"

namespace cinderline {

struct EffectData : BaseData {
    TemplateRef prefab;
    /// Seconds shown; 0 shows it until it is hidden.
    float time = 0;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
