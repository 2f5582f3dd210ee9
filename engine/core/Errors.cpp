/*
 * Builds the fixed message texts of the error types; the one-argument constructors supply a
 * default message and delegate to the two-argument ones.
 */
#include "engine/core/Errors.h"

namespace engine {

ArgumentNullException::ArgumentNullException(const std::string& parameter)
    : ArgumentNullException(parameter, "Value cannot be null.") {}

// The parameter name goes into the text and is also kept, so handlers can read it without parsing
// the message.
ArgumentNullException::ArgumentNullException(const std::string& parameter, const std::string& message)
    : ArgumentException(message + " (Parameter '" + parameter + "')"), _parameter(parameter) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& parameter)
    : ArgumentOutOfRangeException(parameter, "Specified argument was out of the range of valid values.") {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& parameter,
                                                         const std::string& message)
    : ArgumentException(message + " (Parameter '" + parameter + "')"), _parameter(parameter) {}

// Takes the type's name as text, so it needs no access to the destroyed object.
DeadHandleError::DeadHandleError(const std::string& typeName)
    : Error("The object of type '" + typeName +
            "' has been destroyed but you are still trying to access it.") {}

}  // namespace engine
