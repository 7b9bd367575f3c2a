#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace cinderline {

/// A small map that keeps its entries in the order they were added, which is the order they are saved in.
/// As with a vector, adding an entry invalidates references to the others.
template <typename Key, typename Mapped>
class InsertionMap {
public:
    using Entry = std::pair<Key, Mapped>;

    const Mapped* Find(const Key& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is `initial` when the key is new.
    Mapped& GetOrAdd(const Key& key, Mapped initial) {
        Mapped* found = Find(key);
        return found ? *found : _entries.emplace_back(key, std::move(initial)).second;
    }

    Mapped& operator[](const Key& key) { return GetOrAdd(key, Mapped{}); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace cinderline
