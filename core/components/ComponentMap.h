#pragma once
// Entity id -> component record, one map per component kind. Ids come out in the map's entry
// order: insertion order, except that a new id takes the most recently freed entry first;
// emptying the map restores plain insertion order. Systems walk balls and obstacles in this
// order, so it is kept exactly. Records are shared so callbacks can keep them past a removal.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Nalvo2 {

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual std::shared_ptr<const std::vector<int>> GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};

template <class T>
class ComponentMap final : public IComponentMap {
public:
    using IdArray = std::shared_ptr<const std::vector<int>>;

    // An id already present is an error, as it is for the map it stands for.
    void Add(int objID, std::shared_ptr<T> component) {
        if (m_Index.count(objID))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(objID));
        int slot;
        if (m_FreeCount > 0) {
            slot = m_FreeList;
            m_FreeList = m_Entries[static_cast<size_t>(slot)].nextFree;
            --m_FreeCount;
        } else {
            slot = static_cast<int>(m_Entries.size());
            m_Entries.emplace_back();
        }
        Entry& e = m_Entries[static_cast<size_t>(slot)];
        e.id = objID;
        e.value = std::move(component);
        e.used = true;
        e.nextFree = -1;
        m_Index.emplace(objID, slot);
        MarkChanged();
    }

    // An absent id is an error; test IsContain first where an id may be absent.
    T& Get(int objID) const { return *GetShared(objID); }
    const std::shared_ptr<T>& GetShared(int objID) const {
        auto it = m_Index.find(objID);
        if (it == m_Index.end())
            throw std::out_of_range("The given key '" + std::to_string(objID) + "' was not present in the map");
        return m_Entries[static_cast<size_t>(it->second)].value;
    }
    // Null when absent.
    T* Find(int objID) const {
        auto it = m_Index.find(objID);
        return it == m_Index.end() ? nullptr : m_Entries[static_cast<size_t>(it->second)].value.get();
    }

    bool IsContain(int objID) const override { return m_Index.count(objID) > 0; }
    size_t Count() const { return m_Index.size(); }

    void Remove(int objID) override {
        auto it = m_Index.find(objID);
        if (it == m_Index.end()) return;
        int slot = it->second;
        m_Index.erase(it);
        Entry& e = m_Entries[static_cast<size_t>(slot)];
        e.value.reset();
        e.used = false;
        e.nextFree = m_FreeCount > 0 ? m_FreeList : -1;
        m_FreeList = slot;
        ++m_FreeCount;
        MarkChanged();
    }

    void RemoveAll() override {
        m_Entries.clear();
        m_Index.clear();
        m_FreeList = -1;
        m_FreeCount = 0;
        MarkChanged();
    }

    // The same array until the next change; an array handed out is never modified afterwards.
    IdArray GetArrayObjID() override {
        if (m_IsArrayChanged) {
            auto ids = std::make_shared<std::vector<int>>();
            ids->reserve(m_Index.size());
            for (const Entry& e : m_Entries)
                if (e.used) ids->push_back(e.id);
            m_ArrayObjID = std::move(ids);
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }

    // Gives the cached id array a new order: `ids` must hold exactly the map's ids. The map's own
    // entry order is kept, so the next change brings it back; arrays handed out earlier stay as
    // they were. False, changing nothing, when `ids` is not the map's ids.
    bool SetArrayOrder(std::vector<int> ids) {
        if (ids.size() != m_Index.size()) return false;
        std::unordered_set<int> seen;
        for (int id : ids)
            if (!m_Index.count(id) || !seen.insert(id).second) return false;
        m_ArrayObjID = std::make_shared<const std::vector<int>>(std::move(ids));
        m_IsArrayChanged = false;
        return true;
    }

    // One list object, refilled in place after a change.
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            m_ListObjID.clear();
            for (const Entry& e : m_Entries)
                if (e.used) m_ListObjID.push_back(e.id);
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<T> value;
        bool used = false;
        int nextFree = -1;
    };

    void MarkChanged() {
        m_IsArrayChanged = true;
        m_IsListChanged = true;
    }

    std::vector<Entry> m_Entries;
    std::unordered_map<int, int> m_Index;
    int m_FreeList = -1;
    int m_FreeCount = 0;
    IdArray m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
};

} // namespace Nalvo2
