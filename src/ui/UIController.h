#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace cinderline {

class BaseObject;
class ButtonLongPress;
class Carriage;
class FollowCamera;
class Game;
class Train;
class UIAbility;
class UIBonusPopup;
class UIBuyPopup;
class UIDefeatPopup;
class UIDepotScreen;
class UIDialogPopup;
class UIDynamicJoystick;
class UIFade;
class UIOfferPopup;
class UILevelScreen;
class UILoadingScreen;
class UIPopup;
class UIPopupFrame;
class UIRoadmapScreen;
class UIStorePopup;
class UITopPanel;
class UIUpgradePopup;
class UIWinPopup;
class VideoPlayer;
struct BonusData;
struct OfferData;
struct PurchaseRequest;
struct StoreData;

/// The hub of the interface. It switches the screens, runs the popups, turns what the screens report into calls on
/// the game, and hands the game's news to the panels that show it. It owns no game rule.
class UIController final : public Component {
public:
    using Carriages = std::vector<Handle<Carriage>>;

    // Set in the scene.
    Handle<cinderline::Game> Game;
    Handle<cinderline::VideoPlayer> VideoPlayer;
    Handle<ButtonLongPress> SkipVideo;
    /// Its `Busy` holds back the depot's view changes.
    Handle<FollowCamera> NCamera;
    /// What a tap on the world may hit.
    std::vector<PhysicsLayer> TouchColliderLayers{PhysicsLayer::Touch};
    Handle<UIFade> FadeScreen;
    Handle<UITopPanel> TopPanel;
    /// Invisible, over the world: it reads the drags and taps on it.
    Handle<UIDynamicJoystick> DJoystick;
    Handle<UILoadingScreen> LoadingScreen;
    Handle<UIDepotScreen> DepotScreen;
    Handle<UILevelScreen> LevelScreen;
    Handle<UIRoadmapScreen> RoadmapScreen;
    Handle<UIPopup> MessagePopup;
    /// Leave the battle for the depot?
    Handle<UIDialogPopup> ResetPopup;
    Handle<UIDialogPopup> NoFuelPopup;
    Handle<UIWinPopup> WinPopup;
    Handle<UIDefeatPopup> DefeatPopup;

    // Store, offers and the purchase popups (UIControllerStore.cpp).
    Handle<UIBuyPopup> BuyPopup;
    Handle<UIUpgradePopup> UpgradePopup;
    Handle<UIStorePopup> StorePopup;
    Handle<UIOfferPopup> OfferPopup;
    Handle<UIBonusPopup> BonusPopup;
    Handle<UIDialogPopup> NoMoneyPopup;
    /// The sandbox store's own confirmation: what is bought, that nothing is charged, pay or cancel.
    Handle<UIDialogPopup> SandboxPopup;

    /// Camera speeds for swipes and depot looks, and for looks in a level; copied from the configuration.
    float TouchScrollSpeed = 1;
    float LevelScrollSpeed = 1;

    /// The carriage the view is on, 0 for the locomotive.
    int LookIndex() const { return _lookIndex; }
    bool IsInput() const { return _isInput; }
    /// Also enables or disables the top bar's store, fuel and menu controls.
    void SetIsInput(bool value);
    cinderline::GlobalWindowState GlobalWindowState() const { return _globalWindowState; }
    cinderline::DepotState DepotState() const { return _depotState; }
    /// The depot's ability slots.
    const std::vector<Handle<UIAbility>>& Abilities() const;

    // Called by the game.
    void Initialize();
    /// As if a screen had sent it.
    void DoCommand(UICommand command, int param) { OnUICommand(command, param); }
    void ShowLoading();
    void UpdateLoading(int progress);
    Routine FadeIn();
    Routine FadeOut();
    void ShowTimeShift(bool value);
    void UpdateCurrencies();
    void SetCurrency(int value, CurrencyType type);
    void ReInit();

    // Forwarded to the panels that show them.
    /// Battle progress, 0 to 100.
    void SetProgress(int value);
    void SetSavePoints(const std::vector<int>& points);
    void SetCarriages(const Carriages& carriages);
    void SetCarriagesStats(const Train& train);
    void AbilitiesPanelState(bool state);
    void SetAbilities(const std::vector<ItemPtr>& items);
    void ResetAbilitySelection();

