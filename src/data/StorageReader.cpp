/*
 * Turns the JSON text of a saved game back into a `Storage`. `ReadStorage` parses the text into a
 * tree, which `StorageReader` walks from the root: `Member` looks up a name and hands its value to
 * the `Read` overload picked by the target's type, and that overload calls `Member` again for
 * nested objects. Failures travel up as exceptions to `ReadStorage`, which drops the half-filled
 * result, so a caller gets a whole `Storage` or nothing. The names and value forms must stay in
 * step with those in `StorageWriter`.
 */
#include "data/StorageText.h"

#include "engine/core/Random.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace cinderline {
namespace {

using Json = nlohmann::ordered_json;

/// A saved game is five levels deep. The limit keeps a hostile text from exhausting the stack.
constexpr int DeepestNesting = 64;

// Signals a text that the checks here refuse, as opposed to one the JSON library refuses. It is no
// `Json::exception`, so `ReadStorage` needs a separate catch for it.
struct Unreadable : std::exception {};

void Require(bool condition) {
    if (!condition)
        throw Unreadable();
}

// The parameters are unsigned because `std::tolower` is undefined for the negative values a plain
// char can hold. Texts of different lengths are unequal.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void ReadKey(const std::string& text, std::string& key) {
    key = text;
}

// The whole text must be the number: "12" gives 12, but "12a" stops at the letter and fails, as do
// an empty text, a leading space and a number too large for int.
void ReadKey(const std::string& text, int& key) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, key);
    Require(result.ec == std::errc{} && result.ptr == end);
}

// Currencies are keyed by name, in upper or lower case alike. An unknown name fails the whole
// load; its entry is not skipped.
void ReadKey(const std::string& text, CurrencyType& key) {
    const auto& names = NamesOf(key).Entries;
    const auto found =
        std::ranges::find_if(names, [&](const auto& name) { return EqualIgnoringCase(name.second, text); });
    Require(found != names.end());
    key = found->first;
}

/// A class only so that its overloads can call each other in any order.
struct StorageReader {
    static void Read(const Json& json, Storage& storage) {
        Member(json, "Player", storage.Player);
        Member(json, "Settings", storage.Settings);
    }

    static void Read(const Json& json, Settings& settings) { Member(json, "Game", settings, &Settings::SetGame); }

    static void Read(const Json& json, Player& player) {
        Member(json, "LastOffers", player.LastOffers);
        Member(json, "LastBonuses", player.LastBonuses);
        Member(json, "LastPurchaseTrUid", player.LastPurchaseTrUid);
        Member(json, "PlayerName", player.PlayerName);
        Member(json, "Level", player, &Player::SetLevel);
        Member(json, "Currencies", player.Currencies);
        Member(json, "FirstLaunch", player.FirstLaunch);
        Member(json, "LaunchNumber", player.LaunchNumber);
        Member(json, "TotalGameTime", player, &Player::SetTotalGameTime);
        Member(json, "TotalBattles", player, &Player::SetTotalBattles);
        Member(json, "BattleAttempts", player.BattleAttempts);
        Member(json, "TotalPurchasesAmount", player.TotalPurchasesAmount);
        Member(json, "LastFuel", player.LastFuel);
        Member(json, "LastBattleSoft", player.LastBattleSoft);
        Member(json, "LastLevel", player.LastLevel);
        Member(json, "LastBattleResult", player.LastBattleResult);
        Member(json, "LastOfferPopup", player.LastOfferPopup);
        Member(json, "LastOfferPopupLevel", player.LastOfferPopupLevel);
        Member(json, "TutorialStep", player, &Player::SetTutorialStep);
        Member(json, "CurrentGameLevel", player, &Player::SetCurrentGameLevel);
        Member(json, "Abilities", player.Abilities);
        Member(json, "Items", player.Items);
        Member(json, "GameLevels", player.GameLevels);
        Member(json, "Train", player.Train);
    }

    static void Read(const Json& json, ItemPtr& item) {
        item = std::make_shared<Item>();
        Member(json, "Id", item->Id);
        Member(json, "Type", item->Type);
        Member(json, "DataId", item->DataId);
        Member(json, "Deleted", item->Deleted);
        Member(json, "Level", item->Level);
        Member(json, "Count", item->Count);
    }

