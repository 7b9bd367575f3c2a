#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "engine/render/View.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/MainScene.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// Every screen a player meets, with the offer's banner up and with the offer bought: nothing stands over a control or
// a text but the veil of a popup above it, no text runs out of its room or under the edge of what holds it, and a
// press on a control's middle reaches it in a window of 16:9, 4:3 and 21:9.

namespace cinderline {
namespace {

/// Overlaps of antialiased edges and drop shadows are no cover.
constexpr float Slack = 4;
/// The interface keeps one view and stands it letterboxed in the middle of any window.
constexpr std::array Windows{Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}};

bool IsWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || IsWithin(node->Parent(), ancestor));
}

/// A later graphic over the whole view: the veil of a popup or of the menu.
bool IsVeil(const Rect& area) {
    return area.Size().x >= ViewSize.x - 1 && area.Size().y >= ViewSize.y - 1;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    return !shared.IsEmpty() && shared.Size().x > Slack && shared.Size().y > Slack;
}

/// Whether the first rectangle sticks out of the second.
bool SticksOut(const Rect& inner, const Rect& outer) {
    return inner.Min.x < outer.Min.x - Slack || inner.Min.y < outer.Min.y - Slack ||
           inner.Max.x > outer.Max.x + Slack || inner.Max.y > outer.Max.y + Slack;
}

std::string Name(const ScreenItem& item) {
    return item.IsControl ? "@" + item.Owner->Name() : fmt::format("@{} \"{}\"", item.Owner->Name(), item.Text);
}

struct ScreenLayoutTest : MainScene {
    /// Notes what is wrong with the screen as it stands, each line naming the state and what it concerns.
    void Check(const std::string& state) {
        Wait(1);
        auto& canvases = Scene().System<CanvasSystem>();
        const auto items = canvases.List();
        const auto layers = canvases.BackToFront();
        Seen.push_back(state);
        for (const ScreenItem& item : items) {
            // The touch surface over the world lies under everything, and a map is dragged by any part of it.
            if (IsVeil(item.Bounds) || item.Owner->Get<ScrollView>())
                continue;
            if (const auto cover = CoverOf(item, layers)) {
                if (!cover->empty())
                    Faults.push_back(fmt::format("{}: {} is covered by {}", state, Name(item), *cover));
                continue;
            }
            if (!item.IsControl)
                CheckText(state, item, layers[item.LayerIndex]);
            else if (item.Interactable)
                CheckPress(state, item);
        }
    }

    /// Empty when a popup's veil stands over it, the name of what stands over it, or nothing when it is clear.
    static std::optional<std::string> CoverOf(const ScreenItem& item, const std::vector<CanvasSystem::Layer>& layers) {
        const Node* own = item.Control ? item.Control : item.Owner;
        for (std::size_t above = item.LayerIndex + 1; above < layers.size(); ++above) {
            const CanvasSystem::Layer& layer = layers[above];
            const Node& node = layer.Subject->GetNode();
            const auto* text = dynamic_cast<const Text*>(layer.Subject);
            // Shades, glows and icons that let the pointer through are drawn to be seen through.
            if (IsWithin(&node, own) || layer.Alpha * layer.Subject->ShownColor().A <= 0 ||
                (!text && !layer.CatchesPointer))
                continue;
            const Rect area =
                node.ToWorld().Bounds(text ? text->InkArea() : layer.Subject->Area()).Intersection(layer.Clip);
            if (IsVeil(area))
                return "";
            if (Overlap(area, item.Bounds))
                return fmt::format("@{} at {}", node.Name(), Describe(area));
        }
        return std::nullopt;
    }

    void CheckText(const std::string& state, const ScreenItem& item, const CanvasSystem::Layer& layer) {
        const auto& text = item.Owner->Require<Text>();
        const Rect ink = item.Owner->ToWorld().Bounds(text.InkArea());
        const Rect room = item.Owner->ToWorld().Bounds(text.Area());
        if (SticksOut(ink, room))
            Faults.push_back(fmt::format("{}: {} at {} runs out of its room at {}", state, Name(item), Describe(ink),
                                         Describe(room)));
        else if (SticksOut(ink, layer.Clip))
            Faults.push_back(
                fmt::format("{}: {} at {} is cut off at {}", state, Name(item), Describe(ink), Describe(layer.Clip)));
    }

    void CheckPress(const std::string& state, const ScreenItem& item) {
        for (const Vec2 window : Windows) {
            const Letterbox letterbox(window);
            const Vec2 pixel = glm::round(letterbox.ToPixels(item.Bounds.Center()));
            const Node* pressed = Scene().System<InputRouter>().PressTargetAt(letterbox.ToView(pixel));
            if (!IsWithin(pressed, item.Owner)) {
                Faults.push_back(fmt::format("{}: a press on {} at {} in a {:.0f} x {:.0f} window reaches {}", state,
                                             Name(item), Describe(item.Bounds), window.x, window.y,
                                             pressed ? "@" + pressed->Name() : "nothing"));
                return;
            }
        }
    }

    void Walk(const std::string& record);

    std::vector<std::string> Seen;
    std::vector<std::string> Faults;
};

