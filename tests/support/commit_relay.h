#pragma once

#include <atomic>
#include <thread>

/// A loopback relay in front of a database server, which can lose a commit on its way as a broken network would. The
/// server speaks to it in the clear, so that it can tell a commit from other calls.
class CommitRelay
{
public:
    explicit CommitRelay(int serverPort);
    ~CommitRelay();
    CommitRelay(const CommitRelay &) = delete;
    CommitRelay &operator=(const CommitRelay &) = delete;

    int Port() const { return port; }

    enum class Loss {
        None,
        Answer,  ///< the next commit reaches the server, which carries it out; its answer is lost
        Request, ///< the next commit never reaches the server
    };
    /// What happens to the next commit. Its connection is cut in both cases.
    void Lose(Loss loss) { losing = loss; }
    /// How many commits were lost so far.
    int Lost() const { return lost; }
    /// While away, the server cannot be reached: a new connection is closed at once. Those open stay.
    void StayAway(bool value) { away = value; }

private:
    void Run();

    int listener = -1;
    int port = 0;
    int serverPort;
    std::atomic<Loss> losing = Loss::None;
    std::atomic<int> lost = 0;
    std::atomic<bool> away = false;
    std::atomic<bool> stopping = false;
    std::thread thread;
};
