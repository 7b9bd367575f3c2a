/*
 * Runs the popups for buying, upgrading, the store, offers, gifts and sandbox payments, and hands
 * confirmed choices to Game or the payment service. _popupItem holds the item in question between
 * showing a popup and its answer, while _popupFunc and _storePopupFunc hold the way back to the
 * upgrade popup or the store. A store visit lasts through the purchase popups opened from it and
 * is reported once, by EndStoreVisit. A sandbox request keeps its answer in _sandboxAnswer until
 * the player decides, another request replaces it, or the controller is destroyed.
 */
#include "data/Helper.h"
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "engine/content/Fields.h"
#include "engine/core/Clock.h"
#include "game/Game.h"
#include "platform/PaymentService.h"
#include "services/CelvoManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/popups/UIBonusPopup.h"
#include "ui/popups/UIBuyPopup.h"
#include "ui/popups/UIOfferPopup.h"
#include "ui/popups/UIUpgradePopup.h"
#include "ui/store/UIStorePopup.h"
#include "ui/top/UIOfferPanel.h"
#include "ui/top/UITopPanel.h"
#include "ui/widgets/UIDialogPopup.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

// The result keeps the order of the input and borrows its pointers, which must not be null.
template <typename Pack>
std::vector<const Pack*> EnabledPacks(const std::vector<const Pack*>& packs) {
    std::vector<const Pack*> enabled;
    std::ranges::copy_if(packs, std::back_inserter(enabled), [](const Pack* pack) { return pack->enabled; });
    return enabled;
}

// Taking a pointer to member lets callers name an emitter without fetching the sound manager
// first.
void PlaySound(Handle<SoundEmitter> SoundManager::*emitter) {
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.*emitter);
}

} // namespace

void UIController::DescribePurchasePopups(Fields& fields) {
    fields.Required("BuyPopup", BuyPopup);
    fields.Required("UpgradePopup", UpgradePopup);
    fields.Required("StorePopup", StorePopup);
    fields.Required("OfferPopup", OfferPopup);
    fields.Required("BonusPopup", BonusPopup);
    fields.Required("NoMoneyPopup", NoMoneyPopup);
    fields.Required("SandboxPopup", SandboxPopup);
}

void UIController::CreatePurchasePopups() {
    BuyPopup->OnSelected.Add(this, &UIController::OnBuyPopupResult);
    UpgradePopup->OnSelected.Add(this, &UIController::OnUpgradePopupResult);
    StorePopup->OnSelected.Add(this, &UIController::OnStorePopupResult);
    OfferPopup->OnOfferSelected.Add(this, &UIController::OnOfferPopupResult);
    BonusPopup->OnBonusSelected.Add(this, &UIController::OnBonusPopupResult);
    NoMoneyPopup->OnSelected.Add(this, &UIController::OnNoMoneyPopupResult);
    SandboxPopup->OnSelected.Add(this, &UIController::OnSandboxPopupResult);
    TopPanel->OfferPanel->OnOfferSelected.Add(this, &UIController::OnOfferSelected);
    // The sheet captures this controller, so Destroyed has to take it back before the controller
    // goes away.
    Provided<PaymentService>().SetConfirmationSheet(
        [this](const PurchaseRequest& request, const std::string& notice, PaymentService::Answer answer) {
            ShowSandboxSheet(request, notice, std::move(answer));
        });
}

void UIController::Destroyed() {
    // The sheet is removed first, so nothing set off by the refusal below can come back to this
    // controller. The refusal keeps a pending request from waiting for ever.
    Provided<PaymentService>().SetConfirmationSheet({});
    if (_sandboxAnswer)
        std::exchange(_sandboxAnswer, {})(false);
}

void UIController::ReInitPurchasePopups() {
    BuyPopup->ReInit();
    UpgradePopup->ReInit();
    StorePopup->ReInit();
}

// Buying and upgrading from the depot.

void UIController::ShowBuyPopup(const ItemPtr& item) {
    // An Id equal to NewId marks an item that can be bought; ShowUpgradePopup takes those with a
    // greater Id. Lower ones get neither popup.
    if (!item || item->Id != Item::NewId)
        return;
    // Without this, OnBuyPopupResult would lead from a depot purchase into the store.
    _storePopupFunc = {};
    _popupItem = item;
    OpenPopup(false);
    BuyPopup->Show(StorageManager::Player().Level(), item);
}

