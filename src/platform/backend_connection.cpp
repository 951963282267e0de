/*
 * Runs blocking transport calls on a pool of workers and brings their answers back through the
 * dispatcher. Start puts each request in two places under one mutex: the job queue, which the
 * workers empty, and a heap of deadlines, which a single timer thread watches. Both ends lead to
 * Deliver, where the first to arrive wins. Posted answers hold a weak pointer to a flag that the
 * destructor drops, so one that comes up later is skipped.
 */
#include "platform/backend_connection.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "backend/secrets.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// One request's single answer: whoever settles it first (the reply or the deadline) delivers.
struct Call {
    std::atomic<bool> settled{false};
    BackendConnection::Reply done;
};

}  // namespace

struct BackendConnection::Impl {
    engine::Dispatcher& dispatcher;
    std::shared_ptr<ITransport> backend;
    std::shared_ptr<ITransport> web;
    std::string backendAddress;
    std::string writerId = backend::NewSecret(12);
    std::atomic<std::int64_t> writeNumber{0};

    // Guards jobs, deadlines and stopping. It is released while a transport works or an answer is
    // posted.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    using Deadline = std::pair<Clock::time_point, std::shared_ptr<Call>>;
    // A priority queue keeps its largest element on top; the reversed comparison puts the earliest
    // deadline there.
    struct Later {
        bool operator()(const Deadline& a, const Deadline& b) const { return a.first > b.first; }
    };
    std::priority_queue<Deadline, std::vector<Deadline>, Later> deadlines;
    std::condition_variable deadlineWake;
    bool stopping = false;
    std::vector<std::thread> workers;
    std::thread timer;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Impl(engine::Dispatcher& d, std::shared_ptr<ITransport> b, std::shared_ptr<ITransport> w,
         std::string address)
        : dispatcher(d), backend(std::move(b)), web(std::move(w)), backendAddress(std::move(address)) {}

    void Deliver(const std::shared_ptr<Call>& call, WireReply reply) {
        // exchange returns the former value, so just one caller sees false. The other's reply is
        // dropped, whether it is a late answer or the timeout of a call already answered.
        if (call->settled.exchange(true)) return;
        std::weak_ptr<bool> guard = alive;
        dispatcher.Post([guard, call, reply = std::move(reply)] {
            if (guard.lock()) call->done(reply);
        });
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Tested before the queue is touched, so stopping wins over waiting work.
            if (stopping) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            // Send may block for the whole limit; with the lock held, no other worker could take a
            // job and no request could be queued.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    void Time() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (deadlines.empty()) {
                deadlineWake.wait(lock);
                continue;
            }
            auto next = deadlines.top();
            if (Clock::now() < next.first) {
                deadlineWake.wait_until(lock, next.first);
                // Goes back to look at the top again, as the wait also ends when a request is
                // added. If the timer sleeps toward a deadline 30 s away and one of 5 s arrives,
                // the next round waits for the nearer one.
                continue;
            }
            // Answered calls are not taken out of the heap early; they stay until their deadline,
            // when Deliver ignores them.
            deadlines.pop();
            lock.unlock();
            Deliver(next.second, {Delivery::Failed, {}, "timed out"});
            lock.lock();
        }
    }

    void Start(ITransport& transport, backend::Request request, std::chrono::milliseconds limit, Reply done,
               std::shared_ptr<TransferProgress> progress) {
        auto call = std::make_shared<Call>();
        call->done = std::move(done);
        // Shared because std::function needs a copyable job. The ticket is released only after
        // Deliver, so the request counts as pending work until its answer has been posted.
        auto ticket = std::make_shared<engine::Dispatcher::WorkTicket>(dispatcher.BeginWork());
        {
            std::lock_guard lock(mutex);
            // The limit counts from queueing, so time spent waiting for a worker uses it up. With
            // a limit of 10 s and 4 s in the queue, the timer answers 6 s after the transport
            // starts, though the transport is handed the full 10 s.
            deadlines.push({Clock::now() + limit, call});
            jobs.push_back([this, &transport, request = std::move(request), limit, call, ticket, progress] {
                Deliver(call, transport.Send(request, limit, progress.get()));
                ticket->Release();
            });
        }
        wake.notify_one();
        deadlineWake.notify_one();
    }
};

