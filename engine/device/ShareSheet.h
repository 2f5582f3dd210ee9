#pragma once
// The device's share sheet: share a link and hear back, later, how it went and which app the player
// chose. The answer never comes inside Share itself, always on a later frame. The desktop has no share
// sheet: it copies the link to the clipboard and answers Shared with the app "clipboard" (NotShared
// when the copy failed).
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace engine {

enum class ShareResult { Unknown, Shared, NotShared };

using ShareCallback = std::function<void(ShareResult result, const std::string& target)>;

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& url, ShareCallback done) = 0;
};

class DesktopShareSheet : public IShareSheet {
public:
    using Copier = std::function<bool(const std::string& text)>;
    // The copier puts text on the clipboard (SDL_SetClipboardText unless a test gives another).
    explicit DesktopShareSheet(Copier copier = nullptr);
    void Share(const std::string& url, ShareCallback done) override;
    // Delivers the answers of earlier shares; called once a frame.
    void DeliverAnswers();

private:
    struct Answer {
        ShareCallback done;
        ShareResult result;
        std::string target;
    };
    Copier _copy;
    std::deque<Answer> _answers;
};

// A test double: shares wait until the test answers them, oldest first.
class FakeShareSheet : public IShareSheet {
public:
    struct Request {
        std::string url;
        ShareCallback done;
    };
    void Share(const std::string& url, ShareCallback done) override {
        pending.push_back({url, std::move(done)});
    }
    // Answers the oldest waiting share; false when none waits.
    bool Answer(ShareResult result, const std::string& target);
    std::deque<Request> pending;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ShareResult, Unknown, Shared, NotShared)
