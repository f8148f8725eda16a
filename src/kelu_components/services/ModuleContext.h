#pragma once

#include "kelu/ModuleError.h"
#include "kelu_components/platform/Clock.h"
#include "kelu_components/state/Container.h"
#include "kelu_components/state/Provider.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkReply;
class QQmlEngine;

namespace kelu {

class BinaryMessenger;
class MediaCache;
class PlatformServices;

struct ModuleContextOptions {
    // Full name of the host channel (prefix + ".test_kelu_module/result").
    QString channelName;
    // Folder of the media cache; empty: under the platform cache location.
    QString cacheDirectory;
    // Time source; null: the real clock. Not owned.
    Clock* clock = nullptr;
};

// One module instance: its state container, clock, network access, platform services and the
// module's end of the host messenger. Nothing here is global, so tests create as many as they
// like. Cells reach it through moduleContextProvider; QML through its engine.
class ModuleContext : public QObject {
    Q_OBJECT
public:
    ModuleContext(BinaryMessenger& messenger, PlatformServices& platform,
                  ModuleContextOptions options, QObject* parent = nullptr);
    ~ModuleContext() override;

    state::Container& container() { return *m_container; }
    Clock& clock() { return *m_clock; }
    // Made on first use: the start page needs no network.
    QNetworkAccessManager& network();
    PlatformServices& platform() { return m_platform; }
    BinaryMessenger& messenger() { return m_messenger; }
    const QString& channelName() const { return m_options.channelName; }
    QString cacheDirectory() const;
    // The media cache of this instance, created on first use in cacheDirectory(); when that
    // folder cannot be used it keeps media in a private temporary folder instead (and
    // mediaCacheUnavailable tells why).
    MediaCache& mediaCache();

    // Tells the host (errorOccurred) about a failure it may want to know of.
    void reportError(const ModuleError& error);

    // QML finds the instance through the engine that draws it.
    void attachTo(QQmlEngine* engine);
    static ModuleContext* fromEngine(const QQmlEngine* engine);
    static ModuleContext* fromObject(const QObject* qmlObject);

signals:
    void errorOccurred(const kelu::ModuleError& error);
    // Once per run at most: the media cache's folder cannot be used, or stored media cannot be
    // written there (a full disk). Screens still show media; this is for the host to hear.
    void mediaCacheUnavailable(const QString& reason);

private:
    void serviceCallFinished(QNetworkReply* reply);

    BinaryMessenger& m_messenger;
    PlatformServices& m_platform;
    ModuleContextOptions m_options;
    std::unique_ptr<Clock> m_ownClock;
    Clock* m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<MediaCache> m_mediaCache;
    // Last, so cells go before what they use.
    std::unique_ptr<state::Container> m_container;
};

// The module instance, for cells. Set by ModuleContext on its own container.
extern const state::Provider<ModuleContext*> moduleContextProvider;

} // namespace kelu
