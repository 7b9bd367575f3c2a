/*
 * Draws small scenes into pictures in memory and checks single pixels, batch counts and laid out
 * text. The painter tests send shapes straight to a target, and WatchedTarget stands between the
 * two to count what arrives. The RenderTest fixture loads nodes from JSON and draws the world and
 * canvases through a painter of its own. Painted shapes may wait in the painter, so a picture is
 * read only after a flush, and with a recorder only after it has been played.
 */
#include "engine/render/FrameRecorder.h"
#include "engine/render/Label.h"
#include "engine/render/LightningLine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/Text.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {

// GoogleTest finds this by argument-dependent lookup in the pixel's namespace, so it has to stay
// outside the unnamed one below. Without it a failed comparison would not print readable colours.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Draws the world and then the canvases, as the game does, at half a pixel a unit.
struct RenderTest : UiStage {
    // The canvases go second so that they cover the world. The flush sends whatever the painter
    // still holds; without it At could read a picture that lacks the last shapes.
    void Draw() {
        Painter painter{_target};
        WorldRenderer().Draw(Root(), painter);
        Canvases().Draw(painter);
        painter.Flush();
    }
    // View points have their origin in the middle and y pointing up, while pixels count from the
    // top left. On this target {0, 0} is pixel 480, 270, and fractions are cut off.
    Pixel At(Vec2 viewPoint) const {
        const Vec2 pixel = Letterbox{_target.PixelSize()}.ToPixels(viewPoint);
        return _target.Result().At(int(pixel.x), int(pixel.y));
    }

    /// Whether the colour is drawn anywhere within `reach` of a point of the view.
    bool Shows(Pixel color, Vec2 around, float reach) const {
        // Two units are one pixel at this scale, so the steps skip no pixel in the square. The
        // match is exact: a shape seen only through blended edges does not count.
        for (float y = -reach; y <= reach; y += 2)
            for (float x = -reach; x <= reach; x += 2)
                if (At(around + Vec2{x, y}) == color)
                    return true;
        return false;
    }

private:
    SoftwareTarget _target{ViewSize / 2.f};
};

TEST(PainterTest, TheBackgroundFillsTheViewAndLeavesTheBarsBesideItBlack) {
    constexpr Color Sky{0, 0, 1, 1};
    // 192 by 108 has the view's proportions and is filled to its edges. 240 by 108 is 48 pixels
    // too wide, which leaves a bar of 24 on each side, and column 2 lies in the left one.
    for (const Vec2 size : {Vec2{192, 108}, Vec2{240, 108}}) {
        SoftwareTarget target(size);
        Painter painter(target);
        painter.FillView(Sky);
        painter.Flush();
        EXPECT_EQ(target.Result().At(int(size.x) / 2, 54), Blue) << size.x;
        EXPECT_EQ(target.Result().At(2, 54), size.x == 192 ? Blue : Black) << size.x;
    }
}

TEST(PainterTest, AShapeJoinsAnEarlierBatchOfItsTextureOnlyPastShapesItDoesNotOverlap) {
    // Two separate pages keep red and blue from ever sharing a batch, so the count tells whether
    // the second red square joined the first.
    const Texture redPage(Picture(1, 1, Red));
    const Texture bluePage(Picture(1, 1, Blue));
    const SpriteInfo red{.Page = &redPage, .Pixels = {{0, 0}, {1, 1}}, .Size = {1, 1}};
    const SpriteInfo blue{.Page = &bluePage, .Pixels = {{0, 0}, {1, 1}}, .Size = {1, 1}};
    const struct {
        float SecondRedLeft;
        int Batches;
        Pixel Between;
    } cases[] = {
        {400, 2, Blue}, // Clear of the blue square: drawn with the first red one.
        {150, 3, Red},  // Over the blue square: drawn after it.
    };
    for (const auto& [secondRedLeft, batches, between] : cases) {
        SoftwareTarget target;
        Painter painter(target);
        painter.DrawSprite(Sprite(red), {{-300, 0}, {-200, 100}}, {}, {});
        painter.DrawSprite(Sprite(blue), {{100, 0}, {200, 100}}, {}, {});
        painter.DrawSprite(Sprite(red), {{secondRedLeft, 0}, {secondRedLeft + 100, 100}}, {}, {});
        painter.Flush();
        EXPECT_EQ(painter.Drawn().Batches, batches) << secondRedLeft;
        // Column 175 lies inside the blue square, which spans 100 to 200. A second red square from
        // 150 covers it and must come later, while one from 400 leaves it blue.
        EXPECT_EQ(target.Result().At(960 + 175, 540 - 50), between) << secondRedLeft;
        // 90 units into the second red square is clear of the blue one in both cases, so this
        // shows that the square was drawn at all.
        EXPECT_EQ(target.Result().At(960 + int(secondRedLeft) + 90, 540 - 50), Red) << secondRedLeft;
    }
}

