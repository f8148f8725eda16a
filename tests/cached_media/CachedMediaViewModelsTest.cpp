// What the media components' view-models show for the states of their cells, made without a
// QML engine (the cells stand in with fixed values), and each property's signal only when that
// property changed.
#include "BareModule.h"
#include "kelu_components/common_widgets/video_player/CachedImageViewModel.h"
#include "kelu_components/common_widgets/video_player/CachedVideoPlayerViewModel.h"
#include "kelu_components/common_widgets/video_player/CachedVideoPlayerWidgetViewModel.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/CachedImageProvider.h"
#include "kelu_components/services/VideoPlayerNotifier.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace kelu;

namespace {

// Each test puts a fixed value into a bare module's container in place of a provider, builds a
// view-model over that module's context, gives it a URL, starts it and compares its properties.
// The override is made for a particular URL, so a view-model sees the prepared value when it is
// given that same URL. The mapping tests walk a table or the cell states with a new module each
// time. The last test instead keeps one model alive and changes its URL after the start, counting
// signals.
const QString kUrl = QStringLiteral("http://media.test/a");

// A cell's state: data, loading or failed.
enum class CellState { Data, Loading, Failed };

// `data` is used only in the Data state. For Loading and Failed it is dropped, which is why the
// tables pass an empty URL or no entry there.
template<class T>
state::AsyncValue<T> valueOf(CellState cell, T data) {
    switch (cell) {
    case CellState::Data:
        return state::AsyncValue<T>::data(std::move(data));
    case CellState::Loading:
        return state::AsyncValue<T>::loading();
    case CellState::Failed:
        // Leaves the switch for the error return below, so the function returns a value on every
        // path.
        break;
    }
    return state::AsyncValue<T>::error(std::make_exception_ptr(std::runtime_error("gone")));
}

// Sets the path alone, as the mapping test compares nothing else of an entry; the other fields
// keep their defaults.
MediaCacheEntry stored(const QString& path) {
    MediaCacheEntry entry;
    entry.localPath = path;
    return entry;
}

// The override is made for kUrl in every row, also the first, where the model gets an empty URL.
// That row therefore expects Ready and empty at once, while a loading or failed cell has no source
// yet but is not empty.
TEST(CachedImageViewMapping, ShowsNothingForNoUrlAndTheSourceOnceReady) {
    struct Case {
        const char* name;
        QString url;
        CellState cell;
        QUrl cellSource;
        AsyncStatus::Value status;
        bool empty;
        QUrl source;
    };
    const QUrl file = QUrl::fromLocalFile("/cache/a.png");
    const Case cases[] = {
        {"no URL", "", CellState::Data, {}, AsyncStatus::Ready, true, {}},
        {"a stored file", kUrl, CellState::Data, file, AsyncStatus::Ready, false, file},
        {"the network URL, the cache cannot keep it", kUrl, CellState::Data, QUrl(kUrl),
         AsyncStatus::Ready, false, QUrl(kUrl)},
        {"loading", kUrl, CellState::Loading, {}, AsyncStatus::Loading, false, {}},
        {"failed", kUrl, CellState::Failed, {}, AsyncStatus::Failed, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the model, so it is destroyed after it: the model holds a pointer to
        // this module's context.
        test::BareModule module;
        module.context.container().overrideWithValue(cachedImageProvider(kUrl),
                                                     valueOf(c.cell, c.cellSource));
        CachedImageViewModel model({.context = &module.context});
        model.setUrl(c.url);
        model.start();
        EXPECT_EQ(model.status(), c.status);
        EXPECT_EQ(model.empty(), c.empty);
        EXPECT_EQ(model.source(), c.source);
    }
}

// A lookup that found nothing is still Data: nullopt gives Ready with an empty file, and only the
// status tells it from loading or failed.
TEST(CachedVideoPlayerViewMapping, PlaysTheStoredFileOrStreams) {
    struct Case {
        const char* name;
        CellState cell;
        std::optional<MediaCacheEntry> entry;
        AsyncStatus::Value status;
        QString file;
    };
    const Case cases[] = {
        {"stored", CellState::Data, stored("/cache/v.mp4"), AsyncStatus::Ready, "/cache/v.mp4"},
        {"not stored: it streams", CellState::Data, std::nullopt, AsyncStatus::Ready, ""},
        {"loading", CellState::Loading, std::nullopt, AsyncStatus::Loading, ""},
        {"failed", CellState::Failed, std::nullopt, AsyncStatus::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BareModule module;
        module.context.container().overrideWithValue(cachedFileProvider(kUrl),
                                                     valueOf(c.cell, c.entry));
        CachedVideoPlayerViewModel model({.context = &module.context});
        model.setUrl(kUrl);
        model.start();
        EXPECT_EQ(model.status(), c.status);
        EXPECT_EQ(model.file(), c.file);
    }
}

TEST(CachedVideoPlayerWidgetViewMapping, ShowsTheControllerOnlyOnceReady) {
    for (const CellState cell : {CellState::Data, CellState::Loading, CellState::Failed}) {
        SCOPED_TRACE(int(cell));
        test::BareModule module;
        // The test keeps its own reference, so the pointer compared below stays valid even in the
        // states where valueOf drops the controller.
        auto controller = std::make_shared<VideoController>(QUrl());
        module.context.container().overrideWithValue(videoPlayerNotifierProvider(kUrl),
                                                     valueOf(cell, controller));
        CachedVideoPlayerWidgetViewModel model({.context = &module.context});
        model.setUrl(kUrl);
        model.start();
        EXPECT_EQ(model.controller(), cell == CellState::Data ? controller.get() : nullptr);
    }
}

// Each property's signal only when its own value changed: another URL that is not empty
// either leaves `empty` alone, and a source that stays empty is not signalled.
TEST(CachedImageViewModelProperties, EachSignalOnlyForItsOwnField) {
    test::BareModule module;
    const QString other = QStringLiteral("http://media.test/b");
    const QUrl file = QUrl::fromLocalFile("/cache/a.png");
    module.context.container().overrideWithValue(cachedImageProvider(kUrl),
                                                 state::AsyncValue<QUrl>::data(file));
    module.context.container().overrideWithValue(cachedImageProvider(other),
                                                 state::AsyncValue<QUrl>::loading());
    CachedImageViewModel model({.context = &module.context});
    // Started without a URL, so the model is empty before the spies are attached and their counts
    // begin at zero.
    model.start();
    ASSERT_TRUE(model.empty());
    QSignalSpy empty(&model, &CachedImageViewModel::emptyChanged);
    QSignalSpy source(&model, &CachedImageViewModel::sourceChanged);

    struct Step {
        QString url;
        int emptySignals; // in all, after this step
        int sourceSignals;
    };
    // kUrl ends `empty` and brings the file: 1, 1. The other URL is still loading, so only the
    // source is cleared: 1, 2. No URL sets `empty` again with the source already blank: 2, 2. The
    // last step ends `empty` once more: 3, 2.
    const Step steps[] = {{kUrl, 1, 1}, {other, 1, 2}, {"", 2, 2}, {other, 3, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.url.toStdString());
        model.setUrl(step.url);
        EXPECT_EQ(empty.count(), step.emptySignals);
        EXPECT_EQ(source.count(), step.sourceSignals);
    }
}

} // namespace
