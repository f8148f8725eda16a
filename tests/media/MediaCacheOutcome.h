/*
 * Turns the result or MediaCacheError of a cache coroutine into a plain record, and pumps the
 * event loop until that record is filled in.
 */
#pragma once

#include "TestEventLoop.h"
#include "kelu_components/platform/MediaCacheError.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace kelu::test {

// How one fetch or download of a media cache ended.
struct MediaCacheOutcome {
    bool done = false;
    QString path;
    std::string error;
    MediaCacheError::Kind kind = MediaCacheError::Kind::Transfer;
};

// `out` is written after the wait, so it must live until done is set. Exceptions of other types
// are not caught and leave done false.
inline QCoro::Task<> collect(QCoro::Task<QString> task, MediaCacheOutcome* out) {
    try {
        out->path = co_await std::move(task);
    } catch (const MediaCacheError& e) {
        out->error = e.what();
        out->kind = e.kind();
    }
    out->done = true;
}

// Runs the event loop until `task` ends.
inline MediaCacheOutcome wait(QCoro::Task<QString> task, int timeoutMs = 20000) {
    MediaCacheOutcome out;
    auto runner = collect(std::move(task), &out);
    EXPECT_TRUE(processEventsUntil([&] { return out.done; }, timeoutMs));
    return out;
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kelu::test