/// Draws as a software target does, and notes what the painter sends it: the batches, how many of them it had at each
/// submission, and the corners that lie outside it.
struct WatchedTarget final : DrawTarget {
    Vec2 PixelSize() const override { return Drawn.PixelSize(); }
    void Clear(Pixel color) override { Drawn.Clear(color); }
    void Draw(const Batch& batch) override {
        Drawn.Draw(batch);
        ++Batches;
        for (const Batch::Vertex& vertex : batch.Vertices)
            Outside += Rect{{}, PixelSize()}.Contains(vertex.Position) ? 0 : 1;
    }
    // Notes the running total and not the batches since the last submission, so two equal frames
    // of three batches read 1 and 4.
    void Submit() override { BatchesAtSubmission.push_back(Batches); }

    SoftwareTarget Drawn{{192, 108}};
    int Batches = 0;
    std::vector<int> BatchesAtSubmission;
    int Outside = 0;
};

/// Five translucent layers over the whole view, each alike enough to join the one before, and an opaque square.
void PaintLayers(DrawTarget& target, bool flushEach) {
    Painter painter(target);
    for (int layer = 0; layer < 5; ++layer) {
        // The layers alternate between two half-transparent colours, so drawing them in another
        // order or losing one would change the picture.
        painter.FillRect(ViewRect, {}, {layer % 2 ? 1.f : 0.f, 0.5f, layer % 2 ? 0.f : 1.f, 0.5f});
        if (flushEach)
            painter.Flush();
    }
    painter.FillRect(Rect::Around({}, {200, 200}), {}, {1, 1, 1, 1});
    painter.Flush();
}

// Compares every pixel exactly. The sizes are checked first, and the short circuit keeps the
// comparison from reading past the end of a smaller second picture.
bool SamePictures(const Picture& one, const Picture& other) {
    const auto pixels = std::size_t(one.Width() * one.Height());
    return one.Width() == other.Width() && one.Height() == other.Height() &&
           std::equal(one.Data(), one.Data() + pixels, other.Data());
}

TEST(PainterTest, SubmitsWhatWaitsAsTheViewFillsAndDrawsTheSamePicture) {
    WatchedTarget target;
    PaintLayers(target, false);
    // Once, past 2.4 views, after sending all that waited.
    EXPECT_THAT(target.BatchesAtSubmission, testing::ElementsAre(1));
    // The first three layers pass the limit and go out as one batch. The other two make a second
    // and the opaque square a third, both sent by the final flush, which adds no submission.
    EXPECT_EQ(target.Batches, 3);
    SoftwareTarget oneByOne{{192, 108}};
    // Flushing after each layer rules out any joining, which makes this the reference for the
    // batched picture.
    PaintLayers(oneByOne, true);
    EXPECT_TRUE(SamePictures(target.Drawn.Result(), oneByOne.Result()));
}

