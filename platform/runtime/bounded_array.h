// Arrays that keep the bounds the rules give them, indexed exactly as the rules index them
// (PlayerHand(1..70), CardMatrix(1..14, 1..4)), so that no index is shifted by one in
// translation. Every access is checked in builds with SUITE_BOUNDS_CHECK.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace platform {

// Ends the program through abort, so a failed check never returns to the access that caused it.
[[noreturn]] inline void BoundsFailure(long index, long lo, long hi) {
  std::fprintf(stderr, "index %ld outside the bounds %ld..%ld\n", index, lo, hi);
  std::abort();
}

// A one-dimensional array over Lo..Hi, both included. BArray<int, 1, 70> has 70 items, index 1 at
// offset 0 and index 70 at 69. The items start value-initialised, so numbers begin at zero.
template <typename T, int Lo, int Hi>
class BArray {
  static_assert(Hi >= Lo, "empty bounds");

 public:
  static constexpr int Lower = Lo;
  static constexpr int Upper = Hi;
  static constexpr int Size = Hi - Lo + 1;

  T& operator[](int i) { return items_[Offset(i)]; }
  const T& operator[](int i) const { return items_[Offset(i)]; }
  T& operator()(int i) { return items_[Offset(i)]; }
  const T& operator()(int i) const { return items_[Offset(i)]; }

  void Fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const BArray&) const = default;

 private:
  // Every indexed access passes through here. Without SUITE_BOUNDS_CHECK an index outside the
  // bounds is undefined behaviour.
  static int Offset(int i) {
#if SUITE_BOUNDS_CHECK
    if (i < Lo || i > Hi) BoundsFailure(i, Lo, Hi);
#endif
    return i - Lo;
  }
  std::array<T, Size> items_{};
};

// The two-index form, stored row by row in one block. With bounds 1..14 and 1..4, (3, 2) is at 2 *
// 4 + 1 = 9.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class BArray2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty bounds");

 public:
  static constexpr int Columns = Hi2 - Lo2 + 1;

  T& operator()(int i, int j) { return items_[Offset(i, j)]; }
  const T& operator()(int i, int j) const { return items_[Offset(i, j)]; }

  void Fill(const T& value) { items_.fill(value); }
  bool operator==(const BArray2&) const = default;

 private:
  static int Offset(int i, int j) {
#if SUITE_BOUNDS_CHECK
    // Each index is tested by itself, since a bad column can still land inside the block: (1, 5)
    // would have offset 4, which belongs to (2, 1).
    if (i < Lo1 || i > Hi1) BoundsFailure(i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) BoundsFailure(j, Lo2, Hi2);
#endif
    return (i - Lo1) * Columns + (j - Lo2);
  }
  std::array<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> items_{};
};

}  // namespace platform
