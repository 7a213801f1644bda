/*
 * Uses std::to_chars into eleven chars, enough for -2147483648.
 */
#include "defpixel.h"

#include <charconv>

std::string LongIntStr(std::int32_t N) {
  char text[11];
  const auto end = std::to_chars(std::begin(text), std::end(text), N).ptr;
  return std::string(text, end);
}
