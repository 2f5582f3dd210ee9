#pragma once
// Cancellation tokens and their sources. A source is cancelled by Cancel(), or by itself as soon as a
// token it is linked to is cancelled or the object it is tied to is destroyed. Tokens are read, never
// pushed: a wait bound to a token notices at the latest in the next task phase of the frame loop, and
// never resumes its continuation once the token reads as cancelled.
//
// Copies of a source or a token share one state.
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/Lifetime.h"

namespace engine {

class Component;
class Object;
class CancellationToken;

namespace detail {

struct CancelState {
    bool cancelled = false;
    std::vector<CancellationToken> links;
    std::optional<Lifetime> tiedTo;

    bool Check();
};

}  // namespace detail

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->Check(); }
    bool CanBeCancelled() const { return _state != nullptr; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Also cancelled as soon as any of these tokens is.
    static CancellationTokenSource Linked(std::vector<CancellationToken> tokens);
    // Also cancelled when the object is destroyed (Destroy on it or a parent, or freed with its scene).
    static CancellationTokenSource TiedTo(const Object& object);
    static CancellationTokenSource TiedTo(const Component& component);

    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->cancelled = true; }
    bool IsCancellationRequested() const { return _state->Check(); }

private:
    std::shared_ptr<detail::CancelState> _state;
};

// A token cancelled when the object (or the component) is destroyed: bind a wait to it so that the
// wait ends with the object.
CancellationToken DestroyToken(const Object& object);
CancellationToken DestroyToken(const Component& component);

}  // namespace engine
