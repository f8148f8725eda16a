// The kelu-sandbox program: its one line of output, its --fault option and a clean stop.
#include "SandboxFixture.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare environ. It is passed to posix_spawn so that the child
// gets this process's environment.
extern char** environ;

namespace kelu::sandbox::test {
namespace {

// Owns one run of the program and the read end of its stdout. Check started() first, then read
// lines; terminate() ends the run politely, and otherwise the destructor kills it. Both wait for
// the process, so no zombie is left.
class SandboxProgram {
public:
    explicit SandboxProgram(std::vector<std::string> args) {
        // The program path goes in before the pointers are taken, because inserting into args
        // later could move the strings that argv points to.
        args.insert(args.begin(), KELU_SANDBOX_PROGRAM);
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its stdout into the pipe and its stderr to /dev/null, so readLine sees
        // stdout alone.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to close its copy of the write end. While it is open the pipe doesn't
        // reach its end, and readLine would hang after the program has exited.
        close(out[1]);
        m_stdout = fdopen(out[0], "r");
    }

    ~SandboxProgram() {
        // terminate() sets m_pid to -1, so a process already waited for is not signalled again;
        // its number may belong to another process by then.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_stdout) {
            fclose(m_stdout);
        }
    }

    // One line of stdout ("" at end of output).
    std::string readLine() {
        char line[512];
        return m_stdout && fgets(line, sizeof line, m_stdout) ? std::string(line) : std::string();
    }

    // Sends SIGTERM and returns the exit status.
    int terminate() {
        // The result is -1 if the signal itself killed the process, so 0 means that the program
        // handled SIGTERM and exited normally.
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    FILE* m_stdout = nullptr;
};

TEST(SandboxProgramTest, PrintsItsBaseUrlServesWithFaultsAndStopsOnTerm) {
    // Port 0 lets the system pick a free port, so the address has to be read from the first line
    // before a client can be made.
    SandboxProgram program({"--port", "0", "--api-key", "cli-key", "--fault",
                            "/api/v1/assessments=503", "--fault",
                            "/api/v1/exercises/equipment=malformed"});
    ASSERT_TRUE(program.started());
    std::string line = program.readLine();
    ASSERT_TRUE(line.starts_with("http://127.0.0.1:")) << line;
    ASSERT_TRUE(line.ends_with("\n"));
    EXPECT_EQ(line.find("cli-key"), std::string::npos);
    const std::string base = line.substr(0, line.size() - 1);

    httplib::Client client(base);
    const httplib::Headers auth = {{"Authorization", "Apikey cli-key"}};
    EXPECT_EQ(client.Get("/api/v1/assessments", auth)->status, 503);
    EXPECT_TRUE(Json::parse(client.Get("/api/v1/exercises/equipment", auth)->body, nullptr, false)
                    .is_discarded());
    auto assessment = client.Get("/api/v1/assessments/101", auth);
    ASSERT_TRUE(assessment);
    EXPECT_EQ(Json::parse(assessment->body)["result"]["assessment_video"],
              base + "/media/assess-overhead-squat.mp4");
    EXPECT_EQ(client.Get("/api/v1/assessments/101")->status, 401);

    // Terminating comes first: once the process is gone the pipe is at its end, and readLine
    // returns "" instead of waiting for more output.
    EXPECT_EQ(program.terminate(), 0);
    EXPECT_EQ(program.readLine(), ""); // nothing else was printed
}

TEST(SandboxProgramTest, RefusesBadArguments) {
    // A program that started to serve would print its URL, so an empty line means that it gave up.
    // The cases are a missing key, an unknown fault, a port that is no number, a missing content
    // directory and an unknown option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--port", "0"},
          std::vector<std::string>{"--port", "0", "--api-key", "k", "--fault", "/x=teapot"},
          std::vector<std::string>{"--port", "x", "--api-key", "k"},
          std::vector<std::string>{"--api-key", "k", "--content", "/nonexistent"},
          std::vector<std::string>{"--bogus", "1"}}) {
        SandboxProgram program(args);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.readLine(), "");
    }
}

} // namespace
} // namespace kelu::sandbox::test
