/*
 * Spends, grants and reports the player's currency and items for store purchases, upgrades,
 * bonuses, offers and real-money packs. BuyItem settles purchases in game currency at once, while
 * hard packs and offers go through StartPurchase and finish later in OnPurchaseConsumable or
 * OnPurchaseRefused. Balances change through UpdateCurrency, which writes the player record and
 * then the display, so the reports sent after it read the new balance. _lastOffer links the two
 * halves of an offer purchase: BuyOffer must set it before the offer can be granted.
 */
#include "game/Game.h"

#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/AbilityData.h"
#include "data/records/BonusData.h"
#include "data/records/CarriageData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "data/records/WeaponData.h"
#include "engine/core/Provided.h"
#include "engine/core/Random.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "world/train/Carriage.h"
#include "world/train/Connector.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

namespace cinderline {
namespace {

/// Above the store (100) and the store's confirmation sheet (120): the player must see why nothing was granted, and a
/// restart question that nobody can see would leave the game paused for good.
constexpr int FailPopupOrder = 150;
constexpr const char* FailText = "Something is wrong. Need restart the game";
constexpr const char* RefusedHeader = "Purchase failed";
constexpr const char* RefusedText = "The store could not complete the purchase. Nothing was charged or granted.";

// Drops the fraction, so 4.99 becomes 4 and a price of 0.5 becomes 0, which BuyItem and BuyPack
// both treat as free.
int Whole(float value) {
    return static_cast<int>(value);
}

// Fuel fails this test, so a record priced in it can be neither bought nor upgraded.
bool IsSpendable(CurrencyType type) {
    return type == CurrencyType::Soft || type == CurrencyType::Hard;
}

// Reads the balance at the moment of the call, so it has to come after UpdateCurrency. The amount
// is positive for spending too; the transaction type gives the direction.
void ReportCurrency(const std::string& uid, TransactionType type, TransactionReason reason, CurrencyType currency,
                    int amount) {
    CelvoManager::Instance().SendItemTransaction(uid, type, reason, ItemType::Currency, NameOf(currency), amount,
                                                 StorageManager::Player().GetCurrency(currency));
}

// The count is read from the player record here, so the item must be saved before it is reported.
void ReportItem(const std::string& uid, TransactionReason reason, const Item& item) {
    CelvoManager::Instance().SendItemTransaction(uid, TransactionType::Get, reason, item.Type, item.DataId, 1,
                                                 StorageManager::Player().GetItemsCount(item.DataId));
}

/// The item type that a reward record makes: a locomotive is a train, not a carriage.
ItemType RewardType(const ShopData& record) {
    if (dynamic_cast<const WeaponData*>(&record))
        return ItemType::Weapon;
    // Tested before CarriageData, so that a record which passes both casts counts as a train.
    if (dynamic_cast<const TrainData*>(&record))
        return ItemType::Train;
    if (dynamic_cast<const CarriageData*>(&record))
        return ItemType::Carriage;
    if (dynamic_cast<const AbilityData*>(&record))
        return ItemType::Ability;
    return ItemType::Empty;
}

// Gives null for an unknown product id, which callers use to tell a pack from an offer. With
// duplicate ids the first record wins.
const HardPackData* HardPackOf(const std::string& productId) {
    const auto& packs = LoadManager::HardPacksData();
    const auto found = std::ranges::find(packs, productId, &HardPackData::productId);
    return found == packs.end() ? nullptr : *found;
}

// Both purchase callbacks ask this only after HardPackOf has found nothing, so an id present in
// both tables would count as a pack.
const OfferData* OfferOf(const std::string& productId) {
    const auto& offers = LoadManager::OffersData();
    const auto found = std::ranges::find(offers, productId, &OfferData::productId);
    return found == offers.end() ? nullptr : *found;
}

/// The first mounted weapon of that item, over the parts in order, and its slot.
std::pair<Weapon*, WeaponSlot*> MountedWeapon(const Train& train, int itemId) {
    for (const auto& part : train.Carriages())
        for (const auto& slot : part->WeaponSlots)
            if (Weapon* weapon = slot->GetWeapon(); weapon && weapon->GetItem()->Id == itemId)
                return {weapon, slot.Get()};
    // Two nulls mean that no slot of this train holds the item; UpgradeItem then leaves the train
    // as it is.
    return {nullptr, nullptr};
}

/// What the store's sheet calls the pack: its title names the amount.
std::string PackTitle(const HardPackData& pack) {
    // The title is data and known only at run time, hence fmt::runtime. A title of "{} coins" with
    // an amount of 500 gives "500 coins"; a malformed pattern throws when it is formatted.
    return fmt::format(fmt::runtime(pack.title), pack.amount);
}

/// A store pack bought with hard currency: soft currency or fuel.
template <class Pack>
BuyResult BuyPack(const Pack& pack, CurrencyType gained, int amount, Game& game) {
    // One uid joins the spend report and the get report into a single transaction.
    const std::string uid = NewGuid();
    const int price = Whole(pack.price.value);
    // A free pack skips the charge and its report, and goes straight to the grant.
    if (price > 0) {
        if (pack.price.currency != CurrencyType::Hard)
            return BuyResult::Fail;
        // A balance equal to the price is enough: 50 against a price of 50 passes and leaves 0.
        if (StorageManager::Player().GetCurrency(CurrencyType::Hard) < price)
            return BuyResult::NoMoney;
        game.UpdateCurrency(-price, CurrencyType::Hard);
        ReportCurrency(uid, TransactionType::Spend, TransactionReason::BuyCurrency, CurrencyType::Hard, price);
    }
    // Both refusals return above this point, so a result other than Success means that no balance
    // has changed.
    game.UpdateCurrency(amount, gained);
    ReportCurrency(uid, TransactionType::Get, TransactionReason::BuyCurrency, gained, amount);
    return BuyResult::Success;
}

} // namespace

// Chooses a path by the type of the item's record. Catalogue items, soft packs and fuel packs are
// settled before the method returns; a hard pack only starts a payment, and its result arrives
// through the callbacks. A null item, or one without a record, is ignored without a sound or a
// popup.
void Game::BuyItem(const ItemPtr& item) {
    if (!item || !item->Data)
        return;
    // Only an item that has not been stored yet can be bought; UpgradeItem takes the opposite
    // case, an Id above NewId.
    if (item->Id != Item::NewId)
        return BuyItemResult(BuyResult::Fail);
    Player& player = StorageManager::Player();

    if (const auto* entry = item->DataAs<ShopData>()) {
        // Index 0 is the purchase price and the later entries are upgrade prices. An empty list
        // makes at() throw.
        const CurrencyData& first = entry->prices.at(0);
        const int price = Whole(first.value);
        // A free item counts as Soft whatever currency its record names, so the checks and reports
        // below work with a spendable currency.
        const CurrencyType currency = price >= 1 ? first.currency : CurrencyType::Soft;
        if (price >= 1 && !IsSpendable(currency))
            return BuyItemResult(BuyResult::Fail);
        if (player.GetCurrency(currency) < price)
            return BuyItemResult(BuyResult::NoMoney);
        // Stored first, so that an item the record refuses costs nothing.
        if (!StorageManager::SaveItem(item)) {
            // Puts the id back to its unstored value, since the check at the top would refuse a
            // second try with any other id.
            item->Id = Item::NewId;
            return BuyItemResult(BuyResult::Fail);
        }
        if (price >= 1)
            UpdateCurrency(-price, currency);

        // With false, an open showcase lists the items for the connector if there is one, and
        // otherwise for the part being looked at.
        RefreshCatalogue(false);
        Controller->SelectItem(item);
        EquipItem(item);
        BuyItemResult(BuyResult::Success);
        // Purchases made during the tutorial are not reported. The reports follow UpdateCurrency
        // and SaveItem, so they carry the balance and the item count after the purchase.
        if (IsTutorialDone()) {
            FacebookManager::Instance().LogIngameItemPurchaseEvent(item->DataId, NameOf(item->Type), NameOf(currency),
                                                                   static_cast<float>(price),
                                                                   _train ? _train->GetItem()->DataId : "");
            const std::string uid = NewGuid();
            ReportCurrency(uid, TransactionType::Spend, TransactionReason::BuyItem, currency, price);
            ReportItem(uid, TransactionReason::BuyItem, *item);
        }
    } else if (const auto* soft = item->DataAs<SoftPackData>()) {
        // The size of a soft pack depends on the player's level at the moment of purchase, while a
        // fuel pack has a fixed amount.
        BuyItemResult(BuyPack(*soft, CurrencyType::Soft, soft->amount.At(player.Level()), *this));
    } else if (const auto* fuel = item->DataAs<FuelPackData>()) {
        BuyItemResult(BuyPack(*fuel, CurrencyType::Fuel, fuel->amount, *this));
    } else if (const auto* hard = item->DataAs<HardPackData>()) {
        // The same uid goes into the Start report and the payment, and comes back with the
        // callbacks, so the steps of one purchase can be matched.
        const std::string uid = player.GetPurchaseTrUid(hard->productId, true);
        // The store transaction id, currency code and local price are not known before payment, so
        // empty strings and -1 take their places. The Success report fills them from the product.
        CelvoManager::Instance().SendItemBoughtForMoney(hard->productId, uid, "", "", -1,
                                                        PurchaseCategoryType::CurrencyPack, hard->dataId,
                                                        PurchaseStepType::Start, hard->price.value);
        StartPurchase(hard->productId, uid, hard->price.value, PackTitle(*hard));
    }
}

// Gives the player the sound and popup for an outcome; the currency and items have been dealt with
// by then. Canceled is silent, because the player made that choice.
void Game::BuyItemResult(BuyResult value) {
    SoundManager& sound = SoundManager::Instance();
    switch (value) {
    case BuyResult::Success:
        sound.Play(sound.BuyCompleteEmitter);
        break;
    case BuyResult::NoMoney:
        sound.Play(sound.BuyErrorEmitter);
        Controller->ShowNoMoneyPopup();
        break;
    case BuyResult::Canceled:
        break;
    case BuyResult::Fail:
        sound.Play(sound.BuyErrorEmitter);
        // Fail is the one outcome that halts the game: time and sound stop, and the popup's action
        // is ResetGame. NoMoney leaves the game running.
        GetScene().SetTimeScale(0);
        sound.SetPauseSound(true);
        Controller->ShowMessagePopup(
            "Error", FailText, [this] { ResetGame(); }, FailPopupOrder);
        DebugManager::LogMessage(Log::Game, fmt::format("BuyItemResult Fail: {}", FailText));
        break;
    }
}

// Raises an owned item by one level. A false result means that a check failed before anything was
// charged or changed, and no sound or popup is shown for it.
bool Game::UpgradeItem(const ItemPtr& item) {
    if (!item || item->Id <= Item::NewId)
        return false;
    const auto* record = item->DataAs<ShopData>();
    // With four prices the levels run from 0 to 3: level 2 may still buy prices[3], and level 3 is
    // refused. The size must be signed, because an empty list then gives -1 and refuses level 0
    // instead of wrapping round.
    if (!record || item->Level >= std::ssize(record->prices) - 1)
        return false;
    const CurrencyData& next = record->prices[item->Level + 1];
    const int price = Whole(next.value);
    // A next price of zero or less refuses the upgrade, whereas BuyItem treats such a price as
    // free.
    if (next.value <= 0 || !IsSpendable(next.currency) || StorageManager::Player().GetCurrency(next.currency) < price)
        return false;

    UpdateCurrency(-price, next.currency);
    // The level rises before the item is saved and before ReInit below, so both see the new level.
    ++item->Level;
    StorageManager::SaveItem(item);
    if (IsTutorialDone()) {
        const std::string uid = NewGuid();
        ReportCurrency(uid, TransactionType::Spend, TransactionReason::UpgradeItem, next.currency, price);
        ReportItem(uid, TransactionReason::UpgradeItem, *item);
    }
    // True keeps an open showcase on the part being looked at, even when there is a connector.
    RefreshCatalogue(true);

    if (_train && (item->Type == ItemType::Carriage || item->Type == ItemType::Train)) {
        const auto& parts = _train->Carriages();
        // Matched by Id, because an owned item need not be part of the current train. If it is
        // not, only the stored item changes.
        if (const auto part = std::ranges::find(parts, item->Id, [](const auto& p) { return p->GetItem()->Id; });
            part != parts.end()) {
            (*part)->ReInit(item, _train.Get());
            _train->HideAllArmorBars();
        }
    } else if (_train && item->Type == ItemType::Weapon) {
        if (const auto [weapon, slot] = MountedWeapon(*_train, item->Id); weapon)
            weapon->ReInit(item, slot);
    }

    Controller->SelectItem(item);
    if (IsTutorialDone())
        FacebookManager::Instance().LogIngameItemUpgradeEvent(item->DataId, NameOf(item->Type), NameOf(next.currency),
                                                              static_cast<float>(price), item->Level);
    return true;
}

// Pays out a bonus of type OutOfFuel and ignores the rest. Its rewards share one uid, and the
// bonus is marked complete only after they have been added.
void Game::GetBonus(const BonusData* bonus) {
    if (!bonus || bonus->type != BonusType::OutOfFuel)
        return;
    const std::string uid = NewGuid();
    for (const CurrencyData& reward : bonus->currencyRewards) {
        UpdateCurrency(Whole(reward.value), reward.currency);
        ReportCurrency(uid, TransactionType::Get, TransactionReason::GetBonus, reward.currency, Whole(reward.value));
    }
    StorageManager::Player().CompleteBonus(bonus->dataId);
}

void Game::BuyOffer(const OfferData& offer) {
    // Keeps a pointer, not a copy, so the offer record must outlive the payment.
    // OnPurchaseConsumable compares its product id with the product that was paid for.
    _lastOffer = &offer;
    Controller->HideOfferPopup(true);
    CelvoManager::Instance().SendItemBoughtForMoney(offer.productId, offer.TrUid, "", "", -1,
                                                    PurchaseCategoryType::Offer, offer.dataId, PurchaseStepType::Start,
                                                    offer.price.value);
    StartPurchase(offer.productId, offer.TrUid, offer.price.value, offer.title);
}

// Common start for hard packs and offers. Nothing is granted here: the payment service answers
// later through one of the two callbacks.
void Game::StartPurchase(const std::string& productId, const std::string& trUid, float price,
                         const std::string& title) {
    // The callbacks hold a handle instead of a bare this and test it first, because the answer may
    // come after the game object is gone.
    const Handle<Game> self = this;
    Provided<PaymentService>().Purchase(
        {.ProductId = productId, .TransactionUid = trUid, .Title = title, .PriceUsd = price},
        [self](const PurchasedProduct& product, const std::string& uid) {
            if (self)
                self->OnPurchaseConsumable(product, uid);
        },
        [self](const PurchaseRequest& request, PurchaseRefusal refusal) {
            if (self)
                self->OnPurchaseRefused(request, refusal);
        });
}

// Grants what has been paid for. The product id is looked up among the hard packs first and then
// among the offers; an id found in neither ends in Fail.
void Game::OnPurchaseConsumable(const PurchasedProduct& product, const std::string& trUid) {
    Player& player = StorageManager::Player();
    FacebookManager& analytics = FacebookManager::Instance();
    CelvoManager& backend = CelvoManager::Instance();
    if (const HardPackData* pack = HardPackOf(product.ProductId)) {
        player.TotalPurchasesAmount += pack->price.value;
        UpdateCurrency(pack->amount, CurrencyType::Hard);
        ReportCurrency(trUid, TransactionType::Get, TransactionReason::BuyCurrency, CurrencyType::Hard, pack->amount);
        backend.SendItemBoughtForMoney(pack->productId, trUid, product.StoreTransactionId, product.CurrencyCode,
                                       product.LocalPrice, PurchaseCategoryType::CurrencyPack, pack->dataId,
                                       PurchaseStepType::Success, pack->price.value);
        analytics.LogPurchasedEvent(pack->productId, NameOf(PurchaseCategoryType::CurrencyPack), pack->amount,
                                    product.CurrencyCode, product.LocalPrice);
    } else if (const OfferData* offer = OfferOf(product.ProductId)) {
        if (!_lastOffer || _lastOffer->productId != offer->productId)
            return BuyItemResult(BuyResult::Fail);
        analytics.LogOfferPurchaseEvent(offer->dataId, NameOf(offer->type), offer->AutoShow);
        backend.SendItemBoughtForMoney(offer->productId, trUid, product.StoreTransactionId, product.CurrencyCode,
                                       product.LocalPrice, PurchaseCategoryType::Offer, offer->dataId,
                                       PurchaseStepType::Success, offer->price.value);
        analytics.LogPurchasedEvent(offer->productId, NameOf(PurchaseCategoryType::Offer), 1, product.CurrencyCode,
                                    product.LocalPrice);
        player.TotalPurchasesAmount += offer->price.value;
        // The rewards are stored before the screen command below, so the roadmap or depot opens
        // with them already in the player record.
        ApplyOffer(*offer, trUid);
        Controller->HideOfferPopup(false);
        // Returns the player to the roadmap if it was open, and to the depot from any other state.
        Controller->DoCommand(
            Controller->DepotState() == DepotState::Roadmap ? UICommand::ShowRoadmap : UICommand::ShowDepot, 0);
    } else {
        return BuyItemResult(BuyResult::Fail);
    }
    // Paid for with real money: it must not wait for the next save.
    StorageManager::SaveStorage();
    BuyItemResult(BuyResult::Success);
}

// Reports a payment that did not go through. There is nothing to take back, since currency and
// items are granted only in OnPurchaseConsumable.
void Game::OnPurchaseRefused(const PurchaseRequest& request, PurchaseRefusal refusal) {
    const bool canceled = refusal == PurchaseRefusal::Canceled;
    const HardPackData* pack = HardPackOf(request.ProductId);
    // For an id in neither table both pointers are null, and the report goes out under the
    // CurrencyPack category.
    const OfferData* offer = pack ? nullptr : OfferOf(request.ProductId);
    CelvoManager::Instance().SendItemBoughtForMoney(
        request.ProductId, request.TransactionUid, "", "", -1,
        offer ? PurchaseCategoryType::Offer : PurchaseCategoryType::CurrencyPack,
        offer ? offer->dataId : DataIdOf(pack), canceled ? PurchaseStepType::UserCanceled : PurchaseStepType::Failed,
        request.PriceUsd);
    if (offer)
        CelvoManager::Instance().SendOfferState(offer->dataId, StorageManager::Player().GetOffer(offer->dataId).Uid,
                                                OfferEventType::PurchaseFail, offer->type, -1, false);
    // A cancelled payment has been reported by now but shows no message.
    if (canceled)
        return BuyItemResult(BuyResult::Canceled);
    SoundManager::Instance().Play(SoundManager::Instance().BuyErrorEmitter);
    // The empty callback means that closing this popup does nothing more; unlike Fail, a refusal
    // neither stops time nor restarts the game.
    Controller->ShowMessagePopup(RefusedHeader, RefusedText, {}, FailPopupOrder);
}

// Adds the currency rewards first and then the items, all reported under the uid of the payment.
void Game::ApplyOffer(const OfferData& offer, const std::string& trUid) {
    for (const CurrencyData& reward : offer.currencyRewards) {
        UpdateCurrency(Whole(reward.value), reward.currency);
        ReportCurrency(trUid, TransactionType::Get, TransactionReason::BuyOffer, reward.currency, Whole(reward.value));
    }
    for (const ShopData* record : offer.itemRewards) {
        const ItemPtr item = MakeItem(RewardType(*record), *record);
        // Saved before it is reported, so that the reported count includes this item.
        StorageManager::SaveItem(item);
        ReportItem(trUid, TransactionReason::BuyOffer, *item);
    }
    Player& player = StorageManager::Player();
    // The Uid is read and the state sent before CompleteOffer changes the offer's state in the
    // player record.
    CelvoManager::Instance().SendOfferState(offer.dataId, player.GetOffer(offer.dataId).Uid, OfferEventType::Completed,
                                            offer.type, -1, false);
    player.CompleteOffer(offer.dataId);
}

// Rebuilds the item list that fits the open depot screen. It returns at once outside the depot or
// without a train, so callers need not check where the player is.
void Game::RefreshCatalogue(bool lookedAtPartInShowcase) {
    if (_levelIndex != DepotLoaded || !_train)
        return;
    switch (Controller->DepotState()) {
    case DepotState::Showcase:
        if (_connector && !lookedAtPartInShowcase)
            SetCarriageItems(_connector.Get());
        else
            SetCarriageItems(&LookedAtPart());
        break;
    case DepotState::Abilities:
        SetAbilityItems(_ability.Get());
        break;
    case DepotState::Weapons:
        SetWeaponItems(_slot.Get());
        break;
    default:
        break;
    }
}

// A negative count spends. The balance is not checked here, so callers that charge must compare it
// with the price first.
void Game::UpdateCurrency(int count, CurrencyType type) {
    StorageManager::Player().AddCurrency(count, type);
    UpdateCurrency(type);
}

void Game::UpdateCurrency(CurrencyType type) {
    // Shows the stored balance instead of adding up the change, so the display follows whatever
    // AddCurrency has kept.
    Controller->SetCurrency(StorageManager::Player().GetCurrency(type), type);
}

} // namespace cinderline