TEST(FrameRecorderTest, HandsOverNothingUntilPlayedAndThenTheSameFrameInItsPartsOrAtOnce) {
    WatchedTarget direct;
    PaintLayers(direct, false);
    WatchedTarget target;
    FrameRecorder recorder(target);
    for (int frame = 0; frame < 2; ++frame) {
        PaintLayers(recorder, false);
        // Painting into the recorder must leave the real target untouched, so the count is still
        // that of the frames already played.
        EXPECT_EQ(target.Batches, frame * 3);
        recorder.Play();
        EXPECT_EQ(target.Batches, (frame + 1) * 3);
        EXPECT_TRUE(SamePictures(target.Drawn.Result(), direct.Drawn.Result())) << frame;
    }
    // Where the painter submitted, in each frame.
    EXPECT_THAT(target.BatchesAtSubmission, testing::ElementsAre(1, 4));

    PaintLayers(recorder, false);
    // Playing with false passes the same batches on but leaves out the submission between them, so
    // the list stays as it was while the picture is the same.
    recorder.Play(false);
    EXPECT_TRUE(SamePictures(target.Drawn.Result(), direct.Drawn.Result()));
    EXPECT_THAT(target.BatchesAtSubmission, testing::ElementsAre(1, 4)) << "handed over at once";
}

TEST(PainterTest, AShapePastTheTargetsEdgesIsCutThereWithItsTextureInPlace) {
    // Four texels across, red, green, blue and white, stretched from 24 pixels left of the target: red is mostly
    // outside, the other three have their middles at 36, 76 and 116.
    Picture stripes(4, 1);
    stripes.At(0, 0) = Red;
    stripes.At(1, 0) = Green;
    stripes.At(2, 0) = Blue;
    stripes.At(3, 0) = {255, 255, 255, 255};
    const Texture page(stripes);
    const SpriteInfo whole{.Page = &page, .Pixels = {{0, 0}, {4, 1}}, .Size = {4, 1}};
    for (const float degrees : {0.f, 30.f}) {
        WatchedTarget target;
        Painter painter(target);
        // The sprite spans -1200 to 400 in the view. At a tenth of a pixel a unit, with the middle
        // at 96, that is pixel -24 to 136, or 40 pixels a texel.
        painter.DrawSprite(Sprite(whole), {{-800, -100}, {800, 100}}, Affine::From({-400, 0}, degrees, Vec2{1}), {});
        painter.Flush();
        EXPECT_EQ(target.Outside, 0) << degrees;
        // The turned sprite is checked only for corners outside the target, since the columns
        // below hold for the upright one.
        if (degrees != 0)
            continue;
        // Allows a total difference of less than 12 over the three channels, as the stretched
        // texels blend a little into each other.
        const auto near = [&](int x, Pixel expected) {
            const Pixel seen = target.Drawn.Result().At(x, 54);
            return std::abs(seen.R - expected.R) + std::abs(seen.G - expected.G) + std::abs(seen.B - expected.B) < 12;
        };
        EXPECT_TRUE(near(36, Green));
        EXPECT_TRUE(near(76, Blue));
        EXPECT_TRUE(near(116, {255, 255, 255, 255}));
        EXPECT_TRUE(near(150, Black));
    }
}

