#pragma once
// The floor of the window's frame benchmarks: the game's own frames, recorded as the window's backend
// received them (each frame's textures sent ahead, its draw list and whether it was presented), then
// replayed through the same renderer with nothing of the game around them. What a frame of the game
// costs above its replay is the game's own work: its logic, building the list, reading pictures.
#include <SDL.h>
#include <time.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/SdlBackend.h"

namespace benchsupport {

// The CPU time of the calling thread so far, in seconds.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class RecordingBackend : public engine::SdlBackend {
public:
    // What a texture's upload sent: the texture's size, and the rectangle when it sent only part.
    struct Sending {
        int width = 0, height = 0;
        engine::PixelRect part;  // empty: the whole texture, as a first upload sends it
    };
    struct Frame {
        std::vector<Sending> uploads;
        std::optional<engine::DrawList> list;  // none: the frame drew nothing
        engine::Color clear;
        bool presented = false;
        double backendSeconds = 0;  // wall time in this backend's calls while the game ran it
        double waitSeconds = 0;     // of which waiting for the frame to be due (the 60 Hz pace)
    };

    // Null when there is no window here (no display).
    static std::shared_ptr<RecordingBackend> Open() {
        try {
            return std::make_shared<RecordingBackend>(engine::SdlBackendOptions{"bench", {1280, 720}, false});
        } catch (const engine::BackendError&) {
            return nullptr;
        }
    }
    explicit RecordingBackend(const engine::SdlBackendOptions& options) : SdlBackend(options) {}

    void SetRecording(bool on) {
        _recording = on;
        if (on) _backendCpu = _recordingCpu = 0;
    }
    // Closes the frame the app just ran; call after each App::Frame while recording.
    void EndFrame() {
        if (_recording) _frames.push_back(std::move(_current));
        _current = {};
    }
    const std::vector<Frame>& Frames() const { return _frames; }
    // The frame being recorded, until EndFrame.
    const Frame& CurrentFrame() const { return _current; }

    // Each call is timed for the renderer's part alone: what the recording itself costs (noting
    // the textures, keeping a copy of the list) goes to RecordingCpuSeconds, not to the game.
    void Upload(engine::Texture& texture) override {
        double cpu = ThreadCpuSeconds();
        Note(texture);
        cpu = Record(cpu);
        const double wall = WallSeconds();
        SdlBackend::Upload(texture);
        _current.backendSeconds += WallSeconds() - wall;
        cpu = Rendered(cpu);
        Sent(texture);
        Record(cpu);
    }
    void Draw(const engine::DrawList& list, engine::Color clear) override {
        double cpu = ThreadCpuSeconds();
        for (const engine::DrawItem& item : list.Items())
            if (item.texture) Note(*item.texture);
        if (_recording) {
            _current.list = list;
            _current.clear = clear;
        }
        cpu = Record(cpu);
        const double wall = WallSeconds();
        SdlBackend::Draw(list, clear);
        _current.backendSeconds += WallSeconds() - wall;
        cpu = Rendered(cpu);
        for (const engine::DrawItem& item : list.Items())
            if (item.texture) Sent(*item.texture);
        Record(cpu);
    }
    float WaitForNextFrame(int targetFrameRate) override {
        const double wall = WallSeconds();
        const float delta = SdlBackend::WaitForNextFrame(targetFrameRate);
        _current.waitSeconds += WallSeconds() - wall;
        return delta;
    }
    void Present() override {
        const double cpu = ThreadCpuSeconds(), wall = WallSeconds();
        _current.presented = true;
        SdlBackend::Present();
        _current.backendSeconds += WallSeconds() - wall;
        Rendered(cpu);
    }
    // The main thread's CPU in the recording's own bookkeeping, to take off the game's.
    double RecordingCpuSeconds() const { return _recordingCpu; }
    // The main thread's CPU in this backend's uploads, draws and presents while recording.
    double BackendCpuSeconds() const { return _backendCpu; }
    size_t UploadsRecorded() const {
        size_t n = 0;
        for (const Frame& f : _frames)
            n += f.uploads.size();
        return n;
    }

