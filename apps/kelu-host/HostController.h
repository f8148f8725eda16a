#pragma once

#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace kelu {
class KeluModule;
}

// The sample host's own screen logic: launch presets, opening the module, the last report.
class HostController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(QString lastReport READ lastReport NOTIFY lastReportChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString serviceAddress READ serviceAddress CONSTANT)
public:
    HostController(kelu::KeluModule& module, QString apiBaseUrl, QString apiKey,
                   QObject* parent = nullptr);

    QVariantList presets() const;
    QString lastReport() const { return m_lastReport; }
    QString lastError() const { return m_lastError; }
    QString serviceAddress() const { return m_apiBaseUrl; }

    // The launch JSON of a preset, with the service address and key filled in.
    static QString launchJson(const QString& apiBaseUrl, const QString& apiKey,
                              const QString& startingPage, int id = 0);
    // Replaces ${API_BASE_URL} and ${API_KEY} in a launch text and adds the launch defaults the
    // message does not set.
    QString expand(QString json) const;
    // Launch keys (a theme, say) for every message that does not set them itself.
    void setLaunchDefaults(const QJsonObject& keys) { m_launchDefaults = keys; }

    // Opens the module over the host window and sends `json` as the launch message; with a
    // page URL, that page is then shown over the start page (previews of single parts).
    Q_INVOKABLE void openModule(const QString& json, const QString& page = {});
    // Shows any page by its QML URL over the module's pages; an error text, or nothing when
    // the page was handed to the module's navigator.
    QString showPage(const QUrl& page, const QVariantMap& properties = {});

signals:
    void lastReportChanged();
    void lastErrorChanged();

private:
    kelu::KeluModule& m_module;
    QString m_apiBaseUrl;
    QString m_apiKey;
    QJsonObject m_launchDefaults;
    QString m_lastReport;
    QString m_lastError;
};
