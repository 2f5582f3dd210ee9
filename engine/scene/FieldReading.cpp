#include "engine/scene/FieldReading.h"

#include "engine/scene/ContentError.h"

namespace engine::detail {

void ReportFieldException(const std::string& field, const FieldProblemSink& report) {
    try {
        throw;
    } catch (const FieldError& e) {
        report(JoinPath(field, e.Path()), e.Problem());
    } catch (const std::exception& e) {
        // Anything else a value can raise (an asset that fails to load) is still this field's problem.
        report(field, e.what());
    }
}

}  // namespace engine::detail
