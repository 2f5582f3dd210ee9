/*
 * Splits the enumerator list into names and compares names regardless of case.
 */
#include "engine/core/Enum.h"

namespace engine::detail {

// Keeps the declared order, because callers pair names with values by index. "Coin,
// TimerConsumable" gives "Coin" and "TimerConsumable".
std::vector<std::string> SplitEnumNames(std::string_view joined) {
    std::vector<std::string> names;
    std::string current;
    for (char c : joined) {
        if (c == ',') {
            names.push_back(current);
            current.clear();
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            current.push_back(c);
        }
    }
    // The last name has no comma to push it.
    if (!current.empty()) names.push_back(current);
    return names;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace engine::detail
