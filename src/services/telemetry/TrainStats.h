#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cinderline {

class JsonWriter;
class Player;
struct TrainPart;
struct WeaponData;

/// The player's saved train, as telemetry reports it. Its levels count from 1.
/// A slot whose item or record is gone, or of another kind, counts as empty.
class TrainStats {
public:
    /// A weapon or an ability.
    struct Slot {
        std::string slotName = "empty";
        int slotLevel = 0;
    };

    /// The locomotive or a carriage.
    struct TrainSlot {
        int carLevel = 0;
        std::string carName;
        int slotCount = 0;
        /// Leaves out the kinds of weapon that have no total below.
        std::vector<Slot> slots;
    };

    explicit TrainStats(Player& player);

    int totalAttack = 0;
    int totalArmor = 0;
    int totalPassengers = 0;
    int carsCount = 0;
    int abilityCount = 0;
    int rocketLaunchers = 0;
    int heavyGuns = 0;
    int heavyGunSinisters = 0;
    int electroGuns = 0;
    int windows = 0;
    std::optional<TrainSlot> train;
    std::vector<TrainSlot> cars;
    std::vector<Slot> abilities;

    void Write(JsonWriter& json) const;

private:
    std::optional<TrainSlot> CountPart(const Player& player, TrainPart& part);
    /// False for a kind that is not reported.
    bool CountWeapon(const WeaponData& weapon, int level);
    void CountAbilities(Player& player);
};

} // namespace cinderline
