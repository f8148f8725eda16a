#pragma once

#include "kelu_components/features/exercise_player/domain/IExerciseVideo.h"

#include <QStringList>

namespace kelu::test {

// A video that records what the player asks of it and becomes ready when the test says so.
class FakeExerciseVideo final : public IExerciseVideo {
public:
    void initialize(std::function<void(bool)> done) override {
        calls << QStringLiteral("initialize");
        m_done = std::move(done);
    }
    void setLooping(bool looping) override {
        calls << QStringLiteral("setLooping(%1)").arg(looping ? "true" : "false");
    }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void seekTo(qint64 ms) override { calls << QStringLiteral("seekTo(%1)").arg(ms); }
    void dispose() override {
        calls << QStringLiteral("dispose");
        disposed = true;
        m_done = nullptr;
    }
    bool isInitialized() const override { return ready; }

    // Finishes initialisation (ok = the media opened).
    void finish(bool ok = true) {
        ready = ok;
        if (auto done = std::move(m_done))
            done(ok);
    }
    bool pending() const { return static_cast<bool>(m_done); }

    QStringList calls;
    bool ready = false;
    bool disposed = false;

private:
    std::function<void(bool)> m_done;
};

} // namespace kelu::test
