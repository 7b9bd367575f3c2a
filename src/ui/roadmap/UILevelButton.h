#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class ToggleV2;
struct LevelData;

/// One stop on the roadmap. The roadmap screen does all that it does.
class UILevelButton final : public UIScreen {
public:
    Handle<ToggleV2> Toggle;
    /// The highlight of the level picked.
    Handle<UIScreen> Panel;
    Handle<Text> LevelName;
    /// Behind the name; shown once the stop has a level to name.
    Handle<Image> NamePlate;
    std::vector<Handle<Image>> Stars;

    /// The level it stands for; a stop without one cannot be picked.
    const LevelData* Level = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
