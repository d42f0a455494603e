#pragma once
// Tests of an HTTP client's limits: a loopback server that misbehaves on purpose. The first
// segment of a request's path picks what it does:
//   /endless-body   200 with no length, then bytes as fast as the client takes them, forever
//   /huge-length    200 announcing 100 GB, then bytes as fast as the client takes them
//   /drip-body      200 announcing 1000 bytes, then one byte every 500 ms
//   /drip-headers   a status line, then one header byte every 500 ms, never a blank line
//   /silent         reads the request and never answers
//   /moved          301 without a location, whose body reads like a translation
// Every wait ends when the server goes, so the test ends at once; nothing here sleeps a fixed
// time to let the client catch up.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pk::test {

class HostileServer {
public:
    HostileServer() {
        if (::pipe(stop_) != 0) return;
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~HostileServer() {
        if (stop_[1] >= 0) (void)!::write(stop_[1], "x", 1);  // every wait sees it from now on
        if (acceptor_.joinable()) acceptor_.join();
        for (auto& t : connections_) t.join();
        if (listener_ >= 0) ::close(listener_);
        for (int fd : stop_)
            if (fd >= 0) ::close(fd);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Bytes of reply bodies and headers sent so far, over every connection.
    long long sent() const { return sent_; }

private:
    // Waits until `fd` is ready for `events` or the server stops (then false). -1 waits forever.
    bool waitFor(int fd, short events, int ms = -1) {
        pollfd fds[2] = {{fd, events, 0}, {stop_[0], POLLIN, 0}};
        for (;;) {
            const int n = ::poll(fds, 2, ms);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || fds[1].revents) return false;
            return n > 0 || ms >= 0;
        }
    }
    // Waits `ms` unless the server stops first (then false).
    bool pause(int ms) {
        pollfd fd{stop_[0], POLLIN, 0};
        return ::poll(&fd, 1, ms) == 0;
    }
    // Sends all of `data`; false once the client is gone or the server stops.
    bool send(int fd, const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            if (!waitFor(fd, POLLOUT)) return false;
            const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return false;
            done += size_t(n);
            sent_ += n;
        }
        return true;
    }

    void acceptLoop() {
        while (waitFor(listener_, POLLIN)) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            connections_.emplace_back([this, fd] {
                serve(fd);
                ::close(fd);
            });
        }
    }

    void serve(int fd) {
        // The request head, up to its blank line (bounded).
        std::string head;
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            if (!waitFor(fd, POLLIN, 10000)) return;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            head.append(buf, size_t(n));
        }
        const size_t start = head.find(' ') + 1;
        const std::string path = head.substr(start, head.find_first_of(" ?", start) - start);
        const std::string first = path.substr(0, path.find('/', 1));
        const std::string chunk(64 * 1024, 'x');
        if (first == "/endless-body" || first == "/huge-length") {
            const std::string length = first == "/huge-length" ? "Content-Length: 100000000000\r\n" : "";
            if (!send(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + length +
                              "Connection: close\r\n\r\n"))
                return;
            while (send(fd, chunk)) {
            }
        } else if (first == "/drip-body") {
            if (!send(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                          "1000\r\nConnection: close\r\n\r\n"))
                return;
            while (pause(500) && send(fd, "x")) {
            }
        } else if (first == "/drip-headers") {
            if (!send(fd, "HTTP/1.1 200 OK\r\nX-Slow: ")) return;
            while (pause(500) && send(fd, "a")) {
            }
        } else if (first == "/moved") {
            const std::string body = R"({"responseData":{"translatedText":"Hola"},"responseStatus":200})";
            send(fd, "HTTP/1.1 301 Moved Permanently\r\nContent-Type: application/json\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            waitFor(fd, POLLIN, 10000);  // until the client closes
        } else {  // "/silent" and anything else: until the client gives up or the server goes
            waitFor(fd, POLLIN);
        }
    }

    int stop_[2] = {-1, -1};
    int listener_ = -1;
    int port_ = 0;
    std::atomic<long long> sent_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor thread only, then joined
};

}  // namespace pk::test