/// Plays through every screen and popup, checking each as it stands.
void ScreenLayoutTest::Walk(const std::string& record) {
    Launch(record);
    Until("StartButton");
    Check("the loading screen");
    Tap("StartButton");
    Wait(3);
    if (Pressable("OfferClose")) {
        Check("the offer, opened by itself");
        Tap("OfferBuy");
        Until("SandboxCancel");
        Check("the sandbox store's question");
        Tap("SandboxCancel");
        Wait(1);
    }
    const bool banner = Pressable("OfferBanner").has_value();
    const auto in = [&](std::string_view place) {
        return fmt::format("{}, {}", place, banner ? "banner" : "no banner");
    };

    Check(in("depot"));
    for (const auto& [button, view] :
         {std::pair{"ShowcaseButton", "showcase"}, {"WeaponsButton", "weapons"}, {"AbilitiesButton", "abilities"}}) {
        Tap(button);
        Check(in(view));
        if (Pressable("UpgradeButton")) {
            Tap("UpgradeButton");
            Check(in(fmt::format("the upgrade popup over the {}", view)));
            Tap("UpgradeCancel");
        }
        Tap("BackButton");
        Wait(1);
    }
    if (banner) {
        Tap("OfferBanner");
        Until("OfferClose");
        Check("the offer, opened from its banner");
        Tap("OfferClose");
    }

    for (const char* tab : {"SoftTab", "FuelTab", "HardTab"}) {
        Tap("StoreButton");
        Until(tab);
        Tap(tab);
        Check(in(fmt::format("the store's {}", tab)));
        Tap("StoreClose");
        Wait(1);
    }
    Tap("StoreButton");
    Until("HardTab");
    Tap("HardTab");
    Tap("PackGemPouch");
    Check(in("the store's confirmation"));
    Tap("BuyCancel");
    Tap("StoreClose");

    auto unbought = std::make_shared<Item>(*StorageManager::Player().Items.back());
    unbought->Id = Item::NewId;
    Ui().ShowBuyPopup(unbought);
    Check(in("buying a part"));
    Tap("BuyCancel");
    Ui().ShowNoMoneyPopup();
    Check(in("short of money"));
    Tap("NoMoneyNo");
    Ui().ShowNoFuelPopup(5);
    Check(in("out of fuel"));
    Tap("NoFuelNo");
    Ui().ShowBonusPopup(*LoadManager::BonusesData().at(0));
    Check(in("the fuel gift"));
    Tap("BonusOk");
    // At the orders the crash report and the roadmap's advice stand at.
    Ui().ShowMessagePopup("Error", "Something is wrong. Need restart the game. Contact the developers for a report", {},
                          100);
    Check(in("the error message"));
    Tap("MessageOk");
    Ui().ShowHelpEquipPopup(50);
    Check(in("the advice to arm"));
    Tap("HelpEquipOk");

    Tap("RoadmapButton");
    Check(in("roadmap, the current level's page"));
    const Vec2 across{ViewSize.x / 3, 0};
    Drag(across, -across);
    Drag(-across, across);
    Drag(-across, across);
    Check(in("roadmap, dragged to the first page"));
    Drag(across, -across);
    Drag(across, -across);
    Check(in("roadmap, dragged to the second page"));
    Tap("PlayButton");
    Wait(1);
    if (Pressable("HelpEquipOk"))
        Tap("HelpEquipOk");
    Wait(8);
    Check("the battle");
    Wait(20);
    Check("the battle, raiders about");
    Tap("MenuToggle");
    Check("the battle's menu");
    Tap("DepotButton");
    Check("the question whether to leave the battle");
    Tap("ResetNo");
    Tap("MenuClose");
    Ui().ShowWinPopup(3, 12, 68, 2, 50, 100, 2, 10, 1, {});
    Check("the win popup");
    Tap("WinOk");
    Ui().ShowDefeatPopup(15, 40, 1, 25, {});
    Check("the defeat popup");
    Tap("DefeatOk");
}

/// Offer bought or not, beside the screens themselves.
std::string WithOfferBought(const std::string& record, bool bought) {
    auto json = nlohmann::json::parse(record);
    if (bought)
        json["Player"]["LastOffers"]["StarterCrate"] = {{"ShowCount", 1}, {"Completed", true}};
    else
        json["Player"].erase("LastOffers");
    return json.dump();
}

class EveryScreen : public ScreenLayoutTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(EveryScreen, LeavesEachControlAndTextInTheClear) {
    const auto& [file, bought] = GetParam();
    std::ifstream in(std::filesystem::path(CINDERLINE_TESTS_DIR) / "fixtures" / file);
    const std::string record{std::istreambuf_iterator<char>(in), {}};
    try {
        Walk(WithOfferBought(record, bought));
    } catch (const std::exception& stop) {
        Faults.push_back(fmt::format("after {}: {}", Seen.empty() ? "nothing" : Seen.back(), stop.what()));
    }
    EXPECT_THAT(Faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(Faults, "\n"));
}

// The record the tutorial leaves, written by the game at its end; and one that the campaign player left after level
// 20, with the longest train and every ability.
INSTANTIATE_TEST_SUITE_P(Records, EveryScreen,
                         testing::Combine(testing::Values("after-tutorial.json", "after-campaign.json"),
                                          testing::Bool()));

} // namespace
} // namespace cinderline
