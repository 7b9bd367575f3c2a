/*
 * Writes a `Storage` as JSON text, the counterpart of `ReadStorage`. `Text` opens the root object
 * and walks the storage depth first: `Member` puts down a key, then `Write` picks the form by the
 * value's type, calling `Member` again for nested objects. All of them append to the one `_json`,
 * so the order of calls is the order in the text, and each object or array opened must be closed
 * by the same method.
 */
#include "data/StorageText.h"

#include "platform/JsonWriter.h"

namespace cinderline {
namespace {

// Serves for one text only, since `_json` keeps what was written; `WriteStorage` makes a new
// writer for each call.
class StorageWriter {
public:
    std::string Text(const Storage& storage) {
        _json.BeginObject();
        Member("Player", storage.Player);
        _json.Key("Settings").BeginObject().Member("Game", storage.Settings.Game()).EndObject();
        return _json.EndObject().Text();
    }

private:
    // `Uid` and `PlayerCategory` are written from their getters, but `ReadStorage` does not read
    // them back. A new member that must survive a restart needs a line here and one in the reader.
    void Write(const Player& player) {
        _json.BeginObject();
        Member("LastOffers", player.LastOffers);
        Member("LastBonuses", player.LastBonuses);
        Member("LastPurchaseTrUid", player.LastPurchaseTrUid);
        Member("Uid", player.Uid());
        Member("PlayerName", player.PlayerName);
        Member("Level", player.Level());
        Member("Currencies", player.Currencies);
        Member("FirstLaunch", player.FirstLaunch);
        Member("LaunchNumber", player.LaunchNumber);
        Member("TotalGameTime", player.TotalGameTime());
        Member("TotalBattles", player.TotalBattles());
        Member("BattleAttempts", player.BattleAttempts);
        Member("TotalPurchasesAmount", player.TotalPurchasesAmount);
        Member("PlayerCategory", static_cast<int>(player.PlayerCategory()));
        Member("LastFuel", player.LastFuel);
        Member("LastBattleSoft", player.LastBattleSoft);
        Member("LastLevel", player.LastLevel);
        Member("LastBattleResult", player.LastBattleResult);
        Member("LastOfferPopup", player.LastOfferPopup);
        Member("LastOfferPopupLevel", player.LastOfferPopupLevel);
        Member("TutorialStep", player.TutorialStep());
        Member("CurrentGameLevel", player.CurrentGameLevel());
        Member("Abilities", player.Abilities);
        Member("Items", player.Items);
        Member("GameLevels", player.GameLevels);
        Member("Train", player.Train);
        _json.EndObject();
    }

    // The pointer must not be null, as it is followed unchecked. `Type` is stored as its number,
    // so renumbering `ItemType` would change the meaning of existing saves.
    void Write(const ItemPtr& item) {
        _json.BeginObject().Member("Id", item->Id).Member("Type", static_cast<int>(item->Type));
        // An empty id is written as null, which the reader treats like an absent member.
        if (item->DataId.empty())
            Member("DataId", nullptr);
        else
            Member("DataId", item->DataId);
        _json.Member("Deleted", item->Deleted).Member("Level", item->Level).Member("Count", item->Count).EndObject();
    }

    void Write(const LevelPtr& level) {
        _json.BeginObject().Member("Index", level->Index).Member("Enabled", level->Enabled);
        _json.Member("Complited", level->Complited).Member("Stars", level->Stars).EndObject();
    }

    // A part with id 3 and weapon 12 in slot 0 becomes {"Id":3,"Weapons":{"0":12}}. Empty parts
    // are written too, because the position in the array is the train slot.
    void Write(const TrainPart& part) {
        _json.BeginObject().Member("Id", part.Id);
        Member("Weapons", part.Weapons);
        _json.EndObject();
    }

    void Write(const OfferPart& offer) {
        _json.BeginObject().Member("ShowCount", offer.ShowCount).Member("Completed", offer.Completed);
        _json.Member("Uid", offer.Uid).EndObject();
    }

    void Write(DateTime moment) { _json.Write(FormatSavedTime(moment)); }
    // Takes the types that have no closer overload, such as numbers, strings, bools and nullptr. A
    // new struct needs its own `Write`, or it ends up here and goes straight to `_json`.
    void Write(const auto& plain) { _json.Write(plain); }

    template <class T>
    void Write(const std::vector<T>& list) {
        _json.BeginArray();
        for (const T& entry : list)
            Write(entry);
        _json.EndArray();
    }

    template <class Key, class T>
    void Write(const InsertionMap<Key, T>& map) {
        _json.BeginObject();
        for (const auto& [key, value] : map)
            Member(KeyText(key), value);
        _json.EndObject();
    }

    void Member(std::string_view name, const auto& value) {
        _json.Key(name);
        Write(value);
    }

    // JSON keys are text, so each key type of a map needs an overload here and a matching
    // `ReadKey` in the reader.
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(CurrencyType key) { return NameOf(key); }

    JsonWriter _json;
};

} // namespace

std::string WriteStorage(const Storage& storage) {
    return StorageWriter().Text(storage);
}

} // namespace cinderline
