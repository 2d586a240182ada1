// Every online test: the game fixture (own data folder, nobody signed in, the store build),
// the game's own resources, a real floe-server over HTTPS on loopback with a test authority
// the client trusts, and a running engine whose frames wait for the network when asked.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../GameFixture.h"
#include "OnlineServer.h"
#include "TestCertificates.h"
#include "engine/app/AppSession.h"
#include "engine/core/Log.h"
#include "game/online/HttpCommon.h"
#include "game/online/OnlineSettings.h"

namespace floe::test {

class OnlineFixture : public EngineGameFixture {
protected:
    // `levelsDir`: the level files the server checks runs against (the small test levels).
    explicit OnlineFixture(const std::string& levelsDir = FLOE_ONLINE_TEST_LEVELS)
        : server(std::make_unique<OnlineServer>(temp.path.string(), levelsDir)) {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterEngineComponents();  // the message box template is made of interface parts
        UseServer(server->Url(), OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile);
    }
    ~OnlineFixture() override {
        StopServer();
        OnlineSettings::SetCurrent({});
    }

    void StopServer() {
        // The client goes first, closing its kept connections, so the server stops at once.
        if (HttpCommon* client = engine.FindComponent<HttpCommon>()) {
            GameObject::Destroy(&client->Object());
            Step();
        }
        server.reset();
    }
    // The server stopped and started again on its database, now with `levelsDir`; the client
    // follows it to its new port.
    void RestartServer(const std::string& levelsDir) {
        StopServer();
        server = std::make_unique<OnlineServer>(temp.path.string(), levelsDir);
        UseServer(server->Url(), OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile);
    }

    static void UseServer(const std::string& url, const std::string& key, const std::string& caFile) {
        OnlineSettings settings;
        settings.serverUrl = url;
        settings.signingKey = key;
        settings.caFile = caFile;
        OnlineSettings::SetCurrent(settings);
    }

    HttpCommon& Client() { return *HttpCommon::Instance(); }

    // Frames, each after the replies in flight have come in (at most a few seconds of wall
    // time), until `done` holds; false when it still does not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 45 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (HttpCommon* client = HttpCommon::Existing()) client->WaitForReplies(std::chrono::seconds(5));
            Step();
        }
        return done();
    }
    // Waits (wall time) until the transport has finished every exchange, given-up ones too.
    bool WaitForTransfers(std::chrono::seconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (Client().TransfersInFlight() > 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Game time in frames.
    static int Frames(double seconds) { return int(seconds * GameClock::FRAME_RATE + 0.5); }

    std::unique_ptr<OnlineServer> server;
};

}  // namespace floe::test
