/*
 * Opens the module from the host's screen and supplies the launch messages for it. presets()
 * offers ready-made messages with placeholders, openModule() passes the chosen one through
 * expand() and sends it, and the reply sets the last error and may lead on to showPage(). Usage
 * reports from the module are kept as the last report, with a signal for each.
 */
#include "HostController.h"

#include "kelu/KeluModule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

HostController::HostController(kelu::KeluModule& module, QString apiBaseUrl, QString apiKey,
                               QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_apiBaseUrl(std::move(apiBaseUrl))
    , m_apiKey(std::move(apiKey)) {
    connect(&m_module, &kelu::KeluModule::usageReportReceived, this,
            [this](const kelu::UsageReport& report) {
                // Stored before the signal goes out, so whoever reads the report in response gets
                // the new one.
                m_lastReport = report.json;
                emit lastReportChanged();
            });
}

QString HostController::launchJson(const QString& apiBaseUrl, const QString& apiKey,
                                   const QString& startingPage, int id) {
    QJsonObject o{{"apiKey", apiKey},
                  {"userId", "demo-user"},
                  {"apiBaseUrl", apiBaseUrl},
                  {"startingPage", startingPage}};
    // The id is sent only for the two pages that take one, each under its own key: "relief" with 4
    // adds reliefId 4, while for "directory" the id is ignored.
    if (startingPage == u"assessment")
        o.insert("assessmentId", id);
    if (startingPage == u"relief")
        o.insert("reliefId", id);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QVariantList HostController::presets() const {
    struct Preset {
        const char* title;
        const char* page;
        int id;
    };
    static const Preset table[] = {
        {"Directory", "directory", 0},         {"Dashboard", "movement-health-dashboard", 0},
        {"Assessments", "assessments", 0},     {"One assessment", "assessment", 101},
        {"Prescriptions", "prescriptions", 0}, {"Session builder", "workout", 0},
        {"Your sessions", "minis", 0},         {"Relief flow", "relief", 4},
    };
    // One exercise with its timer and spoken cues, on its own.
    static const char* kPlayerPreview =
        "qrc:/qt/qml/Kelu/Features/ExercisePlayer/ExercisePlayerPreviewPage.qml";
    QVariantList list;
    for (const auto& p : table)
        list << QVariantMap{
            {"title", QString::fromLatin1(p.title)},
            // The key stays a placeholder on screen; it is filled in when the module opens.
            {"json", launchJson(QStringLiteral("${API_BASE_URL}"), QStringLiteral("${API_KEY}"),
                                QString::fromLatin1(p.page), p.id)}};
    // This is the only preset with a "page" entry. It launches the directory first, and the page
    // is then meant to go on top of it.
    list << QVariantMap{
        {"title", QStringLiteral("Player preview")},
        {"json", launchJson(QStringLiteral("${API_BASE_URL}"), QStringLiteral("${API_KEY}"),
                            QStringLiteral("directory"))},
        {"page", QString::fromLatin1(kPlayerPreview)}};
    return list;
}

QString HostController::expand(QString json) const {
    // The placeholders are replaced in the plain text, before parsing, so they work at any depth
    // of the message. Defaults are merged later, so a placeholder inside a default is not filled
    // in here.
    json.replace(QStringLiteral("${API_BASE_URL}"), m_apiBaseUrl)
        .replace(QStringLiteral("${API_KEY}"), m_apiKey);
    // Without defaults the text keeps its own layout; with them it is parsed and written again in
    // compact form.
    if (m_launchDefaults.isEmpty())
        return json;
    QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return json; // sent as it is, for the module to refuse
    QJsonObject message = doc.object();
    for (auto it = m_launchDefaults.begin(); it != m_launchDefaults.end(); ++it)
        if (!message.contains(it.key()))
            message.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void HostController::openModule(const QString& json, const QString& page) {
    // The window is this object's parent; with a parent of another type the cast gives null, and
    // that is what open() receives.
    auto* window = qobject_cast<QQuickWindow*>(parent());
    m_module.open(window);
    m_module.sendLaunchMessage(expand(json), [this, page](const kelu::KeluReply& reply) {
        // A successful launch clears the error left by an earlier one.
        m_lastError = reply.ok ? QString() : reply.errorMessage;
        emit lastErrorChanged();
        // The extra page waits for a successful reply, so a refused launch does not push it.
        if (reply.ok && !page.isEmpty())
            showPage(QUrl(page));
    });
}

QString HostController::showPage(const QUrl& page, const QVariantMap& properties) {
    // Through the shell's navigator, reached by the meta-object system like any QML property.
    QObject* root = m_module.rootItem();
    // A missing property, or one that holds no object, gives null, and each link checks the one
    // before it, so a break anywhere in the chain ends in the error text below.
    QObject* shell = root ? root->property("shell").value<QObject*>() : nullptr;
    QObject* navigator = shell ? shell->property("navigator").value<QObject*>() : nullptr;
    if (!navigator)
        return QStringLiteral("the module is not open");
    // The method is found by name at run time, so renaming pushPage or changing its parameter
    // types would not be noticed by the compiler.
    QMetaObject::invokeMethod(navigator, "pushPage", Q_ARG(QUrl, page),
                              Q_ARG(QVariantMap, properties));
    return {};
}
