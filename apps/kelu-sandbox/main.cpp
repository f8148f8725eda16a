// kelu-sandbox: serves the sample content until it is stopped with SIGINT or SIGTERM.
//
//   kelu-sandbox --port P (--api-key K | --api-key-file FILE) [--content DIR] [--host H]
//                [--fault PATH=STATUS|malformed|cut|delay:MS]...
//
// Without --content it serves share/kelu/sandbox beside its own folder (the installed content).
// Prints its base URL on stdout, one line. The key can also come from KELU_SANDBOX_API_KEY or a
// file, which keeps it out of the process list; it is never printed.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <pthread.h>

#include "kelu_sandbox/SandboxServer.h"

namespace {

using kelu::sandbox::Fault;
using kelu::sandbox::SandboxServer;

constexpr const char* kUsage =
    "usage: kelu-sandbox --port P (--api-key K | --api-key-file FILE) [--content DIR] [--host H] "
    "[--fault PATH=STATUS|malformed|cut|delay:MS]...\n"
    "Serves the sample content (share/kelu/sandbox of the install, or DIR) until SIGINT or "
    "SIGTERM;\nprints its base URL. The key may also come from KELU_SANDBOX_API_KEY.\n";

int usage(const char* message) {
    std::cerr << "kelu-sandbox: " << message << "\n" << kUsage;
    return 2;
}

bool readKeyFile(const std::string& path, std::string& key) {
    std::ifstream in(path);
    if (!in || !std::getline(in, key)) {
        return false;
    }
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) {
        key.pop_back();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    SandboxServer::Options options;
    if (const char* key = std::getenv("KELU_SANDBOX_API_KEY")) {
        options.apiKey = key;
    }
    std::vector<std::pair<std::string, Fault>> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) {
            return usage(("missing value after " + arg).c_str());
        }
        const std::string value = argv[++i];
        if (arg == "--port") {
            try {
                options.port = std::stoi(value);
            } catch (const std::exception&) {
                return usage("--port needs a number");
            }
            if (options.port < 0 || options.port > 65535) {
                return usage("--port needs a number from 0 to 65535");
            }
        } else if (arg == "--api-key") {
            options.apiKey = value;
        } else if (arg == "--api-key-file") {
            if (!readKeyFile(value, options.apiKey)) {
                return usage("cannot read the key file");
            }
        } else if (arg == "--content") {
            options.contentDir = value;
        } else if (arg == "--host") {
            options.host = value;
        } else if (arg == "--fault") {
            auto eq = value.rfind('=');
            auto fault =
                eq == std::string::npos ? std::nullopt : Fault::parse(value.substr(eq + 1));
            if (!fault || eq == 0 || value[0] != '/') {
                return usage(
                    "--fault needs PATH=STATUS, PATH=malformed, PATH=cut or PATH=delay:MS");
            }
            faults.emplace_back(value.substr(0, eq), *fault);
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    if (options.apiKey.empty()) {
        return usage("an API key is required");
    }

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        SandboxServer server(options);
        for (auto& [path, fault] : faults) {
            server.setFault(path, fault);
        }
        std::cout << server.start() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& e) {
        std::cerr << "kelu-sandbox: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