TEST(PainterTest, AnOutlinedSpriteIsDrawnAsItsBandAndLooksAsItsRectangleWould) {
    // Sixteen texels square, clear but for a red wedge in the bottom left whose top falls to the right, and a band of
    // two slices round it with four texels to spare.
    Picture wedge(16, 16, {0, 0, 0, 0});
    // Rows count from the top, so column x is red from row x + 4 down. Column 0 is 12 texels high
    // where the band reaches all 16.
    for (int y = 4; y < 16; ++y)
        for (int x = 0; x + 4 <= y; ++x)
            wedge.At(x, y) = Red;
    const Texture page(wedge);
    const SpriteInfo plain{.Page = &page, .Pixels = {{0, 0}, {16, 16}}, .Size = {16, 16}};
    SpriteInfo outlined = plain;
    // Each point gives a place across the sprite with the band's bottom and top there, as shares
    // of its size. Three points bound two slices of two triangles each, hence the four expected
    // below.
    outlined.Outline = {{0, 0, 1}, {0.5f, 0, 0.75f}, {1, 0, 0.25f}};
    for (const float degrees : {0.f, 30.f}) {
        const auto draw = [&](const SpriteInfo& info, WatchedTarget& target) {
            Painter painter(target);
            // Mirrored, as a raider facing the other way is.
            painter.DrawSprite(Sprite(info), {{400, -300}, {-400, 300}}, Affine::From({}, degrees, Vec2{1}), {});
            painter.Flush();
            return painter.Drawn().Triangles;
        };
        WatchedTarget asRectangle;
        WatchedTarget asBand;
        EXPECT_EQ(draw(plain, asRectangle), 2);
        EXPECT_EQ(draw(outlined, asBand), 4);
        const Picture& band = asBand.Drawn.Result();
        const Picture& rectangle = asRectangle.Drawn.Result();
        int red = 0;
        for (int y = 0; y < band.Height(); ++y) {
            for (int x = 0; x < band.Width(); ++x) {
                // The band and the rectangle are cut into different triangles, so interpolation
                // may round a channel slightly differently.
                EXPECT_LE(std::abs(band.At(x, y).R - rectangle.At(x, y).R), 2) << degrees << " at " << x << ", " << y;
                red += band.At(x, y).R > 128 ? 1 : 0;
            }
        }
        // Guards against two equally empty pictures. The wedge fills 78 of 256 texels, and the
        // sprite covers 80 by 60 pixels, so about 1460 should be red.
        EXPECT_GT(red, 1000) << degrees;
    }
}

TEST_F(RenderTest, ANineSliceKeepsItsRimOutOfItsStretchedMiddle) {
    // Three texels square: a red rim one texel thick round a blue middle of one.
    Picture pixels(3, 3, Red);
    pixels.At(1, 1) = Blue;
    const Texture page(pixels);
    // The border of one texel on each side leaves the blue texel as the only part that stretches.
    const SpriteInfo framed{.Page = &page, .Pixels = {{0, 0}, {3, 3}}, .Size = {3, 3}, .Border = {1, 1, 1, 1}};

    SoftwareTarget target;
    Painter painter{target};
    painter.DrawSprite(Sprite(framed), Rect::Around({}, {600, 400}), {}, {});
    painter.Flush();
    const Picture& drawn = target.Result();
    const int left = 960 - 300, top = 540 - 200;
    EXPECT_EQ(drawn.At(left, top + 200), Red);
    EXPECT_EQ(drawn.At(left + 300, top), Red);
    // This target has one pixel a unit, so the rim stays one pixel thick and blue must begin right
    // inside it. Red filtered into the stretched middle would show first in the outermost samples.
    for (int y = top + 1; y < top + 399; y += 7)
        for (int x = left + 1; x < left + 599; x += 7)
            ASSERT_EQ(drawn.At(x, y), Blue) << x << ", " << y;
}

