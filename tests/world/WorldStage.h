#pragma once

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/EnemyData.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/CanvasSystem.h"
#include "support/GameData.h"
#include "support/SilentAudio.h"
#include "support/UiStage.h"
#include "world/enemies/Enemy.h"
#include "world/train/Carriage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace cinderline {

/// The game's own records and templates, loaded into their pools, with sound and art, but without the game's
/// controller: a test places the world objects itself.
struct WorldStage : testing::Test, StageWith<UiArt, GameData, SilentAudio> {
    using StageWith::Run;
    /// Past the tutorial: fires break out, weak spots show and the train can be lost.
    static constexpr int PlayingStep = 1000;

    WorldStage() {
        Load(R"({"include": "Sound"})");
        LoadRecords(*this);
        StorageManager::Player().SetTutorialStep(PlayingStep);
        Field = &Root().AddChild("Field");
    }

    static ItemPtr ItemOf(ItemType type, const std::string& dataId, int level = 0) {
        return MakeItem(type, *LoadManager::GetItemData(dataId), level);
    }

    /// A locomotive on the field, with carriages behind it and the weapons given for each part in turn.
    Train& TakeTrain(const std::string& locomotive, const std::vector<std::string>& carriages = {},
                     const std::vector<std::vector<std::string>>& weapons = {}, int weaponLevel = 0) {
        Train& train = *LoadManager::GetTrain(locomotive);
        LoadManager::Get(train, ItemOf(ItemType::Train, locomotive), nullptr, *Field);
        std::vector<ItemPtr> items;
        for (const std::string& carriage : carriages)
            items.push_back(ItemOf(ItemType::Carriage, carriage));
        train.AddCarriages(items, /*addWeapons=*/false);
        for (std::size_t part = 0; part < weapons.size(); ++part) {
            std::vector<ItemPtr> mounted;
            for (const std::string& weapon : weapons[part])
                mounted.push_back(ItemOf(ItemType::Weapon, weapon, weaponLevel));
            train.Carriages().at(part)->AddWeapons(mounted);
        }
        return train;
    }

    /// An enemy standing at `at`, with no target yet.
    Enemy& Spawn(const std::string& dataId, Vec2 at, int level = 0) {
        Enemy& enemy = *LoadManager::GetEnemy(dataId);
        LoadManager::Get(enemy, ItemOf(ItemType::Enemy, dataId, level), nullptr, *Field);
        enemy.GetNode().SetPosition(at);
        return enemy;
    }

    /// Sets the enemy on the train the way a wave does.
    static void Unleash(Enemy& enemy, Train& train) {
        Carriage& target = enemy.FindTarget(train);
        enemy.SetTarget(&train, &target);
        train.AddTarget(enemy);
    }

    /// A weapon on its own, at `at`.
    Weapon& Arm(const std::string& dataId, Vec2 at, int level = 0) {
        Weapon& weapon = *LoadManager::GetWeapon(dataId);
        LoadManager::Get(weapon, ItemOf(ItemType::Weapon, dataId, level), nullptr, *Field);
        weapon.GetNode().SetPosition(at);
        return weapon;
    }

    /// The names of the pooled copies that are not back in their pool, at rest.
    std::vector<std::string> OutOfPools() const {
        std::vector<std::string> out;
        for (const auto& copy : LoadManager::Parent()->Children())
            if (copy->IsActive())
                out.push_back(copy->Name());
        for (const BaseObject* object : Field->GetAllInChildren<BaseObject>())
            out.push_back(object->GetNode().Name());
        return out;
    }

    /// With CINDERLINE_SHOTS set to a folder, leaves there a picture of the world under its canvases, as `name`.png.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("CINDERLINE_SHOTS");
        if (!folder)
            return;
        SoftwareTarget picture;
        Painter painter(picture);
        painter.Begin();
        WorldRenderer().Draw(Root(), painter);
        World.System<CanvasSystem>().Draw(painter);
        painter.Flush();
        picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    static int CountNodes(const Node& node) {
        int count = 1;
        for (const auto& child : node.Children())
            count += CountNodes(*child);
        return count;
    }

    Node* Field = nullptr;
};

} // namespace cinderline
