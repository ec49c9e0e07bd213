#pragma once
// One saved value per entity of a store map, taken when a shot is fired so that undo can put
// the board back. The map's id array of that moment is kept with the values: arrays handed out
// by a map never change, so each value stays tied to its own entity whatever the map does later.
#include <memory>
#include <vector>

#include "core/components/ComponentMap.h"

namespace Nalvo2 {

template <class V>
struct SavedColumn {
    std::shared_ptr<const std::vector<int>> ids;
    std::vector<V> values; // values[k] belongs to (*ids)[k]

    template <class T, class Read>
    void Take(ComponentMap<T>& map, Read read) {
        ids = map.GetArrayObjID();
        values.resize(ids->size());
        for (size_t k = 0; k < ids->size(); ++k) values[k] = read(map.Get((*ids)[k]));
    }
    void Clear() {
        ids.reset();
        values.clear();
    }
    size_t Size() const { return ids ? values.size() : 0; }
    int Id(size_t k) const { return (*ids)[k]; }
};

} // namespace Nalvo2
