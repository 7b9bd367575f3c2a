#pragma once

#include "engine/core/EnumNames.h"

// The enumerations that the game's layers share. Their numbers and names reach saved games and telemetry.

namespace cinderline {

/// The kind of a world object.
enum class ObjectType {
    Unknown = 0,
    Train = 10,
    Carriage = 20,
    Weapon = 30,
    Enemy = 40,
    SlotWeapon = 50,
    Connector = 60,
    Ability = 80,
    Bolt = 90,
    SlotDamage = 100,
    Effect = 200
};
CINDERLINE_ENUM_NAMES(ObjectType, Unknown, Train, Carriage, Weapon, Enemy, SlotWeapon, Connector, Ability, Bolt,
                      SlotDamage, Effect)

/// The kind of an item. For the four kinds a player can own, the value is also the first id of the kind's range.
enum class ItemType {
    Empty = -1,
    Shop = 0,
    Currency = 1,
    Train = 1000,
    Carriage = 2000,
    Weapon = 3000,
    Ability = 4000,
    Enemy = 5000,
    Other = 6000
};
CINDERLINE_ENUM_NAMES(ItemType, Empty, Shop, Currency, Train, Carriage, Weapon, Ability, Enemy, Other)

enum class CurrencyType { Soft, Hard, Fuel, Real };
CINDERLINE_ENUM_NAMES(CurrencyType, Soft, Hard, Fuel, Real)

enum class WeaponType {
    None = 0,
    PhotonCannon = 1,
    HeavyGun = 2,
    RocketLauncher = 3,
    ElectroGun = 4,
    HeavyGunSinister = 5,
    MachineGun = 6,
    Window = 100
};
CINDERLINE_ENUM_NAMES(WeaponType, None, PhotonCannon, HeavyGun, RocketLauncher, ElectroGun, HeavyGunSinister,
                      MachineGun, Window)

enum class DamageType { Base, Fire, Ice, Light };
CINDERLINE_ENUM_NAMES(DamageType, Base, Fire, Ice, Light)

enum class EnemyType { Vehicle = 0, Block = 10, Fly = 20, Boss = 30 };
CINDERLINE_ENUM_NAMES(EnemyType, Vehicle, Block, Fly, Boss)

enum class AbilityType { Fireball, Lightning, Iceball, Repair, Shield };
CINDERLINE_ENUM_NAMES(AbilityType, Fireball, Lightning, Iceball, Repair, Shield)

/// The class of a weapon slot and of the weapons that fit it.
enum class SlotType { A, B, C };
CINDERLINE_ENUM_NAMES(SlotType, A, B, C)

enum class CheckPointType { Start = 0, Save = 10, Spawn = 20, BumpStop = 30, End = 50 };
CINDERLINE_ENUM_NAMES(CheckPointType, Start, Save, Spawn, BumpStop, End)

/// The look of a weapon slot during selection.
enum class WeaponSlotState { Empty, Broken, HalfSelected, Selected };
CINDERLINE_ENUM_NAMES(WeaponSlotState, Empty, Broken, HalfSelected, Selected)

enum class AnimatorTriggerParam { Idle, Move, Broken, Damage };
CINDERLINE_ENUM_NAMES(AnimatorTriggerParam, Idle, Move, Broken, Damage)

enum class AnimatorBoolParam { Idle, Move, Broken, Shooting, Holographic, Freeze, Damage };
CINDERLINE_ENUM_NAMES(AnimatorBoolParam, Idle, Move, Broken, Shooting, Holographic, Freeze, Damage)

enum class AnimatorFloatParam { Rotation };
CINDERLINE_ENUM_NAMES(AnimatorFloatParam, Rotation)

enum class AnimatorIntParam { Map };
CINDERLINE_ENUM_NAMES(AnimatorIntParam, Map)

enum class OfferType { Starter };
CINDERLINE_ENUM_NAMES(OfferType, Starter)

/// The situation in which a bonus is given.
enum class BonusType { OutOfFuel };
CINDERLINE_ENUM_NAMES(BonusType, OutOfFuel)

enum class BuyResult { Success, Canceled, NoMoney, Fail };
CINDERLINE_ENUM_NAMES(BuyResult, Success, Canceled, NoMoney, Fail)

/// The player's spending class.
enum class PlayerCategoryType { Minnow, Dolphin, Whale };
CINDERLINE_ENUM_NAMES(PlayerCategoryType, Minnow, Dolphin, Whale)

enum class UICommand {
    HideAll = 0,
    ResetGame = 1,
    ShowDepot = 3,
    ShowRoadmap = 4,
    ShowLevel = 5,
    StartLevel = 6,
    Upgrade = 7,
    Equip = 8,
    Buy = 9,
    Back = 10,
    ShowDepotCarriages = 11,
    ShowDepotWeapons = 12,
    ShowDepotAbilities = 13,
    Unequip = 14,
    UpdateSoft = 15,
    UpdateHard = 16,
    UpdateFuel = 17,
    ShowStore = 18
};
CINDERLINE_ENUM_NAMES(UICommand, HideAll, ResetGame, ShowDepot, ShowRoadmap, ShowLevel, StartLevel, Upgrade, Equip, Buy,
                      Back, ShowDepotCarriages, ShowDepotWeapons, ShowDepotAbilities, Unequip, UpdateSoft, UpdateHard,
                      UpdateFuel, ShowStore)

enum class DepotState { Default, Showcase, Weapons, Abilities, Roadmap, Level };
CINDERLINE_ENUM_NAMES(DepotState, Default, Showcase, Weapons, Abilities, Roadmap, Level)

/// The top-level screen.
enum class GlobalWindowState { Loading, Depot, Battle };
CINDERLINE_ENUM_NAMES(GlobalWindowState, Loading, Depot, Battle)

/// The kind of a popup, as reported when it closes.
enum class WindowType { ResultScreen, Store, NoFuel, NoMoney, SkipTutorial, GoToDepot, GiftFuel };
CINDERLINE_ENUM_NAMES(WindowType, ResultScreen, Store, NoFuel, NoMoney, SkipTutorial, GoToDepot, GiftFuel)

/// The target area shown while an ability is aimed.
enum class AbilityRect { None, Top, Center, Bottom };
CINDERLINE_ENUM_NAMES(AbilityRect, None, Top, Center, Bottom)

/// A log category.
enum class Log { Game = 0, Celvo = 1, FB = 2, FCM = 3, FMOD = 4, Storage = 5, GEO = 7, Notify = 8 };
CINDERLINE_ENUM_NAMES(Log, Game, Celvo, FB, FCM, FMOD, Storage, GEO, Notify)

/// A start-up step reported to telemetry.
enum class LoadingStep {
    TotalLoadingTime = 0,
    PlayerStorage = 1,
    SoundBanks = 2,
    CelvoConnect = 3,
    Firebase = 5,
    Facebook = 6
};
CINDERLINE_ENUM_NAMES(LoadingStep, TotalLoadingTime, PlayerStorage, SoundBanks, CelvoConnect, Firebase, Facebook)

enum class TransactionType { Get, Spend };
CINDERLINE_ENUM_NAMES(TransactionType, Get, Spend)

enum class TransactionReason { BuyItem, UpgradeItem, BuyCurrency, BuyOffer, Battle, TimerFuel, GetBonus };
CINDERLINE_ENUM_NAMES(TransactionReason, BuyItem, UpgradeItem, BuyCurrency, BuyOffer, Battle, TimerFuel, GetBonus)

/// The kind of a local notification; its name is the notification's intent data.
enum class PushType { None, LastLogin, OneFuelRecovered, AllFuelRecovered };
CINDERLINE_ENUM_NAMES(PushType, None, LastLogin, OneFuelRecovered, AllFuelRecovered)

enum class OfferEventType { Initiate, Show, Accept, Completed, PurchaseFail, Close };
CINDERLINE_ENUM_NAMES(OfferEventType, Initiate, Show, Accept, Completed, PurchaseFail, Close)

enum class PurchaseCategoryType { CurrencyPack = 0, Offer = 1, Unknown = 10 };
CINDERLINE_ENUM_NAMES(PurchaseCategoryType, CurrencyPack, Offer, Unknown)

enum class PurchaseStepType { Start = 1, Initiated = 2, UserCanceled = 4, Failed = 5, Success = 10 };
CINDERLINE_ENUM_NAMES(PurchaseStepType, Start, Initiated, UserCanceled, Failed, Success)

} // namespace cinderline
