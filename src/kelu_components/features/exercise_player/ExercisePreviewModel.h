/*
 * Exposes a load state and the fields of one exercise as read-only QML properties beside a
 * settable id. QML assigns the id while it builds the object, componentComplete then starts the
 * load, and the getters read m_status, m_name and m_media, which the load fills. The properties
 * share the changed signal, so one emit refreshes every binding.
 */
#pragma once

#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleContext;

// Fetches one prescribed exercise and its video's cache entry for the player preview page.
class ExercisePreviewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int prescribedExerciseId MEMBER m_id NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY changed)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY changed)
    Q_PROPERTY(QString nameClipUrl READ nameClipUrl NOTIFY changed)
    Q_PROPERTY(QString formTipsClipUrl READ formTipsClipUrl NOTIFY changed)
    Q_PROPERTY(QStringList cueTexts READ cueTexts NOTIFY changed)
    Q_PROPERTY(QString cachedFile READ cachedFile NOTIFY changed)

public:
    // Loading is the starting value and lasts until the load succeeds or fails.
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit ExercisePreviewModel(QObject* parent = nullptr);
    ~ExercisePreviewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    Status status() const { return m_status; }
    QString name() const { return m_name; }
    int durationSeconds() const { return m_media.durationSeconds; }
    QString videoUrl() const { return m_media.videoUrl; }
    QString nameClipUrl() const { return m_media.nameClipUrl; }
    QString formTipsClipUrl() const { return m_media.formTipsClipUrl; }
    QStringList cueTexts() const { return m_media.cueTexts; }
    // QML gets an empty string when there is no local copy.
    QString cachedFile() const { return m_media.cachedFile.value_or(QString()); }

signals:
    void changed();

private:
    QCoro::Task<void> load();

    // Null until componentComplete looks it up; load dereferences it without a test, so it must
    // not run earlier.
    ModuleContext* m_context = nullptr;
    int m_id = 1;
    Status m_status = Loading;
    QString m_name;
    ExerciseMedia m_media;
};

} // namespace kelu
