/*
 * Builds nodes from template files and checks how an include, its arguments and the includer's own
 * fields come together. The fixture writes the templates to a temporary folder and opens a stage
 * on it; a test then makes one by name under the stage's root and reads the components that
 * result. Faulty templates lie in the same folder and do no harm until one is made, when the error
 * names the place and the reason.
 */
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Stage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::HasSubstr;

/// A content folder of a few templates.
struct Templates : TempDir {
    Templates() {
        Write("templates/parts/Lamp.json", R"({"params": {"glow": "#ff0000", "size": 10},
            "SpriteRenderer": {"Size": "$size", "Color": "$glow"},
            "children": [{"name": "Bulb", "SpriteRenderer": {"Size": 2}}]})");
        // Front gives one argument, adds a field and changes a child. Back includes the same lamp
        // with nothing of its own, so it shows the defaults and that Front's changes do not leak
        // into it.
        Write("templates/Wagon.json", R"({"children": [
            {"name": "Front", "include": "parts/Lamp", "with": {"glow": "#00ff00"}, "SpriteRenderer": {"Order": 3},
             "children": [{"name": "Bulb", "SpriteRenderer": {"Size": 4}}, {"name": "Hook"}]},
            {"name": "Back", "include": "parts/Lamp"}]})");
        Write("templates/Loop.json", R"({"children": [{"include": "Loop"}]})");
        Write("templates/Stranger.json", R"({"include": "parts/Lamp", "with": {"shine": 1}})");
        Write("templates/Unbound.json", R"({"SpriteRenderer": {"Size": "$size"}})");
    }
};

struct TemplateTest : testing::Test {
    // The folder has to be declared before the stage, which is opened on its path.
    Templates Folder;
    Stage Game{Folder.Path()};

    Node& Make(const std::string& name) { return Instantiate(Game.Content.GetTemplate(name), Game.Root()); }
};

TEST_F(TemplateTest, AnIncludeTakesItsArgumentsAndTheIncluderOverridesFieldByField) {
    Node& wagon = Make("Wagon");
    const auto& front = wagon.Find("Front")->Require<SpriteRenderer>();
    EXPECT_EQ(front.Color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(front.Size, Vec2(10)) << "a param keeps its default";
    // The lamp sets no order; the field is merged into its renderer beside the included size and
    // colour.
    EXPECT_EQ(front.Order, 3);
    EXPECT_EQ(wagon.Find("Back")->Require<SpriteRenderer>().Color, (Color{1, 0, 0, 1}));

    const Node& bulb = *wagon.Find("Front")->Find("Bulb");
    EXPECT_EQ(bulb.Require<SpriteRenderer>().Size, Vec2(4)) << "a child of the same name is the included one";
    // Bulb was merged with the lamp's own, where 4 replaced 2, and Hook had no match and was
    // added. Without merging by name there would be three children.
    EXPECT_EQ(wagon.Find("Front")->Children().size(), 2u);
}

TEST_F(TemplateTest, ABadIncludeSaysWhereAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"Loop", "content/templates/Loop.json: children[0].include: the template includes itself"},
        {"Stranger", "with.shine: is not among the params of content/templates/parts/Lamp.json"},
        {"Unbound", "SpriteRenderer.Size: \"$size\" is not among the template's params"},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_THAT([&] { Make(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << name;
    // A template that fails leaves no half-built node behind.
    EXPECT_TRUE(Game.Root().Children().empty());
}

} // namespace
} // namespace cinderline
