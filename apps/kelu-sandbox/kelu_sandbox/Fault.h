#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelu::sandbox {

// A misbehaviour the sandbox injects for one request path, so tests can drive failure states.
struct Fault {
    enum class Kind {
        Status,        // answer with `status` and `body` (an error envelope when `body` is empty)
        MalformedBody, // answer 200 with a body that is not JSON
        Delay,         // wait `delayMs`, then answer normally
        CutBody,       // send the headers with the full Content-Length, half the body, then close
    };

    Kind kind = Kind::Status;
    int status = 500;
    std::string body;
    int delayMs = 0;
    // How many requests the fault hits before it clears itself; -1 keeps it until cleared.
    int times = -1;

    static Fault withStatus(int status, std::string body = {}) {
        Fault fault;
        fault.status = status;
        fault.body = std::move(body);
        return fault;
    }
    static Fault malformed() { return ofKind(Kind::MalformedBody); }
    static Fault delay(int ms) {
        Fault fault = ofKind(Kind::Delay);
        fault.delayMs = ms;
        return fault;
    }
    static Fault cut() { return ofKind(Kind::CutBody); }
    // The same fault for only the next `count` requests.
    Fault limitedTo(int count) const {
        Fault fault = *this;
        fault.times = count;
        return fault;
    }

    // Reads the command-line form: "503", "malformed", "cut" or "delay:250".
    static std::optional<Fault> parse(std::string_view text);

    bool operator==(const Fault&) const = default;

private:
    static Fault ofKind(Kind kind) {
        Fault fault;
        fault.kind = kind;
        fault.status = 200;
        return fault;
    }
};

} // namespace kelu::sandbox
