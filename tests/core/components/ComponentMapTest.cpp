/*
 * Checks how ComponentMap orders its ids, when it hands out a new id array, and how long a record
 * lives. The tests fill small maps by Add and Remove, then compare two views of the same ids:
 * GetArrayObjID, whose result is replaced after a change, and GetListObjID, which stays at one
 * address and is rewritten. A record is reached by id and does not move when others come and go.
 */
#include <gtest/gtest.h>

#include "core/components/ComponentMap.h"

using namespace Nalvo2;

namespace {
struct Rec {
    int v = 0;
};
using Ids = std::vector<int>;

// Each record's v is set to its own id, so a lookup can be checked by value.
ComponentMap<Rec> MapOf(std::initializer_list<int> ids) {
    ComponentMap<Rec> map;
    for (int id : ids) map.Add(id, std::make_shared<Rec>(Rec{id}));
    return map;
}
} // namespace

TEST(ComponentMapTest, EntryOrderReusesTheMostRecentlyFreedSlot) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> ops; // '+' add, '-' remove, 'c' clear
        Ids expected;
    };
    // In "last freed first", removing 1 and then 3 frees the first and then the third slot. The
    // next add, 4, takes the third slot and 5 takes the first, giving 5 2 4. Once the holes are
    // used up, further ids go to the end.
    const Case cases[] = {
        {"insertion order", {{'+', 1}, {'+', 2}, {'+', 3}}, {1, 2, 3}},
        {"add 1 2 3, remove 2, add 4", {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 2}, {'+', 4}}, {1, 4, 3}},
        {"last freed first", {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'-', 3}, {'+', 4}, {'+', 5}}, {5, 2, 4}},
        {"more adds than holes", {{'+', 1}, {'+', 2}, {'-', 1}, {'+', 3}, {'+', 4}}, {3, 2, 4}},
        {"clear restores plain order", {{'+', 1}, {'+', 2}, {'-', 1}, {'c', 0}, {'+', 7}, {'+', 8}}, {7, 8}},
    };
    for (const Case& c : cases) {
        ComponentMap<Rec> map;
        for (auto [op, id] : c.ops) {
            if (op == '+') map.Add(id, std::make_shared<Rec>());
            if (op == '-') map.Remove(id);
            if (op == 'c') map.RemoveAll();
        }
        EXPECT_EQ(*map.GetArrayObjID(), c.expected) << c.name;
        EXPECT_EQ(map.GetListObjID(), c.expected) << c.name;
    }
}

TEST(ComponentMapTest, ArrayIsSharedUntilAChangeAndNeverModified) {
    auto map = MapOf({1, 2});
    auto first = map.GetArrayObjID();
    // These checks compare the pointers and not the contents, so an equal copy would fail them.
    EXPECT_EQ(map.GetArrayObjID(), first);
    map.Remove(99); // absent: nothing marked stale
    EXPECT_EQ(map.GetArrayObjID(), first);
    map.Add(3, std::make_shared<Rec>());
    auto second = map.GetArrayObjID();
    EXPECT_NE(second, first);
    EXPECT_EQ(*first, (Ids{1, 2}));
    EXPECT_EQ(*second, (Ids{1, 2, 3}));
}

TEST(ComponentMapTest, ListIsRewrittenInPlace) {
    auto map = MapOf({1, 2});
    const Ids* list = &map.GetListObjID();
    map.Remove(1);
    EXPECT_EQ(&map.GetListObjID(), list);
    EXPECT_EQ(*list, (Ids{2}));
}

TEST(ComponentMapTest, DuplicateAddAndMissingGetFail) {
    auto map = MapOf({1});
    EXPECT_THROW(map.Add(1, std::make_shared<Rec>()), std::invalid_argument);
    EXPECT_THROW(map.Get(2), std::out_of_range);
    EXPECT_EQ(map.Find(2), nullptr);
    EXPECT_EQ(map.Get(1).v, 1);
}

TEST(ComponentMapTest, RecordsStayAtTheirAddressAcrossChanges) {
    ComponentMap<Rec> map;
    map.Add(1, std::make_shared<Rec>());
    Rec* first = &map.Get(1);
    for (int id = 2; id < 200; ++id) map.Add(id, std::make_shared<Rec>());
    EXPECT_EQ(&map.Get(1), first);
    // This share keeps the record alive after Remove drops the map's own.
    auto kept = map.GetShared(1);
    map.Remove(1);
    kept->v = 5; // a callback holding the record may still use it
    EXPECT_EQ(kept->v, 5);
}

TEST(ComponentMapTest, ANewArrayOrderLastsUntilTheNextChange) {
    ComponentMap<int> map;
    for (int id : {1, 2, 3}) map.Add(id, std::make_shared<int>(id));
    auto before = map.GetArrayObjID();
    EXPECT_FALSE(map.SetArrayOrder({3, 1}));    // not every id
    // This list has the right length, so a check of the count alone would let it through.
    EXPECT_FALSE(map.SetArrayOrder({3, 1, 1})); // a repeat
    EXPECT_FALSE(map.SetArrayOrder({3, 1, 4})); // a stranger
    EXPECT_EQ(map.GetArrayObjID(), before);
    EXPECT_TRUE(map.SetArrayOrder({3, 1, 2}));
    EXPECT_EQ(*map.GetArrayObjID(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(map.GetArrayObjID(), map.GetArrayObjID());
    EXPECT_EQ(*before, (std::vector<int>{1, 2, 3})); // an array handed out earlier is kept as it was
    map.Remove(1);
    // The order is now the plain slot order again, 2 before 3, and not what would remain of 3 1 2.
    EXPECT_EQ(*map.GetArrayObjID(), (std::vector<int>{2, 3}));
}