void UIController::OnBuyPopupResult(bool result) {
    SetIsInput(true);
    BuyPopup->SetEnabled(false);
    if (result) {
        // The item is moved out before the purchase, so _popupItem is already empty while Game
        // works on it.
        if (ItemPtr item = std::exchange(_popupItem, {}))
            Game->BuyItem(item);
    } else {
        _popupItem = {};
        // When the store is about to reopen, its show sound takes the place of the hide sound.
        if (!_storePopupFunc)
            PlaySound(&SoundManager::PopupHideEmitter);
    }
    // Set when the purchase began in the store: after either answer the player returns to the tab
    // that was selected there.
    if (_storePopupFunc)
        _storePopupFunc(StorePopup->SelectedTab());
}

void UIController::ShowUpgradePopup(const ItemPtr& item) {
    if (!item || item->Id <= Item::NewId)
        return;
    // Played here because the overload below does not go through OpenPopup; a popup reopened after
    // an upgrade therefore comes up without this sound.
    PlaySound(&SoundManager::PopupShowEmitter);
    ShowUpgradePopup(item, ReopenUpgrade(item));
}

// The returned function shows the popup with a fresh copy of itself, so upgrades can follow one
// another until the player declines or one fails. It holds the item by value and keeps it alive.
std::function<void()> UIController::ReopenUpgrade(ItemPtr item) {
    return [this, item] { ShowUpgradePopup(item, ReopenUpgrade(item)); };
}

void UIController::ShowUpgradePopup(const ItemPtr& item, std::function<void()> func) {
    _popupItem = item;
    _popupFunc = std::move(func);
    SetIsInput(false);
    UpgradePopup->Show(StorageManager::Player().Level(), item);
}

void UIController::OnUpgradePopupResult(bool result) {
    SetIsInput(true);
    UpgradePopup->SetEnabled(false);
    if (!result) {
        _popupItem = {};
        _popupFunc = {};
        PlaySound(&SoundManager::PopupHideEmitter);
        return;
    }
    if (!_popupFunc || !_popupItem)
        return;
    // Reopening the popup assigns _popupItem again, so a local copy serves the choice of sound at
    // the end.
    const ItemPtr item = _popupItem;
    // A refused upgrade is treated as a lack of money. Both slots are emptied so that the upgrade
    // popup does not come back afterwards.
    if (!Game->UpgradeItem(item)) {
        SetIsInput(false);
        _popupItem = {};
        _popupFunc = {};
        ShowNoMoneyPopup();
        PlaySound(&SoundManager::BuyErrorEmitter);
        return;
    }
    // Until the tutorial is done the popup stays closed after a successful upgrade.
    if (StorageManager::Player().TutorialStep() >= Player::TutorialDone)
        RunPopupFunc();
    switch (item->Type) {
    case ItemType::Ability:
        PlaySound(&SoundManager::AbilityUpgradeEmitter);
        break;
    case ItemType::Weapon:
        PlaySound(&SoundManager::WeaponUpgradeEmitter);
        break;
    default:
        PlaySound(&SoundManager::UpgradeCompleteEmitter);
        break;
    }
}

// The store.

void UIController::ShowStorePopup(int tab, bool firstOpen) {
    // A negative tab falls back to the one the store was opened with: after opening on 2, -1 gives
    // 2 and 0 gives 0. Passing false marks the reopening as part of the same visit.
    _storePopupFunc = [this, tab](int t) { ShowStorePopup(t < 0 ? tab : t, false); };
    OpenPopup(false);
    // The visit has its own start time, since timed popups overwrite _showWindowTime. It is set
    // once per visit, so trips to the buy popup count towards its length.
    if (firstOpen && !_isStoreWindowOpened) {
        _isStoreWindowOpened = true;
        _showStoreWindowTime = RealTime();
    }
    StorePopup->SetDatas(EnabledPacks(LoadManager::HardPacksData()), EnabledPacks(LoadManager::SoftPacksData()),
                         EnabledPacks(LoadManager::FuelPacksData()));
    StorePopup->SetEnabled(true);
    StorePopup->SetActiveTab(tab);
}

void UIController::OnStorePopupResult(const StoreData* data) {
    SetIsInput(true);
    StorePopup->SetEnabled(false);
    if (data) {
        // The buy popup expects an item, so the store record is wrapped in a new one that points
        // to it. _storePopupFunc stays set, which brings the player back here after the answer.
        _popupItem = std::make_shared<Item>(
            Item{.Id = Item::NewId, .Type = ItemType::Shop, .DataId = data->dataId, .Data = data});
        OpenPopup(false);
        BuyPopup->Show(StorageManager::Player().Level(), _popupItem);
        return;
    }
    PlaySound(&SoundManager::PopupHideEmitter);
    EndStoreVisit();
}

void UIController::EndStoreVisit() {
    _storePopupFunc = {};
    // Resetting the flag as it is read makes the report go out once per visit; with no visit open
    // nothing is sent.
    if (std::exchange(_isStoreWindowOpened, false))
        CelvoManager::Instance().SendWindowClose(WindowType::Store, _showStoreWindowTime);
}

