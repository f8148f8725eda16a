/*
 * Owns what the module's services share: the state container, the network manager, the media cache
 * and a default clock. Network and cache are created on first use, the cache on top of the
 * network, and shutdown starts with the container. Cells reach the context through
 * moduleContextProvider, QML objects through a property of their engine. Cache trouble, refused
 * launch messages and failed service calls all leave through reportError() as errorOccurred.
 */
#include "kelu_components/services/ModuleContext.h"

#include "kelu_api/NetworkHttpTransport.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/SystemClock.h"

#include <QDir>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QStandardPaths>

namespace kelu {

namespace {
constexpr const char* kEngineProperty = "_kelu_module_context";
}

// The builder just throws, so a container without the override set in the constructor fails at the
// first read.
const state::Provider<ModuleContext*>
    moduleContextProvider("moduleContextProvider", [](state::Ref&) -> ModuleContext* {
        throw std::logic_error("moduleContextProvider is set by its ModuleContext");
    });

// m_clock reads m_options because `options` has already been moved from; m_options must therefore
// stay declared before m_clock.
ModuleContext::ModuleContext(BinaryMessenger& messenger, PlatformServices& platform,
                             ModuleContextOptions options, QObject* parent)
    : QObject(parent)
    , m_messenger(messenger)
    , m_platform(platform)
    , m_options(std::move(options))
    , m_clock(m_options.clock)
    , m_container(std::make_unique<state::Container>()) {
    if (!m_clock) {
        m_ownClock = std::make_unique<SystemClock>();
        m_clock = m_ownClock.get();
    }
    m_container->overrideWithValue(moduleContextProvider.cell(), this);
    connect(this, &ModuleContext::mediaCacheUnavailable, this, [this](const QString& reason) {
        reportError({QString::fromLatin1(ModuleError::kMediaCacheUnavailable),
                     QStringLiteral("the media cache cannot be used: ") + reason,
                     {},
                     0});
    });
}

ModuleContext::~ModuleContext() {
    // What is cut short now is no failure the host needs to hear of.
    if (m_network)
        disconnect(m_network.get(), nullptr, this, nullptr);
    // Cells first: players and downloads they hold go before the cache and the network.
    m_container.reset();
    m_mediaCache.reset();
    // A request still in flight is aborted, so the coroutine waiting for it finishes (with a
    // transport failure nobody hears) instead of waiting for ever on a reply that is deleted
    // with the network and leaking its frame.
    if (m_network) {
        // The list is a copy, so handlers that run during abort() and change the manager's
        // children do not disturb the loop.
        const auto replies = m_network->findChildren<QNetworkReply*>();
        for (QNetworkReply* reply : replies)
            reply->abort();
    }
}

QNetworkAccessManager& ModuleContext::network() {
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // A redirect that changes scheme, host or port is refused, for example from https to http
        // on the same host.
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        connect(m_network.get(), &QNetworkAccessManager::finished, this,
                &ModuleContext::serviceCallFinished);
    }
    return *m_network;
}

MediaCache& ModuleContext::mediaCache() {
    if (!m_mediaCache) {
        // Calling network() here ensures the manager exists before the cache takes a reference to
        // it.
        m_mediaCache = std::make_unique<MediaCache>(cacheDirectory(), network());
        connect(m_mediaCache.get(), &MediaCache::unavailable, this,
                &ModuleContext::mediaCacheUnavailable);
    }
    return *m_mediaCache;
}

void ModuleContext::reportError(const ModuleError& error) {
    emit errorOccurred(error);
}

void ModuleContext::serviceCallFinished(QNetworkReply* reply) {
    // The manager signals every finished request, media downloads included; requests without this
    // mark are ignored.
    if (!reply->request().attribute(kServiceCallAttribute).toBool())
        return;
    // Without an HTTP answer the attribute is empty and toInt() gives 0. So 304 returns quietly
    // below, 404 is reported as an answer, and 0 as a failure with Qt's error text.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status > 0 && status < 400)
        return;
    const QString operation = serviceOperation(reply->operation(), reply->url());
    QString message;
    if (status > 0) {
        message = operation + QStringLiteral(" answered HTTP ") + QString::number(status);
    } else {
        // Qt's texts may quote the whole address; only its path may show.
        QString why = reply->errorString();
        // Both spellings are replaced because they can differ: a space in the path may show as a
        // space in one and as %20 in the other.
        why.replace(reply->url().toString(), reply->url().path());
        why.replace(reply->url().toEncoded(), reply->url().path());
        message = operation + QStringLiteral(" failed: ") + why;
    }
    reportError({QString::fromLatin1(ModuleError::kServiceFailed), message, operation, status});
}

QString ModuleContext::cacheDirectory() const {
    if (!m_options.cacheDirectory.isEmpty())
        return m_options.cacheDirectory;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("kelu_media"));
}

void ModuleContext::attachTo(QQmlEngine* engine) {
    // Stored as QObject*, the type fromEngine() asks for; the engine does not take ownership.
    engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

ModuleContext* ModuleContext::fromEngine(const QQmlEngine* engine) {
    if (!engine)
        return nullptr;
    // An engine that was never attached has no such property, which ends as null here.
    return qobject_cast<ModuleContext*>(engine->property(kEngineProperty).value<QObject*>());
}

ModuleContext* ModuleContext::fromObject(const QObject* qmlObject) {
    return fromEngine(qmlEngine(qmlObject));
}

} // namespace kelu
