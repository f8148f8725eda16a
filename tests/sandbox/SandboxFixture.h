/*
 * Gives the sandbox tests a running server, a client for it and helpers for requests. SetUp starts
 * the server and points the client at the address it reports; get and post add the key, and
 * getEnvelope and postEnvelope hand the answer to envelopeOf, which expects status 200 and parses
 * the body. A test that expects another status therefore has to use get or post.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "kelu_sandbox/SandboxServer.h"

namespace kelu::sandbox::test {

using Json = nlohmann::ordered_json;

// A sandbox with the committed content on an ephemeral loopback port, and a client for it.
class SandboxFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = "test-key";

    void SetUp() override {
        server = std::make_unique<SandboxServer>(SandboxServer::Options{kKey});
        // The server must start before the client is built, because the URL it returns holds the
        // port.
        base = server->start();
        client = std::make_unique<httplib::Client>(base);
        client->set_read_timeout(10, 0);
    }

    // A test may already have called stop() itself, so a second call has to do no harm.
    void TearDown() override { server->stop(); }

    static httplib::Headers auth() { return {{"Authorization", std::string("Apikey ") + kKey}}; }

    httplib::Result get(const std::string& path, const httplib::Params& params = {}) {
        return client->Get(path, params, auth());
    }

    httplib::Result post(const std::string& path, const std::string& body) {
        return client->Post(path, auth(), body, "application/json");
    }

    // The envelope of a 200 answer; fails the test for any other status or a non-JSON body.
    Json getEnvelope(const std::string& path, const httplib::Params& params = {}) {
        auto res = get(path, params);
        return envelopeOf(res, path);
    }

    Json postEnvelope(const std::string& path, const Json& body) {
        auto res = post(path, body.dump());
        return envelopeOf(res, path);
    }

    // Without a response there is nothing to read, so a transport error is recorded and a null
    // Json returned. A wrong status is recorded too, but the body is still parsed and handed back.
    static Json envelopeOf(const httplib::Result& res, const std::string& path) {
        if (!res) {
            ADD_FAILURE() << path << ": transport error " << static_cast<int>(res.error());
            return {};
        }
        EXPECT_EQ(res->status, 200) << path << ": " << res->body;
        // Passing false makes a parse error yield a discarded value instead of an exception, so
        // the failure message can show the body.
        Json json = Json::parse(res->body, nullptr, false);
        EXPECT_FALSE(json.is_discarded()) << path << ": " << res->body;
        return json;
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream data;
        data << in.rdbuf();
        return data.str();
    }

    static std::filesystem::path mediaDir() { return SandboxServer::defaultContentDir() / "media"; }

    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<httplib::Client> client;
    std::string base;
};

} // namespace kelu::sandbox::test
