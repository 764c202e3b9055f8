// Fixed tables indexed from 1, as the game counts boxes and pairs.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

template <typename T, int N>
class Table {
public:
    Table() = default;
    // Element i made by make(i): for a table of controls, which are made, not filled.
    template <typename Make>
    explicit Table(Make make) : items_(build(make, std::make_integer_sequence<int, N>{})) {}
    T& operator()(int i) { assert(i >= 1 && i <= N); return items_[static_cast<std::size_t>(i - 1)]; }
    const T& operator()(int i) const { assert(i >= 1 && i <= N); return items_[static_cast<std::size_t>(i - 1)]; }
    void reset() { items_.fill(T{}); }
private:
    template <typename Make, int... I>
    static std::array<T, N> build(Make& make, std::integer_sequence<int, I...>) { return {make(I + 1)...}; }
    std::array<T, N> items_{};
};
