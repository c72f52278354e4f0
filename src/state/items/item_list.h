#pragma once
// The list part that all four catalogues share: lookups by id, the not-yet-unlocked items and the
// items of a supply-level band. An item's id is its index in its catalogue.

#include <memory>
#include <vector>

namespace fq {

template <class Record> class ItemList {
public:
    // Null for an id outside the catalogue.
    Record* GetDataForID(int id) const {
        if (id < 0 || id >= static_cast<int>(records_.size()))
            return nullptr;
        return records_[static_cast<size_t>(id)].get();
    }
    // The record of a saved id; item 0 for an id outside the catalogue (a damaged store), so a
    // saved selection always names an item.
    Record& GetDataForIDOrFirst(int id) const {
        Record* record = GetDataForID(id);
        return record ? *record : *records_.front();
    }
    std::vector<Record*> GetAllNotUnlocked() const {
        std::vector<Record*> out;
        for (const auto& r : records_)
            if (!r->IsUnlocked())
                out.push_back(r.get());
        return out;
    }
    // Items whose supply level lies in [minLevel, maxLevel].
    std::vector<Record*> GetAllWithinCertainLevel(int minLevel, int maxLevel) const {
        std::vector<Record*> out;
        for (const auto& r : records_) {
            const int level = r->Def().levelToEnableSupplyDrop;
            if (level >= minLevel && level <= maxLevel)
                out.push_back(r.get());
        }
        return out;
    }
    int Count() const { return static_cast<int>(records_.size()); }
    const std::vector<std::unique_ptr<Record>>& Records() const { return records_; }

protected:
    std::vector<std::unique_ptr<Record>> records_;
};

} // namespace fq
