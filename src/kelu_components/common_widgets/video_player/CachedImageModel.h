#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// What a CachedImage shows: nothing for an empty URL, else the picture through the media cache
// (a valid stored file, or a fresh download into the cache).
class CachedImageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // The local file to draw once Ready.
    Q_PROPERTY(QUrl source READ source NOTIFY statusChanged)

public:
    enum class Status { Empty, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit CachedImageModel(QObject* parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    Status status() const { return m_status; }
    QUrl source() const { return m_source; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void urlChanged();
    void statusChanged();

private:
    void load();
    void settle(Status status, QUrl source = {});

    QString m_url;
    Status m_status = Status::Empty;
    QUrl m_source;
    bool m_complete = false;
    quint64 m_request = 0;
};

} // namespace kelu
