#pragma once
// Numbers as text the way the game shows them: invariant culture ('.' as decimal point), the shortest
// digits that read back as the same value, exponent form ("1E+15", "1E-05") only for very large or very
// small magnitudes.
#include <cstdint>
#include <string>

namespace game::Extensions {

std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(uint64_t value);

}  // namespace game::Extensions