    // Popups. The callbacks run when the popup is answered.
    void ShowMessagePopup(const std::string& header, const std::string& description, std::function<void()> func,
                          int order);
    /// `time` is the number of minutes until the next unit of fuel.
    void ShowNoFuelPopup(int time);
    void ShowWinPopup(int stars, int enemiesCount, int enemiesReward, int saveCount, int saveReward, int endReward,
                      int passCount, int passReward, int fuel, std::function<void()> func);
    void ShowDefeatPopup(int enemiesCount, int enemiesReward, int saveCount, int saveReward,
                         std::function<void()> func);
    void ShowResetPopup();

    // Store, offers and the purchase popups (UIControllerStore.cpp).
    /// For a catalogue entry not owned yet (id 0); anything else is ignored.
    void ShowBuyPopup(const ItemPtr& item);
    /// For an owned item; anything else is ignored.
    void ShowUpgradePopup(const ItemPtr& item);
    /// Tab 0 holds what a shortage of money leads to, tab 1 the fuel. `firstOpen` starts the visit's timing.
    void ShowStorePopup(int tab, bool firstOpen);
    void ShowNoMoneyPopup();
    void ShowBonusPopup(const BonusData& bonus);
    /// Called by the banner, which says whether it opened the offer by itself.
    void OnOfferSelected(const OfferData& offer);
    void HideOfferPopup(bool needBanner);

    // The depot's panels (UIControllerDepot.cpp).
    /// The reminder to equip the train before the roadmap.
    Handle<UIPopup> HelpEquipPopup;
    /// Rewrites the stats panel for the view, the looked-at part and the selected item.
    void SetTrainStats(const Train& train);
    /// The action buttons for the item; none for no item.
    void CenterPanelState(const ItemPtr& item);
    /// The side panel for the view and the object selected in the hall.
    void LeftPanelState(BaseObject* bo, bool needConnectors);
    /// Shows the item list; `checkedId` is the id of what is in the selected place, -1 for nothing.
    void SetItems(std::vector<ItemPtr> items, int checkedId);
    /// Fills the overview's quick panel; empty slots come as items with the id -1.
    void SetUserItems(const ItemPtr& carriage, const std::vector<ItemPtr>& wItems, const std::vector<ItemPtr>& aItems);
    void SelectItem(const ItemPtr& item);
    void SelectCheckedItem();
    /// Clears the item list's and the quick panel's selection.
    void ResetItemSelection();
    void SelectFastCarriage();
    void SelectFastWeapon(int index);
    /// Over everything up to `order`; input is off until it is answered.
    void ShowHelpEquipPopup(int order);

    // Touch input, looks and aiming.
    /// Once a frame while input is on: carriage to carriage in the depot (`free` false), a free camera drag in a
    /// level (`free` true).
    void UpdateSwipe(bool free, const Carriages& carriages);
    /// The camera glides to the carriage; `func` runs when it is there. Without a list the last one given is used.
    void LookAt(int index, const Carriages* carriages = nullptr, std::function<void()> func = {});
    /// The camera is on the carriage at once.
    void LookAtFast(int index, const Carriages* carriages = nullptr, std::function<void()> func = {});
    /// An ability applied by a tap on a carriage.
    void ShowAbilityRectCenter(const ItemPtr& item);
    /// An ability aimed at a point dragged over the road, marked with its splash radius.
    void ShowAbilityRectBottom(const ItemPtr& item, int radius);
    void ResetAbilityRects();
    /// Starts the cooldown of every battle slot that holds this item, and ends the aiming.
    void DoCoolDown(const ItemPtr& item);
    /// The intro movie, from black to black. The screen is left black for the caller.
    Routine PlayVideo(std::string fileName);

    void Describe(Fields& fields) override;
    void Create() override;
    void Destroyed() override;

private:
    void OnUICommand(UICommand command, int param);
    void HideAll();
    void ShowDepot();
    void ShowRoadmap();
    void ShowLevel(int level);
    void EnterGlobalState(cinderline::GlobalWindowState state);
    void OnLevelSelected(int index);
    void OnCarriageSelected(int value);
    void OnAbilitySelected(UIAbility& ability);
    void OnPause(bool pause);
    Routine PauseCoroutine();
    void SetPauseControlsInteractable(bool value);
    void OnTimeShift();

