/*
 * Checks LongIntStr against fixed texts, both 32-bit extremes included, and against the nest's
 * size, population and memory constants, so the cases also pin those constants' values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "defpixel.h"
#include "simul.h"

namespace {

TEST(LongIntStr, PlainDecimalText) {
  const struct {
    std::int32_t n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-1, "-1"},
      {1000, "1000"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {n_col, "32"},
      {n_ln, "23"},
      {n_b, "30"},
      {n_r, "34"},
      {n_f, "12"},
      {n_mem, "45"},
  };
  for (const auto& c : cases) EXPECT_EQ(LongIntStr(c.n), c.text);
}

}  // namespace
