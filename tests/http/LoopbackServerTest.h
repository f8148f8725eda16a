#pragma once

#include "RecordingServer.h"

#include <QNetworkAccessManager>
#include <QString>
#include <gtest/gtest.h>

namespace kelu::test {

// A recording loopback server, ready for requests at `base`, and the network access the client
// under test sends through.
class LoopbackServerTest : public ::testing::Test {
protected:
    static inline const QString kKey = QStringLiteral("secret-key-1234");

    void SetUp() override { base = QString::fromStdString(server.start()); }

    RecordingServer server;
    QNetworkAccessManager network; // closes its connections before the server stops
    QString base;
};

} // namespace kelu::test
