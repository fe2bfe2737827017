#pragma once

#include "platform/db/connection.h"

#include <atomic>
#include <chrono>
#include <thread>

/// A loopback relay in front of a database server, which can lose a commit on its way as a broken network would, or
/// keep the server's answers back as a server that has stopped answering would. The server speaks to it in the clear,
/// so that it can tell a commit from other calls.
class CommitRelay
{
public:
    explicit CommitRelay(int serverPort);
    ~CommitRelay();
    CommitRelay(const CommitRelay &) = delete;
    CommitRelay &operator=(const CommitRelay &) = delete;

    /// The login, through the relay.
    ConnectionSettings Routed(ConnectionSettings login) const;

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

    enum class From {
        Now,
        NextCommit, ///< the commit reaches the server, which carries it out, and its answer is the first held
    };
    /// Passes on nothing that the server says for so long, on any link, new ones too; then passes on what it said
    /// meanwhile, to the clients still there.
    void Hold(std::chrono::milliseconds duration, From from = From::Now);
    void Release() { holdingUntil = 0; }

private:
    void Run();
    bool Holding() const;

    int listener = -1;
    int port = 0;
    int serverPort;
    std::atomic<Loss> losing = Loss::None;
    std::atomic<int> lost = 0;
    std::atomic<bool> away = false;
    /// Of the steady clock; 0 while nothing is held.
    std::atomic<std::chrono::steady_clock::rep> holdingUntil = 0;
    std::atomic<std::chrono::steady_clock::rep> holdingForAfterCommit = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};
