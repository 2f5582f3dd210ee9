#pragma once
// The content check behind "--validate": loads every scene and asset of a content folder
// and reports every problem found, one line each, naming file, object path and field. Returns 0 when
// the content is clean, 1 otherwise.
#include <ostream>
#include <string>

namespace engine {

int ValidateContent(const std::string& contentDir, std::ostream& report);

}  // namespace engine
