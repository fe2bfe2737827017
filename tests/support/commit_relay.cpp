#include "tests/support/commit_relay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

/// The call by which a client commits a transaction: the operation's number, then the transaction's handle.
constexpr unsigned char commitOperation = 30;
constexpr std::size_t commitSize = 8;

/// A client waits for the answer to a commit, so the commit is the last call of what it sends at once.
bool EndsWithCommit(const unsigned char *data, std::size_t size)
{
    if (size < commitSize)
        return false;
    const unsigned char *call = data + size - commitSize;
    return call[0] == 0 && call[1] == 0 && call[2] == 0 && call[3] == commitOperation;
}

std::chrono::steady_clock::rep Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

int Connect(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

CommitRelay::CommitRelay(int serverPort) : serverPort(serverPort)
{
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("the relay cannot listen");
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Run(); });
}

ConnectionSettings CommitRelay::Routed(ConnectionSettings login) const
{
    login.database.replace(QString("/%1:").arg(serverPort), QString("/%1:").arg(port));
    return login;
}

void CommitRelay::Hold(std::chrono::milliseconds duration, From from)
{
    const auto ticks = std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration).count();
    if (from == From::NextCommit)
        holdingForAfterCommit = ticks;
    else
        holdingUntil = Now() + ticks;
}

bool CommitRelay::Holding() const
{
    return Now() < holdingUntil;
}

CommitRelay::~CommitRelay()
{
    stopping = true;
    thread.join();
    ::close(listener);
}

void CommitRelay::Run()
{
    struct Pair
    {
        int client;
        int server;
    };
    std::vector<Pair> pairs;
    std::array<unsigned char, 65536> buffer{};
    const auto cut = [](Pair &pair) {
        ::close(pair.client);
        ::close(pair.server);
        pair.client = pair.server = -1;
    };

    while (!stopping) {
        // A held answer waits in the link's buffers.
        const bool holding = Holding();
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const Pair &pair : pairs)
            watched.insert(watched.end(), {{pair.client, POLLIN, 0}, {holding ? -1 : pair.server, POLLIN, 0}});
        if (::poll(watched.data(), watched.size(), 50) <= 0)
            continue;

        // Those accepted now are watched from the next round.
        const std::size_t watchedPairs = pairs.size();
        if (watched[0].revents & POLLIN) {
            const int client = ::accept(listener, nullptr, nullptr);
            const int server = away ? -1 : Connect(serverPort);
            if (server < 0)
                ::close(client);
            else
                pairs.push_back({client, server});
        }
        for (std::size_t index = 0; index < watchedPairs; ++index) {
            Pair &pair = pairs[index];
            const short fromClient = watched[1 + 2 * index].revents;
            const short fromServer = watched[2 + 2 * index].revents;
            if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t size = ::read(pair.client, buffer.data(), buffer.size());
                if (size <= 0) {
                    cut(pair);
                    continue;
                }
                const auto bytes = static_cast<std::size_t>(size);
                if (holdingForAfterCommit != 0 && EndsWithCommit(buffer.data(), bytes)) {
                    holdingUntil = Now() + holdingForAfterCommit.exchange(0);
                    ::write(pair.server, buffer.data(), bytes);
                    continue;
                }
                const Loss loss = losing;
                if (loss != Loss::None && EndsWithCommit(buffer.data(), bytes)) {
                    if (loss == Loss::Answer) {
                        ::write(pair.server, buffer.data(), bytes);
                        // The server has carried the commit out once it answers.
                        pollfd answer{pair.server, POLLIN, 0};
                        if (::poll(&answer, 1, 10000) > 0)
                            ::read(pair.server, buffer.data(), buffer.size());
                    }
                    losing = Loss::None;
                    ++lost;
                    cut(pair);
                    continue;
                }
                ::write(pair.server, buffer.data(), bytes);
            }
            if (fromServer & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t size = ::read(pair.server, buffer.data(), buffer.size());
                if (size <= 0)
                    cut(pair);
                else
                    ::write(pair.client, buffer.data(), static_cast<std::size_t>(size));
            }
        }
        std::erase_if(pairs, [](const Pair &pair) { return pair.client < 0; });
    }
    for (Pair &pair : pairs)
        cut(pair);
}
