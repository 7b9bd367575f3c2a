#pragma once

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "platform/FilePreferences.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace cinderline {

/// A stage service: an empty data folder with its preferences, and both data managers clean before and after.
struct GameData {
    GameData() { ClearManagers(); }
    ~GameData() { ClearManagers(); }

    TempDir DataFolder;
    FilePreferences Prefs{DataFolder.Path()};

private:
    static void ClearManagers() {
        StorageManager::Clear();
        LoadManager::Clear();
    }

    Provide<Preferences> _preferences{Prefs};
};

/// Runs `LoadManager::Initialize` to its end without stepping the scene. Broken content throws.
inline void LoadRecords(auto& stage) {
    struct Rethrow {
        static Routine Run(Node& pools, std::exception_ptr& fault) {
            try {
                co_await LoadManager::Initialize(pools);
            } catch (...) {
                fault = std::current_exception();
            }
        }
    };
    std::exception_ptr fault;
    Routine loading = Rethrow::Run(stage.Root().AddChild("Pools"), fault);
    for (const bool stopped = false; loading.Resume(stopped);) {
    }
    if (fault)
        std::rethrow_exception(fault);
}

} // namespace cinderline