    static void Read(const Json& json, LevelPtr& level) {
        level = std::make_shared<Level>();
        Member(json, "Index", level->Index);
        Member(json, "Enabled", level->Enabled);
        Member(json, "Complited", level->Complited);
        Member(json, "Stars", level->Stars);
    }

    static void Read(const Json& json, TrainPart& part) {
        Member(json, "Id", part.Id);
        Member(json, "Weapons", part.Weapons);
    }

    static void Read(const Json& json, OfferPart& offer) {
        Member(json, "ShowCount", offer.ShowCount);
        Member(json, "Completed", offer.Completed);
        // An offer saved without an id gets a fresh one here, so the default is not kept as it is
        // for other members.
        if (!Member(json, "Uid", offer.Uid))
            offer.Uid = NewGuid();
    }

    static void Read(const Json& json, bool& out) { json.get_to(out); }
    static void Read(const Json& json, std::string& out) { json.get_to(out); }

    // Going through double lets 3.0 pass as 3, while 2.5 and 3000000000 are refused. The range
    // must be checked before the cast, since casting a double that int cannot hold is undefined.
    static void Read(const Json& json, int& out) {
        const auto number = json.get<double>();
        Require(number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max());
        out = static_cast<int>(number);
    }

    static void Read(const Json& json, float& out) {
        const auto number = json.get<double>();
        // A value such as 1e39 fits a double but not a float, and is refused before the cast.
        Require(std::abs(number) <= std::numeric_limits<float>::max());
        out = static_cast<float>(number);
    }

    static void Read(const Json& json, ItemType& out) {
        int number = 0;
        Read(json, number);
        out = static_cast<ItemType>(number);
    }

    // Reads the form that `FormatSavedTime` gives in the writer. A time that cannot be parsed
    // fails the whole load.
    static void Read(const Json& json, DateTime& out) {
        const auto moment = ParseSavedTime(json.get<std::string>());
        Require(moment.has_value());
        out = *moment;
    }

    /// A null entry is dropped, except in the train, where it stays as an empty part so that the others keep their
    /// slots.
    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Require(json.is_array());
        // Entries are added behind those the list already holds. A train of [a, null, b] gives
        // three parts with b at index 2; an item list of the same shape gives two items.
        for (const Json& entry : json) {
            if (!entry.is_null())
                Read(entry, list.emplace_back());
            else if (std::same_as<T, TrainPart>)
                list.emplace_back();
        }
    }

    template <class Key, class T>
    static void Read(const Json& json, InsertionMap<Key, T>& map) {
        // Entries are put into the map as it stands, so defaults that the text does not name
        // survive. The key is checked even when its value is null, but a null value adds no entry.
        Require(json.is_object());
        for (const auto& entry : json.items()) {
            Key key{};
            ReadKey(entry.key(), key);
            if (!entry.value().is_null())
                Read(entry.value(), map[key]);
        }
    }

    /// Whether the object has a value for the member.
    static bool Member(const Json& object, const char* name, auto& out) {
        // Also catches a root that is an array or a plain value, which would otherwise have no
        // members to look up.
        Require(object.is_object());
        const auto found = object.find(name);
        if (found == object.end() || found->is_null())
            return false;
        Read(*found, out);
        return true;
    }

    // For values that the owner lets in only through a setter. The setter is not called when the
    // member is absent or null, so the owner's default stays untouched.
    template <class Owner>
    static void Member(const Json& object, const char* name, Owner& owner, void (Owner::*setter)(int)) {
        if (int value = 0; Member(object, name, value))
            (owner.*setter)(value);
    }
};

} // namespace

std::optional<Storage> ReadStorage(std::string_view text) {
    // Runs during parsing, so a text nested too deeply is given up before its whole tree is built.
    // Returning true keeps the parsed value in the tree.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= DeepestNesting);
        return true;
    };
    try {
        Storage storage;
        StorageReader::Read(Json::parse(text, limitDepth), storage);
        return storage;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

} // namespace cinderline
