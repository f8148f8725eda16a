#include "kelu_components/services/VideoPlayerNotifier.h"

#include "kelu_api/Exception.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/VideoPlayerRepositoryProvider.h"
#include "kelu_components/services/VideoPlayerService.h"

#include <QCoreApplication>

#include <coroutine>

namespace kelu {

namespace {

// Resumes on the next turn of the event loop.
struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace

const state::AsyncNotifierProviderFamily<VideoPlayerNotifier, QString>
    videoPlayerNotifierProvider("videoPlayerNotifierProvider");

QCoro::Task<std::shared_ptr<VideoController>> VideoPlayerNotifier::build() {
    // Everything used after a co_await is a local: the cell (and this notifier) may be gone.
    const QString url = arg<QString>();
    const std::shared_ptr<VideoPlayerService> service =
        ref().watchValue(videoPlayerRepositoryProvider.cell());
    const state::Guard guard = this->guard();

    std::shared_ptr<VideoController> controller = co_await service->getControllerForVideo(url);
    if (!guard) {
        controller->dispose();
        co_return controller; // superseded: not published
    }
    // Registered before the wait, so a cell that goes while the video opens disposes it too,
    // which ends the wait with an error at once, while the cell is still being taken down (its
    // guard has ended by then).
    ref().onDispose([controller] { controller->dispose(); });

    bool opened = true;
    try {
        co_await controller->initialize();
    } catch (...) {
        opened = false;
    }
    if (!opened) {
        controller->dispose();
        // Finish only once the cell is gone, so the failure is not published into it.
        if (!guard) {
            NextTurn turn; // named: GCC 12 destroys a braced temporary awaiter twice
            co_await turn;
        }
        throw Exception(QStringLiteral("Failed to load video"));
    }
    if (!guard)
        co_return controller; // superseded: disposed with its cell, not published
    controller->setLooping(true);
    controller->setVolume(0);
    controller->play();
    co_return controller;
}

} // namespace kelu
