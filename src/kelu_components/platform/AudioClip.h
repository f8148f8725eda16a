#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace kelu {

// One clip of an audio playlist: a URL (streamed, or a local file) or a packaged asset such as
// "assets/audio/audio-half-way.mp3".
struct AudioClip {
    enum class Kind { Url, Asset };

    Kind kind = Kind::Url;
    QString location;

    static AudioClip url(const QString& text) { return {Kind::Url, text}; }
    static AudioClip asset(const QString& path) { return {Kind::Asset, path}; }

    // What a media player opens; empty when there is nothing playable to open (an empty URL, a
    // scheme other than http(s)/file, an asset path that leaves the asset folder).
    QUrl resolvedUrl() const {
        if (kind == Kind::Asset) {
            if (location.isEmpty() || location.startsWith('/') || location.contains("..") ||
                location.contains('\\') || location.contains(':'))
                return {};
            return QUrl(QStringLiteral("qrc:/kelu/") + location);
        }
        const QUrl u(location);
        const QString scheme = u.scheme().toLower();
        if (!u.isValid() || !(scheme == "http" || scheme == "https" || scheme == "file"))
            return {};
        return u;
    }

    QString toString() const {
        return (kind == Kind::Asset ? QStringLiteral("asset:") : QStringLiteral("url:")) + location;
    }

    bool operator==(const AudioClip&) const = default;
};

} // namespace kelu
