/*
 * Turns animator data into a checked controller and poses objects from it. Text or a file is
 * parsed into data records, and Build then sorts the keys, resolves names into indices and
 * sprites, and throws a FieldError with the path of the first bad field it meets. Playback depends
 * on that work: the key search needs sorted times, and the blend needs at least one key. ApplyPose
 * keeps no state of its own; its caller picks the state index and the clip time.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/objects/Object.h"
#include "engine/render/SpriteTarget.h"

namespace engine {

namespace {

std::string Index(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// Checks the times before sorting, so the index in an error is the key's place in the data as
// written. lastTime is only ever raised, which lets one variable collect the latest key over
// several channels and tracks.
template <class Key>
void SortKeys(std::vector<Key>& keys, const std::string& path, float& lastTime) {
    for (size_t i = 0; i < keys.size(); ++i) {
        // The negated comparison also rejects NaN, which would break the ordering that the sort
        // relies on.
        if (!(keys[i].time >= 0.0f) || !std::isfinite(keys[i].time))
            throw FieldError(Index(path, i) + ".time", "must be a time of 0 or more");
        lastTime = std::max(lastTime, keys[i].time);
    }
    // Stable, so keys with equal times keep their written order, and the later written one wins
    // from that time on.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The key segment around a time: i is the last key at or before t (0 before the first).
template <class Key>
size_t Segment(const std::vector<Key>& keys, float t) {
    // Finds the first key strictly later than t; the one before it is the segment. With keys at 0,
    // 0.5 and 1, t = 0.5 finds the key at 1 and gives index 1.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// Value of a channel at time t, mixed linearly between the two keys around it. The channel must
// not be empty, because keys[i] is read unconditionally.
template <class Key, class Mix>
auto Blend(const std::vector<Key>& keys, float t, Mix mix) {
    size_t i = Segment(keys, t);
    // Before the first key its value holds, and from the last key on that one's does. Past this
    // line a.time < t < b.time, so the division below cannot be by zero.
    if (t <= keys[i].time || i + 1 >= keys.size()) return keys[i].value;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    // With keys at 0 and 0.5, t = 0.2 gives f = 0.4.
    float f = (t - a.time) / (b.time - a.time);
    return mix(a.value, b.value, f);
}

Color MixColor(Color a, Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

// Mixes component by component, for Euler angles too: from 350 to 10 degrees the halfway value is
// 180, not 0.
glm::vec3 MixVec(glm::vec3 a, glm::vec3 b, float f) {
    return a + (b - a) * f;
}

// Copies the channels, since the data is const and sorting happens in place. Sprite keys take a
// separate path because their names must become sprites first.
AnimatorController::Track BuildTrack(const AnimationTrackData& data, const std::string& path,
                                     const SpriteLookup& sprites, float& lastTime) {
    AnimatorController::Track track;
    track.target = data.target;
    track.position = data.position;
    track.rotation = data.rotation;
    track.scale = data.scale;
    track.color = data.color;
    track.active = data.active;
    SortKeys(track.position, path + ".position", lastTime);
    SortKeys(track.rotation, path + ".rotation", lastTime);
    SortKeys(track.scale, path + ".scale", lastTime);
    SortKeys(track.color, path + ".color", lastTime);
    SortKeys(track.active, path + ".active", lastTime);
    auto frames = data.sprite;
    SortKeys(frames, path + ".sprite", lastTime);
    for (size_t k = 0; k < frames.size(); ++k) {
        std::shared_ptr<Sprite> sprite;
        // An empty name is a valid key that shows no sprite, so it stays null without a lookup.
        // With no lookup function, a key that does name a sprite is reported as unknown.
        if (!frames[k].sprite.empty()) {
            sprite = sprites ? sprites(frames[k].sprite) : nullptr;
            if (!sprite)
                throw FieldError(Index(path + ".sprite", k) + ".sprite",
                                 "unknown sprite \"" + frames[k].sprite + "\"");
        }
        track.sprite.push_back({frames[k].time, std::move(sprite)});
    }
    return track;
}

}  // namespace

// Linear search by exact name; Build rejects duplicates, so at most one entry can match.
size_t AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return i;
    return npos;
}

size_t AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return i;
    return npos;
}

// Works in two passes: first the states with their clips, then the transitions, so a transition
// may name a state declared further down. The controller is returned only once everything has
// passed; a throw discards the partly built one.
std::shared_ptr<AnimatorController> AnimatorController::Build(const AnimatorControllerData& data,
                                                              const SpriteLookup& sprites) {
    auto c = std::make_shared<AnimatorController>();
    c->_parameters = data.parameters;
    std::set<std::string> names;
    for (size_t i = 0; i < data.parameters.size(); ++i) {
        const std::string& name = data.parameters[i].name;
        if (name.empty()) throw FieldError(Index("parameters", i) + ".name", "a parameter needs a name");
        if (!names.insert(name).second)
            throw FieldError(Index("parameters", i) + ".name",
                             "parameter \"" + name + "\" is declared twice");
    }
    if (data.states.empty()) throw FieldError("states", "a state machine needs at least one state");
    // Parameters and states have separate name spaces, so a parameter and a state may both be
    // called "On".
    names.clear();
    for (size_t i = 0; i < data.states.size(); ++i) {
        const std::string& name = data.states[i].name;
        if (name.empty()) throw FieldError(Index("states", i) + ".name", "a state needs a name");
        if (!names.insert(name).second)
            throw FieldError(Index("states", i) + ".name", "state \"" + name + "\" is declared twice");
        State s;
        s.name = name;
        s.speed = data.states[i].speed;
        if (!(s.speed >= 0.0f) || !std::isfinite(s.speed))
            throw FieldError(Index("states", i) + ".speed", "must be a speed of 0 or more");
        s.loop = data.states[i].clip.loop;
        // Starts again for each state and is raised by its tracks, ending as the time of the
        // clip's last key.
        float lastTime = 0.0f;
        const auto& tracks = data.states[i].clip.tracks;
        for (size_t t = 0; t < tracks.size(); ++t)
            s.tracks.push_back(
                BuildTrack(tracks[t], Index(Index("states", i) + ".clip.tracks", t), sprites, lastTime));
        float length = data.states[i].clip.length;
        if (!(length >= 0.0f) || !std::isfinite(length))
            throw FieldError(Index("states", i) + ".clip.length", "must be a length of 0 or more");
        // Keys ending at 0.3 and 0.5 give a clip of 0.5 seconds when length is 0. A clip with
        // neither a length nor keys later than 0 has length 0.
        s.clipLength = length > 0.0f ? length : lastTime;
        c->_states.push_back(std::move(s));
    }
    for (size_t i = 0; i < data.states.size(); ++i) {
        const auto& transitions = data.states[i].transitions;
        for (size_t t = 0; t < transitions.size(); ++t) {
            const auto& td = transitions[t];
            std::string path = Index(Index("states", i) + ".transitions", t);
            size_t to = c->FindState(td.to);
            if (to == npos) throw FieldError(path + ".to", "unknown state \"" + td.to + "\"");
            // With neither, nothing would hold the transition back and the state would be left as
            // soon as it was entered.
            if (td.conditions.empty() && !td.hasExitTime)
                throw FieldError(path, "a transition needs a condition or an exit time");
            Transition tr{to, {}, td.hasExitTime, td.exitTime};
            for (size_t k = 0; k < td.conditions.size(); ++k) {
                size_t p = c->FindParameter(td.conditions[k].parameter);
                if (p == npos)
                    throw FieldError(Index(path + ".conditions", k) + ".parameter",
                                     "unknown parameter \"" + td.conditions[k].parameter + "\"");
                tr.conditions.push_back({p, td.conditions[k].value});
            }
            // States were pushed in data order, so index i means the same state in both lists.
            c->_states[i].transitions.push_back(std::move(tr));
        }
    }
    // Falling back to index 0 is valid because an empty state list was rejected above.
    c->_defaultState = data.defaultState.empty() ? 0 : c->FindState(data.defaultState);
    if (c->_defaultState == npos)
        throw FieldError("defaultState", "unknown state \"" + data.defaultState + "\"");
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                 const SpriteLookup& sprites) {
    AnimatorControllerData data;
    JsonReadContext ctx;
    ctx.strict = true;
    // Qualified, because the plain name would find this class's own FromJson instead of the record
    // reader.
    engine::FromJson(json, data, ctx);
    return Build(data, sprites);
}

// Parse errors and field errors are rethrown as Error with the path in front, so the message tells
// which file to mend.
std::shared_ptr<AnimatorController> AnimatorController::FromFile(const std::string& path,
                                                                 const SpriteLookup& sprites) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("Cannot read the animator file '" + path + "'");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return FromJson(Json::parse(text.str()), sprites);
    } catch (const Json::parse_error& e) {
        throw Error("Animator file '" + path + "' is not valid JSON: " + e.what());
    } catch (const FieldError& e) {
        throw Error("Animator file '" + path + "': " + e.what());
    }
}

// Tracks are applied in order, so where two drive the same value of one object the later wins. A
// channel without keys leaves that value of the object alone.
void AnimatorController::ApplyPose(size_t state, float t, Object& root,
                                   const std::function<void(const std::string&)>& onMissing) const {
    // at() throws std::out_of_range for a bad index, npos included.
    for (const Track& track : _states.at(state).tracks) {
        Object* target = track.target.empty() ? &root : root.Find(track.target);
        if (!target) {
            // The callback may be empty. A missing child skips just its own track, and is reported
            // again on every call.
            if (onMissing) onMissing(track.target);
            continue;
        }
        if (!track.position.empty()) target->SetLocalPosition(Blend(track.position, t, MixVec));
        if (!track.rotation.empty()) target->SetLocalEulerAngles(Blend(track.rotation, t, MixVec));
        if (!track.scale.empty()) target->SetLocalScale(Blend(track.scale, t, MixVec));
        if (!track.sprite.empty() || !track.color.empty()) {
            if (auto* view = target->GetComponent<ISpriteTarget>()) {
                // Frames are not mixed: the key at or before t is shown, or the first key when t
                // lies before it.
                if (!track.sprite.empty()) view->SetSprite(track.sprite[Segment(track.sprite, t)].sprite);
                if (!track.color.empty()) view->SetColor(Blend(track.color, t, MixColor));
            }
        }
        // Comes last, so an object being switched on already has this track's pose and sprite.
        if (!track.active.empty()) target->SetActive(track.active[Segment(track.active, t)].value);
    }
}

}  // namespace engine