    // Each recorded frame replayed through a renderer of its own, made for the replay (one that
    // drew these frames before would have its drawing code built already): its uploads (of textures
    // of the same sizes, made beforehand), its list drawn and presented as it was, at the game's pace
    // of 60 frames a second (a renderer whose threads wait between frames costs more to wake than one
    // drawing back to back). The pictures the lists draw are on it before the first frame, as the
    // game sends them ahead. The main thread's CPU and the wall time of each frame.
    struct Replayed {
        std::vector<double> cpuSeconds, wallSeconds;
    };
    Replayed Replay() const {
        Replayed replayed;
        std::shared_ptr<RecordingBackend> floor = Open();
        if (!floor) return replayed;
        for (const Frame& frame : _frames)
            if (frame.list)
                for (const engine::DrawItem& item : frame.list->Items())
                    if (item.texture) floor->SdlBackend::Upload(*item.texture);
        double due = WallSeconds();
        for (const Frame& frame : _frames) {
            if (const double early = due - WallSeconds(); early > 0)
                SDL_Delay(static_cast<Uint32>(early * 1000.0));
            due = WallSeconds() + 1.0 / 60.0;
            std::vector<std::shared_ptr<engine::Texture>> sent;
            for (const Sending& upload : frame.uploads)
                sent.push_back(floor->TextureLike(upload));
            const double cpu = ThreadCpuSeconds(), wall = WallSeconds();
            for (const auto& texture : sent)
                floor->SdlBackend::Upload(*texture);
            if (frame.list) floor->SdlBackend::Draw(*frame.list, frame.clear);
            if (frame.presented) floor->SdlBackend::Present();
            replayed.cpuSeconds.push_back(ThreadCpuSeconds() - cpu);
            replayed.wallSeconds.push_back(WallSeconds() - wall);
        }
        return replayed;
    }

private:
    bool _recording = false;
    double _backendCpu = 0, _recordingCpu = 0;

    // Adds the CPU since `since` to the recording's or the renderer's share; the time now.
    double Record(double since) {
        const double now = ThreadCpuSeconds();
        _recordingCpu += now - since;
        return now;
    }
    double Rendered(double since) {
        const double now = ThreadCpuSeconds();
        _backendCpu += now - since;
        return now;
    }
    Frame _current;
    std::vector<Frame> _frames;
    // The content version last sent, by the backend's own record of each texture (made at its first
    // upload, so a texture without one was never sent).
    std::map<const void*, uint64_t> _sentVersions;

    // The backend sends a texture it never sent, or whose content changed since it did.
    void Note(const engine::Texture& texture) {
        const bool fresh = !texture.backendData;
        if (!fresh) {
            auto it = _sentVersions.find(texture.backendData.get());
            if (it != _sentVersions.end() && it->second == texture.Version()) return;
        }
        if (!_recording) return;
        const engine::PixelRect dirty = texture.DirtyRect();
        const bool whole =
            fresh || dirty.Empty() || dirty == engine::PixelRect{0, 0, texture.Width(), texture.Height()};
        _current.uploads.push_back({texture.Width(), texture.Height(), whole ? engine::PixelRect{} : dirty});
    }

    void Sent(const engine::Texture& texture) {
        if (texture.backendData) _sentVersions[texture.backendData.get()] = texture.Version();
    }

    // A texture ready to send as the recorded upload did; one sent in part was sent whole before.
    std::shared_ptr<engine::Texture> TextureLike(const Sending& upload) {
        auto texture = std::make_shared<engine::Texture>(
            upload.width, upload.height,
            std::vector<engine::Rgba8>(static_cast<size_t>(upload.width) * upload.height,
                                       engine::Rgba8{200, 150, 100, 255}));
        texture->SetKeepsPixels(true);
        texture->Apply();
        if (!upload.part.Empty()) {
            SdlBackend::Upload(*texture);
            texture->Apply(upload.part);
        }
        return texture;
    }
};

}  // namespace benchsupport
