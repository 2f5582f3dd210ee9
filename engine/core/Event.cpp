/*
 * Logs what an event handler threw; a null text stands for an exception without a message.
 */
#include "engine/core/Event.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void LogHandlerFailure(const char* what) {
    if (what)
        Log::Error(std::string("Exception in an event handler: ") + what);
    else
        Log::Error("Unknown exception in an event handler");
}

}  // namespace engine::detail
