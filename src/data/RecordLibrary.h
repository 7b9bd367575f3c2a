#pragma once

#include "data/records/Record.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace cinderline {

/// Owns the records. Each file is read when it is first asked for, so records may refer to each other in any order.
class RecordLibrary {
public:
    /// The records of the folder that are a `T`, in the order of their data ids.
    template <class T>
    std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> records;
        for (auto& [dataId, slot] : Open(folder))
            if (const auto* record = dynamic_cast<const T*>(&Load(folder, dataId, slot)))
                records.push_back(record);
        return records;
    }

    /// The first record of that id, in any folder, that `accepts` takes; or null.
    const Record* Find(const std::string& dataId, bool (*accepts)(const Record&));

    /// The record's file as errors name it.
    static std::string FileLabel(std::string_view folder, std::string_view dataId);

private:
    /// By data id; null until read.
    using Shelf = std::map<std::string, std::unique_ptr<Record>>;

    Shelf& Open(std::string_view folder);
    const Record& Load(std::string_view folder, const std::string& dataId, std::unique_ptr<Record>& slot);

    std::map<std::string, Shelf, std::less<>> _shelves;
};

} // namespace cinderline
