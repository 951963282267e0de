/*
 * Listens on a loopback port from construction to destruction and answers one connection at a time
 * on its own thread. A test builds its URLs from Host() and afterwards reads what was asked
 * through Requests(). The list of request heads is shared by both threads and guarded by the
 * mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A loopback HTTP server that publishes CSV pages by request target, for the balance import's tests.
/// Unknown targets answer 404; every request's head is kept for the test to read.
class SheetServer {
public:
    explicit SheetServer(std::map<std::string, std::string> pages) : _pages(std::move(pages)) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname then reads back for Host(),
        // so simultaneous runs don't fight over a fixed number.
        address.sin_port = 0;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_socket, 8);
        // Started last, because Serve calls accept at once and needs a listening socket.
        _thread = std::thread([this] { Serve(); });
    }
    ~SheetServer() {
        // The join must come last. Serve normally sits blocked in accept; on Linux the shutdown
        // makes that call fail, which ends the loop. Joining first could wait forever.
        _stopping = true;
        ::shutdown(_socket, SHUT_RDWR);
        ::close(_socket);
        _thread.join();
    }
    SheetServer(const SheetServer&) = delete;
    SheetServer& operator=(const SheetServer&) = delete;

    [[nodiscard]] std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    [[nodiscard]] std::vector<std::string> Requests() {
        // Hands out a copy, so the caller can go through it while the server thread appends.
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve() {
        while (!_stopping) {
            const int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string head;
            char buffer[4096];
            // TCP may deliver the head in pieces, so reading goes on until the blank line that
            // ends it.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const auto received = ::recv(client, buffer, sizeof(buffer), 0);
                if (received <= 0) break;
                head.append(buffer, static_cast<std::size_t>(received));
            }
            // For "GET /a.csv HTTP/1.1" the first space is at 3, so start is 4 and the target is
            // "/a.csv". Page keys therefore need the leading slash and any query string.
            const auto start = head.find(' ') + 1;
            const std::string target = head.substr(start, head.find(' ', start) - start);
            {
                // Recorded before the reply is sent, so a test that has its answer also finds the
                // request in the list.
                std::lock_guard lock(_mutex);
                _requests.push_back(head);
            }
            const auto page = _pages.find(target);
            const std::string body = page != _pages.end() ? page->second : "not here";
            // The request is already counted here, so the first reply carries visit=1.
            const std::string reply =
                std::string(page != _pages.end() ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                "\r\nContent-Type: text/csv; charset=utf-8\r\nSet-Cookie: visit=" +
                std::to_string(_requests.size()) +
                "; Path=/\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::map<std::string, std::string> _pages;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace testing_support
