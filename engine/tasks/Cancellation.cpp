/*
 * Works out cancellation on demand: a query on a state not yet cancelled looks at its tied
 * lifetime, then at its linked tokens, and keeps a positive answer.
 */
#include "engine/tasks/Cancellation.h"

namespace engine {

// The answer latches: once true, later calls return at once without consulting the lifetime or
// links. Asking a link runs that state's own Check, so a chain of linked sources is followed all
// the way.
bool detail::CancelState::Check() {
    if (cancelled) return true;
    if (tiedTo && tiedTo->Ended()) cancelled = true;
    for (const CancellationToken& link : links)
        if (!cancelled && link.IsCancellationRequested()) cancelled = true;
    return cancelled;
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::Linked(std::vector<CancellationToken> tokens) {
    CancellationTokenSource source;
    source._state->links = std::move(tokens);
    return source;
}

CancellationTokenSource CancellationTokenSource::TiedTo(const Object& object) {
    CancellationTokenSource source;
    source._state->tiedTo = Lifetime(object);
    return source;
}

CancellationTokenSource CancellationTokenSource::TiedTo(const Component& component) {
    CancellationTokenSource source;
    source._state->tiedTo = Lifetime(component);
    return source;
}

// The source is a temporary, but the token shares its state and keeps it alive. With no source
// left to call Cancel, only the object's end can cancel it.
CancellationToken DestroyToken(const Object& object) {
    return CancellationTokenSource::TiedTo(object).Token();
}

CancellationToken DestroyToken(const Component& component) {
    return CancellationTokenSource::TiedTo(component).Token();
}

}  // namespace engine
