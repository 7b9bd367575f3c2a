#pragma once

#include "data/records/AbilityData.h"
#include "data/records/LevelData.h"

namespace cinderline {

/// An item that the player is handed. No `item` leaves its slot empty.
struct TutorialItemData {
    const ShopData* item = nullptr;
    int level = 0;

    void Describe(Fields& fields);
};

struct TutorialCarriageData : TutorialItemData {
    /// By weapon slot.
    std::vector<TutorialItemData> weapons;

    void Describe(Fields& fields);
};

struct AbilityEquipHelpData {
    const AbilityData* ability = nullptr;
    int minLevel = 0;

    void Describe(Fields& fields);
};

/// The equipment advised before a level.
struct TrainEquipHelpData {
    const LevelData* level = nullptr;
    int minDps = 0;
    int minArmor = 0;
    std::vector<AbilityEquipHelpData> abilities;

    void Describe(Fields& fields);
};

/// The one global record.
struct ConfigData : Record {
    /// Fuel stops regenerating here.
    int maxFuel = 5;
    /// Minutes for one unit of fuel.
    int addFuelMinutes = 30;
    /// Granted on the first visit to the depot.
    int startSoft = 100;
    int startHard = 0;
    /// After the tutorial an item can be upgraded only while its level is below this plus the player's level.
    int overgradeIndex = 0;
    /// The locomotive, then the carriages.
    std::vector<TutorialCarriageData> startTrain;
    /// By ability slot.
    std::vector<TutorialItemData> startAbility;
    const LevelData* startLevel = nullptr;
    const LevelData* tutorial0Level = nullptr;
    const LevelData* tutorial1Level = nullptr;
    TemplateRef depotPrefab;
    StartPointData depotStartPoint;
    const EffectData* targetEffect = nullptr;
    const EffectData* extinguisherEffect = nullptr;
    float touchScrollSpeed = 30;
    float levelScrollSpeed = 20;
    /// What the player rides and wields in the tutorial's first battle.
    std::vector<TutorialCarriageData> tutorialTrain;
    std::vector<TutorialItemData> tutorialAbility;
    /// The name of the intro movie.
    std::string tutorialIntro;
    std::vector<TrainEquipHelpData> trainEquipHelp;
    std::string celvoEndPoint;
    std::string celvoTitleId;
    std::string celvoSecret;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
