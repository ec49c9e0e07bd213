/*
 * Checks the parameters of a raised event against the layout its event table row declares.
 * Templates turn each row into an Entry of type marks at compile time, and PayloadMismatch
 * compares those marks with the ones the boxes carry. It returns an empty string for a fit or a
 * readable description otherwise, which CheckPayload passes on as a failed check.
 */
#include "core/events/EventPayload.h"

#include <array>
#include <cstddef>

#include "engine/log/Check.h"
#include "engine/log/TypeName.h"

namespace Nalvo2 {
namespace {

// One parameter: the mark of its type (null: any value) and whether it may be left off.
struct Slot {
    // Marks are compared by address, so a type that is only declared can still be named in the
    // table.
    const void* mark;
    bool optional;
};

template <class T>
struct SlotOf {
    static constexpr Slot value{&TYPE_MARK<T>, false};
};
template <class T>
struct SlotOf<Opt<T>> {
    static constexpr Slot value{&TYPE_MARK<T>, true};
};
template <>
struct SlotOf<AnyValue> {
    static constexpr Slot value{nullptr, false};
};

template <class... T>
constexpr bool OptionalOnlyAtTheEnd() {
    bool optional = false;
    // The leading dummy slot keeps the list from being empty for an event without parameters. For
    // Opt<int>, float the flag is set by the first and the plain float then returns false.
    for (const Slot& slot : {Slot{nullptr, false}, SlotOf<T>::value...}) {
        if (optional && !slot.optional) return false;
        optional = slot.optional;
    }
    return true;
}

template <class... T>
struct Layout {
    static_assert(OptionalOnlyAtTheEnd<T...>(), "only trailing parameters may be Opt<T>");
    static constexpr bool checked = true;
    static constexpr std::array<Slot, sizeof...(T)> slots{SlotOf<T>::value...};
};
template <>
struct Layout<AnyPayload> {
    // Lets Fits accept such an event with parameters of any number and type.
    static constexpr bool checked = false;
    static constexpr std::array<Slot, 0> slots{};
};

struct Entry {
    bool checked;
    const Slot* slots;
    size_t count;
    const char* text;
};

constexpr Entry ENTRIES[] = {
#define GLIMMER_EVENT_LAYOUT(name, number, ...)                                                       \
    {Layout<__VA_ARGS__>::checked, Layout<__VA_ARGS__>::slots.data(), Layout<__VA_ARGS__>::slots.size(), \
     "(" #__VA_ARGS__ ")"},
    GLIMMER_GAME_EVENTS(GLIMMER_EVENT_LAYOUT)
#undef GLIMMER_EVENT_LAYOUT
};
// Rows are looked up by the event's number, so the table must list events in number order from 0;
// this catches only a differing count.
static_assert(std::size(ENTRIES) == GAME_EVENT_COUNT);

const Entry* EntryOf(GameEvent gameEvent) {
    int code = static_cast<int>(gameEvent);
    return code >= 0 && code < GAME_EVENT_COUNT ? &ENTRIES[code] : nullptr;
}

bool Fits(const Entry& entry, const Params& param) {
    if (!entry.checked) return true;
    // For a layout of int, Opt<float>, one int fits, while an empty list fails at the first slot
    // and three values fail here.
    if (param.size() > entry.count) return false;
    for (size_t i = 0; i < entry.count; ++i) {
        const Slot& slot = entry.slots[i];
        if (i >= param.size()) {
            if (!slot.optional) return false;
            continue;
        }
        // An optional slot may be left off but not filled with null: an empty box has a null mark,
        // which differs from the slot's. A slot with a null mark takes anything, even an empty
        // box.
        if (slot.mark && param[i].TypeMark() != slot.mark) return false;
    }
    return true;
}

std::string RaisedText(const Params& param) {
    std::string text = "(";
    for (size_t i = 0; i < param.size(); ++i) {
        if (i) text += ", ";
        // An empty box holds no type to name, so it is written as null.
        text += param[i].IsNull() ? "null" : engine::TypeName(param[i].type());
    }
    return text + ")";
}

} // namespace

std::string PayloadMismatch(GameEvent gameEvent, const Params& param) {
    const Entry* entry = EntryOf(gameEvent);
    if (!entry) return "event " + std::to_string(static_cast<int>(gameEvent)) + " is not in the event table";
    if (Fits(*entry, param)) return {};
    return std::string(GameEventName(gameEvent)) + " raised with " + RaisedText(param) + "; its layout is " +
           entry->text;
}

void CheckPayload(GameEvent gameEvent, const Params& param) {
    if (std::string mismatch = PayloadMismatch(gameEvent, param); !mismatch.empty())
        engine::CheckFailed("Event " + mismatch);
}

} // namespace Nalvo2
