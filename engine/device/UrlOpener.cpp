/*
 * Checks a link before anything opens it. Both openers ask IsOpenableUrl first, and a refused link
 * is logged and does not reach the launcher. Accepted links go to the launcher on the desktop, or
 * into a list in the fake, so tests meet the same rules as the game.
 */
#include "engine/device/UrlOpener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

void Refuse(std::string_view url) {
    Log::Warning("Device", "refused to open \"" + UrlForLog(url) + "\": only http and https links open");
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false;  // no host
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, don't turn negative and count
    // as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

std::string UrlForLog(std::string_view url) {
    // Long links are cut to 300 bytes, and a line break becomes "?", so a link stays on one log
    // line.
    std::string out(url.substr(0, 300));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

DesktopUrlOpener::DesktopUrlOpener(Launcher launcher) : _launch(std::move(launcher)) {
    if (!_launch)
        _launch = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            Log::Warning("Device", "could not open \"" + UrlForLog(url) + "\": " + SDL_GetError());
            return false;
        };
}

bool DesktopUrlOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Refuse(url);
        return false;
    }
    return _launch(std::string(url));
}

bool FakeUrlOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Refuse(url);
        refused.emplace_back(url);
        return false;
    }
    opened.emplace_back(url);
    // The scripted result applies to accepted links; a refused one has already returned false.
    return result;
}

}  // namespace engine