TEST_F(RenderTest, OrdersDecideWhatIsOnTopAndTheCameraWhereItIs) {
    // The second argument is spliced in behind the colour as further JSON members, so it has to
    // begin with a comma.
    const auto box = [](const char* color, const char* more = "") {
        return fmt::format(R"({{"SpriteRenderer": {{"Size": 200, "Color": "{}"{}}}}})", color, more);
    };
    // The squares cover each other exactly, so the middle pixel shows the top one. With equal
    // orders the later sibling wins. A group's order of 2 beats a 1 outside it although the child
    // has none of its own. A tint multiplies, so yellow under green gives green, and a flash of 1
    // doubles 0x66 to 0xcc.
    const struct {
        std::string Scene;
        Pixel Expected;
    } cases[] = {
        {"[" + box("#ff0000") + "," + box("#0000ff") + "]", Blue},
        {"[" + box("#ff0000", R"(, "Order": 1)") + "," + box("#0000ff") + "]", Red},
        {"[" + box("#ff0000", R"(, "OrderOffset": 1)") + "," + box("#0000ff") + "]", Red},
        {R"([{"DrawGroup": {"Order": 2}, "children": [)" + box("#ff0000") + "]}," + box("#0000ff", R"(, "Order": 1)") +
             "]",
         Red},
        {R"([{"DrawGroup": {"Order": 2, "Visible": false}, "children": [)" + box("#ff0000") + "]}," + box("#0000ff") +
             "]",
         Blue},
        {R"([{"DrawGroup": {"Tint": "#00ff00"}, "children": [)" + box("#ffff00") + "]}]", Green},
        {R"([{"DrawGroup": {"Flash": 1}, "children": [)" + box("#660000") + "]}]", Pixel{0xcc, 0, 0, 255}},
    };
    for (const auto& [scene, expected] : cases) {
        Node& world = Load(R"({"children": )" + scene + "}");
        Draw();
        EXPECT_EQ(At({0, 0}), expected) << scene;
        // Without this the squares of earlier cases would still lie in the middle of the next one.
        world.Destroy();
    }

    // A camera at the square's place brings it to the middle of the view. 300 units to the right
    // is beyond the square's half width of 100, so the background shows.
    Load(R"({"position": [500, 0], "Camera": {"Background": "#00ff00"}})");
    Load(box("#ff0000")).SetPosition({500, 0});
    Draw();
    EXPECT_EQ(At({0, 0}), Red);
    EXPECT_EQ(At({300, 0}), Green);
}

TEST_F(RenderTest, AMeshTakesItsTintAndStretchesItsTailBack) {
    auto& mesh = Load(R"({"MeshRenderer": {"Size": [200, 40]}})").Require<MeshRenderer>();
    mesh.SetColor(MeshRenderer::TintColor, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At({-100, 0}), Blue);
    EXPECT_EQ(At({100, 0}), Black) << "the head is at the node";
    EXPECT_EQ(At({-300, 0}), Black);

    // The mesh reaches from -200 to 0 before this. The offset pulls the tail a further 200 back
    // while the head stays, so -300 is now covered.
    mesh.SetFloat(MeshRenderer::VertexOffset, 200);
    Draw();
    EXPECT_EQ(At({-300, 0}), Blue);
    EXPECT_THROW(mesh.SetColor("_Color", {}), std::invalid_argument);
}

TEST_F(RenderTest, ALineIsARibbonThroughItsPoints) {
    // Half of the width lies on each side of the path, so the ribbon reaches 20 units from it and
    // a probe 60 away stays black. {0, 200} is on the second leg, past the corner.
    Load(R"({"LineRenderer": {"Width": 40, "Color": "#00ff00", "Points": [[-600, 0], [0, 0], [0, 400]]}})");
    Draw();
    EXPECT_EQ(At({-300, 0}), Green);
    EXPECT_EQ(At({0, 200}), Green);
    EXPECT_EQ(At({-300, 60}), Black);
    EXPECT_EQ(At({300, 200}), Black);
}

TEST_F(RenderTest, ALightningLineJoinsItsEndsWithAJaggedBoltThatFlickers) {
    Node& bolt = Load(R"({"LineRenderer": {"Width": 6, "Color": "#0000ff", "Additive": true},
                          "LightningLine": {"StartPosition": [-600, -100], "EndPosition": [600, 100],
                                            "Amplitude": 30, "Interval": 0.05}})");
    const auto& lightning = bolt.Require<LightningLine>();
    const auto trace = [&] {
        std::vector<Vec2> points;
        lightning.Trace(0, points);
        return points;
    };
    const std::vector<Vec2> first = trace();
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(first.front(), lightning.StartPosition);
    EXPECT_EQ(first.back(), lightning.EndPosition);
    // With a direction of length one, the cross product below is a point's distance from the
    // straight line between the ends.
    const Vec2 along = Normalized(lightning.EndPosition - lightning.StartPosition);
    float farthest = 0;
    for (const Vec2 point : first) {
        const Vec2 offset = point - lightning.StartPosition;
        farthest = std::max(farthest, std::abs(offset.x * along.y - offset.y * along.x));
    }
    EXPECT_GT(farthest, 5) << "it is jagged";
    EXPECT_LE(farthest, 30) << "within its amplitude";

    Draw();
    // Two units in from an end the bolt has hardly left its fixed end point, so the probe hits
    // whatever shape was drawn.
    EXPECT_EQ(At({-598, -100}), Blue);
    EXPECT_EQ(At({598, 100}), Blue);
    // These two frames stay within the interval of 0.05 seconds, and the two after them pass it.
    Step(2);
    EXPECT_EQ(trace(), first) << "a shape lasts for its interval";
    Step(2);
    EXPECT_NE(trace(), first);
}

TEST_F(RenderTest, AdditiveParticlesGlowWhereTheyCrowd) {
    // The rate of 0 leaves the burst as the only source, so exactly three particles are born, all
    // at the same place. The doubled braces are fmt's way of writing single ones.
    const auto burst = [&](bool additive) -> ParticleSystem& {
        return Load(fmt::format(R"({{"ParticleSystem": {{"Additive": {}, "Color": "#333333", "Size": 100, "Rate": 0,
                                    "Loop": false, "Duration": 0.5, "Bursts": [{{"Count": 3}}]}}}})",
                                additive))
            .Require<ParticleSystem>();
    };
    auto& plain = burst(false);
    Step();
    ASSERT_EQ(plain.Particles().size(), 3u);
    Draw();
    EXPECT_EQ(At({0, 0}).R, 0x33);
    // The plain particles have to go first, or their grey would add to the glow measured next.
    plain.GetNode().Destroy();

    auto& glow = burst(true);
    int stops = 0;
    glow.Stopped.Add([&] { ++stops; });
    Step();
    Draw();
    // Drawn plainly, the top particle hides the others and 0x33 remains. Added up, three times
    // 0x33 makes 0x99.
    EXPECT_EQ(At({0, 0}), (Pixel{0x99, 0x99, 0x99, 255}));
    EXPECT_EQ(At({200, 0}), Black);

    // Long enough for the duration of half a second to end and the last particles to die, after
    // which the system must have reported its stop once and not once a frame.
    Run(1.1);
    EXPECT_TRUE(glow.Particles().empty());
    EXPECT_FALSE(glow.IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(RenderTest, AWorldLabelIsSetAboutItsNode) {
    auto& label =
        Load(R"({"position": [300, 0], "Label": {"Text": "88", "Size": 100, "Color": "#0000ff"}})").Require<Label>();
    Draw();
    EXPECT_TRUE(Shows(Blue, {300, 0}, 60));
    // This square covers y 80 to 160, above where text of size 100 centred on the node can reach.
    // A label standing on its node instead of about it would show here.
    EXPECT_FALSE(Shows(Blue, {300, 120}, 40));
    label.SetText("");
    Draw();
    EXPECT_FALSE(Shows(Blue, {300, 0}, 60));
}

/// Each line's symbols, by where they were set.
std::vector<std::string> LinesOf(const TextLayout& text) {
    std::vector<std::string> lines;
    // No baseline is infinite, so the first symbol always opens a line and back() is never called
    // on an empty list.
    float baseline = INFINITY;
    for (const TextLayout::Placed& placed : text.Symbols()) {
        if (placed.Pen.y != baseline)
            lines.emplace_back();
        baseline = placed.Pen.y;
        // The cast keeps plain ASCII only, which is all these tests lay out.
        lines.back() += placed.Symbol.Icon ? '@' : char(placed.Symbol.Character);
    }
    return lines;
}

TEST_F(RenderTest, TextWrapsAtSpacesAndBreaksOnlyAWordTooLongForItsLine) {
    const Rect box = Rect::Around({}, {260, 400});
    // Spaces are let off because the one that ends a line may hang over the box's edge unseen.
    const auto fits = [&](const TextLayout& text) {
        return std::ranges::all_of(text.Symbols(), [&](const TextLayout::Placed& placed) {
            return placed.Symbol.Character == U' ' || placed.Pen.x + placed.Advance <= box.Max.x + 0.01f;
        });
    };
    const std::string story = "Couple the tender to the gun wagon";
    const TextLayout wrapped(story, {}, box);
    const auto lines = LinesOf(wrapped);
    EXPECT_GE(lines.size(), 2u);
    EXPECT_TRUE(fits(wrapped));
    // Joined again, the lines must give the story back, so wrapping neither drops nor adds a
    // symbol. The space at a break stays on the line it ends.
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), story);
    for (std::size_t line = 0; line + 1 < lines.size(); ++line)
        EXPECT_TRUE(lines[line].ends_with(' ')) << lines[line];

    EXPECT_THAT(LinesOf(TextLayout(story, {}, box, {.Wrap = false})), testing::ElementsAre(story));
    EXPECT_THAT(LinesOf(TextLayout("Armour\nplate", {}, box)), testing::ElementsAre("Armour\n", "plate"));
    // With no space to break at, the word itself has to be split to stay inside the box.
    const TextLayout longWord("Superheatedsteamengine", {}, box);
    EXPECT_GE(longWord.LineCount(), 2);
    EXPECT_TRUE(fits(longWord));

    // The story needs several lines at full size, more than a box 40 high can hold, so the text
    // has to shrink. The minimum size is what permits it.
    const TextLayout shrunk(story, {}, Rect::Around({}, {260, 40}), {.MinSize = 10});
    EXPECT_LT(shrunk.Style().Size, 32);
    EXPECT_LE(shrunk.Size().y, 40.01f);
}

