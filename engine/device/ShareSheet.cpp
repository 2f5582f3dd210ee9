/*
 * Shares links and answers through callbacks. The desktop copies the link at once but queues the
 * outcome, and DeliverAnswers hands over what has gathered. The fake's requests wait for Answer
 * instead, and both paths end in Deliver.
 */
#include "engine/device/ShareSheet.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

void Deliver(const ShareCallback& done, ShareResult result, const std::string& target) {
    if (!done) return;
    // An exception from one callback is logged here, so the other answers of the same batch still
    // go out.
    try {
        done(result, target);
    } catch (const std::exception& e) {
        Log::Error("Device", std::string("Exception in a share callback: ") + e.what());
    }
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(Copier copier) : _copy(std::move(copier)) {
    if (!_copy)
        _copy = [](const std::string& text) {
            if (SDL_SetClipboardText(text.c_str()) == 0) return true;
            Log::Warning("Device",
                         std::string("could not copy the link to the clipboard: ") + SDL_GetError());
            return false;
        };
}

void DesktopShareSheet::Share(const std::string& url, ShareCallback done) {
    bool copied = _copy(url);
    _answers.push_back(
        {std::move(done), copied ? ShareResult::Shared : ShareResult::NotShared, copied ? "clipboard" : ""});
}

void DesktopShareSheet::DeliverAnswers() {
    // Every frame: nothing to move (a moved-from deque allocates anew) until an answer waits.
    if (_answers.empty()) return;
    // Callbacks run on a separate batch because one may call Share again: that adds to _answers,
    // which must not change under the loop, and its answer waits for the next delivery.
    auto due = std::move(_answers);
    _answers.clear();
    for (auto& a : due)
        Deliver(a.done, a.result, a.target);
}

bool FakeShareSheet::Answer(ShareResult result, const std::string& target) {
    if (pending.empty()) return false;
    Request r = std::move(pending.front());
    // Removed before the callback runs, so a callback that shares or answers again finds the queue
    // already up to date.
    pending.pop_front();
    Deliver(r.done, result, target);
    return true;
}

}  // namespace engine
