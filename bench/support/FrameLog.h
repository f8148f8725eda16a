#pragma once

// What a frame of a Qt Quick window costs. Qt's threaded render loop makes a frame in two
// halves:
//   GUI thread:    UpdateRequest -> polish -> afterAnimating -> posts the sync and blocks;
//   render thread: beforeFrameBegin -> beforeSynchronizing -> (item nodes updated while the GUI
//                  thread waits) -> afterSynchronizing -> wakes the GUI thread -> render ->
//                  swap -> frameSwapped;
//   GUI thread, once woken: advances the animations (bindings, scripts) for the next frame,
//                  while the render thread draws this one.
// Between two syncs the GUI thread also runs timers, media and network callbacks and input;
// all of that stands between the user and the next frame. So a frame's time here is
//   the GUI thread's CPU time from the previous frame's synchronisation to this one's, which
//   holds the animation advance, every event handled in between, this frame's polish and
//   what runs on afterAnimating, and no idle or blocked time (the block during the sync is
//   the render thread's part, counted there);
// + the render thread's wall time from beforeFrameBegin to frameSwapped (synchronisation,
//   render, swap). Xvfb has no vertical sync, so the swap waits for nothing but the copy.
// Not counted: the GUI thread's wait for the render thread to take the sync while it still
// draws the previous frame (the two overlap), and either thread's idle time.
// A frame the render thread draws without a sync (a render-thread animator) has no GUI part.

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <pthread.h>
#include <utility>
#include <vector>

namespace kelu::bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A thread's CPU time so far, in ms.
inline double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

struct Frame {
    double guiMs = 0;    // GUI thread CPU since the previous sync request
    double renderMs = 0; // render thread, beforeFrameBegin to frameSwapped
    double syncMs = 0;   // of which the synchronisation
    double drawMs = 0;   // and the rendering before the swap
    bool synced = false;
    Clock::time_point syncedAt; // beforeSynchronizing
    Clock::time_point swappedAt;
    double ms() const { return guiMs + renderMs; }
};

// Frames as the render thread finishes them; read by the GUI thread between phases.
class FrameLog {
public:
    // Made on the GUI thread.
    explicit FrameLog(QQuickWindow& window) {
        pthread_getcpuclockid(pthread_self(), &m_guiClock);
        QObject::connect(
            &window, &QQuickWindow::beforeFrameBegin, &window,
            [this] {
                m_current = Frame{};
                m_frameBegin = Clock::now();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] {
                m_current.synced = true;
                m_current.syncedAt = Clock::now();
                // The GUI thread waits for this sync, so its clock stands still until then.
                const double cpu = cpuMs(m_guiClock);
                m_current.guiMs = m_lastSyncCpu < 0 ? 0 : cpu - m_lastSyncCpu;
                m_lastSyncCpu = cpu;
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this] { m_current.syncMs = msBetween(m_current.syncedAt, Clock::now()); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &window,
            [this] { m_drawBegin = Clock::now(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [this] { m_current.drawMs = msBetween(m_drawBegin, Clock::now()); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                m_current.swappedAt = Clock::now();
                m_current.renderMs = msBetween(m_frameBegin, m_current.swappedAt);
                QMutexLocker lock(&m_mutex);
                m_frames.push_back(m_current);
            },
            Qt::DirectConnection);
    }
    std::vector<Frame> take() {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_frames, {});
    }

private:
    clockid_t m_guiClock{};
    // Render thread only.
    double m_lastSyncCpu = -1;
    Frame m_current;
    Clock::time_point m_frameBegin;
    Clock::time_point m_drawBegin;

    QMutex m_mutex;
    std::vector<Frame> m_frames;
};

} // namespace kelu::bench
