#pragma once
// The level scenes the game lists, in their order, read from the content folder's catalogue: tests that
// go through every level take them from here, so a level added to the list is checked without an edit.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::vector<std::string> LevelsInOrder() {
    std::ifstream file(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/config/levels.asset.json");
    return nlohmann::json::parse(file).at("fields").at("_levelsInOrder").get<std::vector<std::string>>();
}

}  // namespace testsupport
