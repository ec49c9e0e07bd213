/*
 * Replaces the plain and nothrow forms of operator new with versions over malloc that add one to
 * g_allocations per request; a test compares two readings of the counter.
 */
#pragma once
// Counts every allocation through the global operator new of the program that includes this
// header (include it from one source file only).
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};

namespace allocation_counter {
inline void* Allocate(std::size_t size) {
    // Counted before malloc, so a failed request counts too. Relaxed order is enough, as the
    // counter guards no other data.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, but operator new must not, so one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace allocation_counter

void* operator new(std::size_t size) { return allocation_counter::Allocate(size); }
void* operator new[](std::size_t size) { return allocation_counter::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// The memory comes from malloc, so each matching delete has to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