    // UIControllerPopups.cpp
    /// A timed popup reports how long it stayed up when it is answered.
    void OpenPopup(bool timed);
    void AnswerPopup(UIPopupFrame& popup, std::optional<WindowType> timedAs = {}, bool playHideSound = true);
    void RunPopupFunc();
    void OnMessagePopupResult(bool result);
    void OnResetPopupResult(bool result);
    void OnNoFuelPopupResult(bool result);
    void OnWinPopupResult(bool result);
    void OnDefeatPopupResult(bool result);
    void DescribePurchasePopups(Fields& fields);
    void CreatePurchasePopups();
    void ReInitPurchasePopups();
    void ShowUpgradePopup(const ItemPtr& item, std::function<void()> func);
    /// Opens the upgrade popup again after an upgrade, for the item at its new level.
    std::function<void()> ReopenUpgrade(ItemPtr item);
    void OnNoMoneyPopupResult(bool result);
    /// Yes on a shortage: the current offer, or else the store on that tab.
    void OpenOfferOrStore(int storeTab);
    void OnBuyPopupResult(bool result);
    void OnUpgradePopupResult(bool result);
    void OnStorePopupResult(const StoreData* data);
    /// The store is closed for good: its visit is reported with the time since it first opened.
    void EndStoreVisit();
    void OnBonusPopupResult(const BonusData& bonus);
    void ShowOfferPopup(const OfferData& offer);
    void OnOfferPopupResult(const OfferData& offer);
    void ShowSandboxSheet(const PurchaseRequest& request, const std::string& notice, std::function<void(bool)> answer);
    void OnSandboxPopupResult(bool result);

    // UIControllerDepot.cpp
    void DescribeDepot(Fields& fields);
    void CreateDepot();
    void OnItemSelected(const ItemPtr& item);
    void OnFastCarriageSelected(bool selected);
    void OnFastWeaponSelected(int index, bool selected);
    void OnFastAbilitySelected(int index, bool selected);
    void OnDepotSlotChanged(SlotType type);
    void OnHelpEquipPopupResult(bool result);
    /// The item list's selected item goes into the selected place, or comes out of it.
    void Equip();
    void Unequip();

    // UIControllerInput.cpp
    void UpdateTouch(Vec2 pos);
    void UpdateLook();
    BaseObject* TryGetBaseObject(Vec2 screenPosition) const;
    void OnRightSwipe();
    void OnLeftSwipe();
    void SwipeTo(int index);
    void TakeCarriages(const Carriages* carriages);
    Routine WaitCamera(std::function<void()> func, bool waitFrame);
    void OnAbilityRectCenter();
    /// What a carriage ability tapped onto `hit` goes to. A slot stands for what carries it: a gun or a fire for its
    /// carriage, a weak spot for its raider, and a raider for the carriage nearest to it.
    BaseObject* AbilityTarget(BaseObject& hit) const;
    /// The carriage itself, unless it is broken.
    static BaseObject* TargetCarriage(BaseObject* object);
    Carriage* NearestCarriage(Vec2 position) const;
    void OnAbilityDraged(Vec2 pos);
    void OnSkipVideo() { _skipVideo = true; }
    void VideoError(const std::string& message);

    int _lookIndex = 0;
    bool _isInput = false;
    cinderline::GlobalWindowState _globalWindowState = cinderline::GlobalWindowState::Loading;
    double _globalStateTime = 0;
    cinderline::DepotState _depotState = cinderline::DepotState::Default;
    Carriages _carriages;
    std::function<void()> _popupFunc;
    double _showWindowTime = 0;
    // Store, offers and the purchase popups.
    /// Opens the store again, on the tab given or on its own when that is below 0; empty outside a store visit.
    std::function<void(int)> _storePopupFunc;
    ItemPtr _popupItem;
    double _showStoreWindowTime = 0;
    bool _isStoreWindowOpened = false;
    /// The sandbox store waits for this answer.
    std::function<void(bool)> _sandboxAnswer;
    RoutineHandle _pauseRoutine;

    bool _dragStarted = false;
    AbilityRect _abilityMode = AbilityRect::None;
    ItemPtr _abilityItem;
    bool _skipVideo = false;
};

} // namespace cinderline