BackendConnection::BackendConnection(engine::Dispatcher& dispatcher, std::shared_ptr<ITransport> backend,
                                     std::shared_ptr<ITransport> web, std::string backendAddress,
                                     std::size_t threads)
    : _impl(
          std::make_shared<Impl>(dispatcher, std::move(backend), std::move(web), std::move(backendAddress))) {
    // Without trailing slashes, Fetch can match the base plus one slash, and AddressOf can join a
    // path that begins with its own.
    while (!_impl->backendAddress.empty() && _impl->backendAddress.back() == '/')
        _impl->backendAddress.pop_back();
    // The threads hold a plain pointer to Impl, so the destructor must join them all before it is
    // freed.
    for (std::size_t i = 0; i < threads; ++i)
        _impl->workers.emplace_back([impl = _impl.get()] { impl->Work(); });
    _impl->timer = std::thread([impl = _impl.get()] { impl->Time(); });
}

BackendConnection::~BackendConnection() {
    _impl->alive.reset();
    {
        std::lock_guard lock(_impl->mutex);
        // Set under the lock, so a thread that has just found nothing to do cannot miss the
        // wake-up between its check and its wait.
        _impl->stopping = true;
        // Queued requests never started; their tickets go with them.
        _impl->jobs.clear();
    }
    _impl->wake.notify_all();
    _impl->deadlineWake.notify_all();
    // Waits for a request that is already inside a transport, so destruction can take as long as
    // that call does.
    for (auto& worker : _impl->workers) worker.join();
    _impl->timer.join();
}

void BackendConnection::Send(backend::Request request, std::chrono::milliseconds limit, Reply done,
                             std::shared_ptr<TransferProgress> progress) {
    _impl->Start(*_impl->backend, std::move(request), limit, std::move(done), std::move(progress));
}

void BackendConnection::Fetch(const std::string& address, std::map<std::string, std::string> headers,
                              std::chrono::milliseconds limit, Reply done,
                              std::shared_ptr<TransferProgress> progress) {
    backend::Request request;
    request.headers = std::move(headers);
    const std::string& base = _impl->backendAddress;
    // The added slash keeps a longer name from matching: with base "b/x", "b/x/a?v=2" goes to the
    // backend as path "/a" and query v = 2, while "b/xy/a" goes to the web. An empty base sends
    // everything to the web.
    if (!base.empty() && address.rfind(base + "/", 0) == 0) {
        auto path = address.substr(base.size());
        auto question = path.find('?');
        request.path = path.substr(0, question);
        if (question != std::string::npos) {
            // Backend addresses carry simple name=value pairs.
            std::string_view query = std::string_view(path).substr(question + 1);
            while (!query.empty()) {
                auto amp = query.find('&');
                auto pair = query.substr(0, amp);
                auto equals = pair.find('=');
                // Split at the first equals sign and not percent-decoded: "k=1=2" gives "1=2", and
                // a name without a sign gets an empty value. A repeated name keeps its last value.
                request.query[std::string(pair.substr(0, equals))] =
                    equals == std::string_view::npos ? "" : std::string(pair.substr(equals + 1));
                if (amp == std::string_view::npos) break;
                query.remove_prefix(amp + 1);
            }
        }
        _impl->Start(*_impl->backend, std::move(request), limit, std::move(done), std::move(progress));
    } else {
        // The web transport gets the whole address in the path field, with its query left in
        // place.
        request.path = address;
        _impl->Start(*_impl->web, std::move(request), limit, std::move(done), std::move(progress));
    }
}

void BackendConnection::Later(std::function<void()> work) {
    std::weak_ptr<bool> guard = _impl->alive;
    _impl->dispatcher.Post([guard, work = std::move(work)] {
        if (guard.lock()) work();
    });
}

std::string BackendConnection::AddressOf(std::string_view path) const {
    return _impl->backendAddress + std::string(path);
}

const std::string& BackendConnection::WriterId() const { return _impl->writerId; }

// The first number is 1, and the atomic increment gives calls from different threads different
// numbers.
std::int64_t BackendConnection::NextWriteNumber() { return ++_impl->writeNumber; }

}  // namespace platform