TEST_F(RenderTest, InlineSpritesKeepTheirColoursAndLinksAnswerWhereTheyStand) {
    EXPECT_EQ(TextLayout("<sprite=1>25", {}, {}).Symbols().front().Symbol.Icon.Name(), "ui/icons/hard");
    // An unknown number leaves the tag standing as ordinary text instead of vanishing.
    EXPECT_EQ(TextLayout("<sprite=9>25", {}, {}).PlainText(), "<sprite=9>25") << "no such sprite";

    Show(R"([{"name": "Note", "UiRect": {"Size": [1200, 200]}, "Text": {"Size": 80, "Color": "#0000ff",
              "Text": "Fuel <sprite=2> <link=rules><u>rules</u></link>"}}])");
    const auto& note = The<Text>("Note");
    // The icon has no character of its own, so the spaces on either side of it meet.
    EXPECT_EQ(note.PlainText(), "Fuel  rules");
    // Lays the same text out again in the widget's own area to learn where each symbol stands.
    // Size and area must match the widget's, or the probes would miss. The reference keeps the
    // temporary alive to the end of the test.
    const TextLayout& laid =
        TextLayout("Fuel <sprite=2> <link=rules><u>rules</u></link>", {.Size = 80}, note.Area(), {});
    const auto centreOf = [&](std::size_t symbol) {
        return note.GetNode().ToWorld().Point(laid.CellOf(laid.Symbols().at(symbol)).Center());
    };
    // "Fuel " takes symbols 0 to 4, the icon is 5 and a space 6, so 7 is the link's first letter
    // and 1 lies in plain text.
    EXPECT_EQ(note.LinkAt(centreOf(7)), "rules");
    EXPECT_EQ(note.LinkAt(centreOf(1)), std::nullopt);

    Draw();
    const Pixel icon = At(centreOf(5));
    EXPECT_NE(icon, Black);
    EXPECT_NE(icon, Blue) << "an icon is not tinted like the text";
}

} // namespace
} // namespace cinderline