// Shortages and gifts.

void UIController::ShowNoMoneyPopup() {
    OpenPopup(true);
    NoMoneyPopup->Show("", "");
}

void UIController::OnNoMoneyPopupResult(bool result) {
    AnswerPopup(*NoMoneyPopup, WindowType::NoMoney, !result);
    if (result)
        OpenOfferOrStore(UIStorePopup::MoneyTab);
}

// A current offer takes precedence over the store. AutoShow records that the offer came up by
// itself, and OnOfferSelected passes it on to the statistics.
void UIController::OpenOfferOrStore(int storeTab) {
    if (const OfferData* offer = StorageManager::GetCurrentOffer()) {
        offer->AutoShow = true;
        OnOfferSelected(*offer);
    } else {
        ShowStorePopup(storeTab, true);
    }
}

void UIController::ShowBonusPopup(const BonusData& bonus) {
    OpenPopup(true);
    BonusPopup->SetBonus(bonus);
    BonusPopup->SetEnabled(true);
}

void UIController::OnBonusPopupResult(const BonusData& bonus) {
    AnswerPopup(*BonusPopup, WindowType::GiftFuel);
    Game->GetBonus(&bonus);
}

// Offers.

void UIController::OnOfferSelected(const OfferData& offer) {
    offer.TrUid = StorageManager::Player().GetPurchaseTrUid(offer.productId, true);
    FacebookManager::Instance().LogOfferShowEvent(offer.dataId, NameOf(offer.type), offer.AutoShow);
    ShowOfferPopup(offer);
}

void UIController::ShowOfferPopup(const OfferData& offer) {
    OpenPopup(false);
    // Kept in the offer record for OnOfferPopupResult, which sends it with the closing event.
    offer.ShowTime = static_cast<float>(RealTime());
    OfferPopup->SetOffer(offer);
    OfferPopup->SetEnabled(true);
    TopPanel->OfferPanel->SetEnabled(false);
    // An offer shown from a shortage ends the store's visit.
    if (StorePopup->Enabled()) {
        StorePopup->SetEnabled(false);
        EndStoreVisit();
    }
    Player& player = StorageManager::Player();
    // ShowOffer is called after the report, so ShowCount is read as it stood before this showing:
    // 0 sends Initiate, anything else Show.
    const OfferPart& part = player.GetOffer(offer.dataId);
    CelvoManager::Instance().SendOfferState(offer.dataId, part.Uid,
                                            part.ShowCount == 0 ? OfferEventType::Initiate : OfferEventType::Show,
                                            offer.type, -1, offer.AutoShow);
    player.ShowOffer(offer.dataId);
}

void UIController::OnOfferPopupResult(const OfferData& offer) {
    SetIsInput(true);
    PlaySound(&SoundManager::PopupHideEmitter);
    const OfferPart& part = StorageManager::Player().GetOffer(offer.dataId);
    CelvoManager::Instance().SendOfferState(offer.dataId, part.Uid,
                                            offer.Result ? OfferEventType::Accept : OfferEventType::Close, offer.type,
                                            offer.ShowTime, false);
    // On acceptance the popup stays up during the purchase and is taken down by HideOfferPopup. On
    // refusal the banner returns in its place.
    if (offer.Result) {
        Game->BuyOffer(offer);
    } else {
        OfferPopup->SetEnabled(false);
        TopPanel->OfferPanel->SetEnabled(true);
    }
}

void UIController::HideOfferPopup(bool needBanner) {
    OfferPopup->SetEnabled(false);
    TopPanel->OfferPanel->SetEnabled(needBanner);
}

// The sandbox store's confirmation.

void UIController::ShowSandboxSheet(const PurchaseRequest& request, const std::string& notice,
                                    std::function<void(bool)> answer) {
    // There is room for one pending answer, so a new request refuses the earlier one before taking
    // its place.
    if (_sandboxAnswer)
        std::exchange(_sandboxAnswer, {})(false);
    _sandboxAnswer = std::move(answer);
    OpenPopup(false);
    SandboxPopup->Show("", fmt::format("{}\n{} for $ {}. You can still cancel.", notice, request.Title,
                                       Helper::MoneyToString(request.PriceUsd)));
}

void UIController::OnSandboxPopupResult(bool result) {
    AnswerPopup(*SandboxPopup, {}, !result);
    // Emptying the slot before the call means each answer is given once, even if it leads straight
    // to another request.
    if (_sandboxAnswer)
        std::exchange(_sandboxAnswer, {})(result);
}

} // namespace cinderline
