#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

namespace cinderline {

class Fields;
class Value;

/// One file of `content/records`. Records are shared and never change once they are loaded.
struct Record {
    /// The file's name, by which items, other records and reports refer to this one.
    std::string dataId;

    virtual ~Record() = default;
    virtual void Describe(Fields& fields) = 0;
};

/// Empty for no record.
inline const std::string& DataIdOf(const Record* record) {
    static const std::string none;
    return record ? record->dataId : none;
}

/// The record that `dataId` names and `isOfKind` accepts, loaded on demand. Throws `ContentError` when there is none.
const Record* ReadRecordReference(const Value& dataId, const std::type_info& kind, bool (*isOfKind)(const Record&));

/// A reference to a record, in any content file: its data id, or null for none.
template <std::derived_from<Record> T>
void Read(const Value& value, const T*& out) {
    const auto isOfKind = [](const Record& record) { return dynamic_cast<const T*>(&record) != nullptr; };
    out = static_cast<const T*>(ReadRecordReference(value, typeid(T), isOfKind));
}

} // namespace cinderline
