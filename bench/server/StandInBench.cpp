// The stand-in server on its one thread: requests per second for the clock's GET and a form POST
// (a country stored for an account), from one and from four kept-alive connections at once, and
// with one connection the server's own CPU time per request (the process's CPU time less the
// client thread's, so a loaded machine shows in the rate but not in it); the round trip of one
// request through the game's own path (libcurl worker, main-thread completion); and the start of
// an embedded server on a data file, as the game starts it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include "engine/async/MainThreadQueue.h"
#include "engine/net/WebRequest.h"
#include "server/StandInServer.h"
#include "tests/support/TempDir.h"

namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// One server for every benchmark of a kind, so connections are made once per thread.
server::StandInServer& Shared() {
    static std::unique_ptr<server::StandInServer> standIn = [] {
        server::ServerOptions options;
        options.log = [](const std::string&) {};
        std::string error;
        auto started = server::StandInServer::Start(options, error);
        started->PreloadAccount({"1001", "Ann", "vn"});
        return started;
    }();
    return *standIn;
}

// A raw keep-alive HTTP/1.1 client: the load comes from outside the game's request path. It
// reads a reply by its Content-Length, which every reply of the server carries.
class Connection {
public:
    explicit Connection(uint16_t port) : socket_(io_) {
        socket_.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        socket_.set_option(tcp::no_delay(true));
    }
    // Sends the raw request and reads one reply; false unless it was a 200.
    bool Exchange(const std::string& request) {
        net::write(socket_, net::buffer(request));
        const size_t headerBytes = net::read_until(socket_, buffer_, "\r\n\r\n");
        const std::string head(net::buffers_begin(buffer_.data()), net::buffers_begin(buffer_.data()) + headerBytes);
        buffer_.consume(headerBytes);
        const size_t at = head.find("Content-Length: ");
        const size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
        if (buffer_.size() < length) net::read(socket_, buffer_, net::transfer_exactly(length - buffer_.size()));
        buffer_.consume(length);
        return head.rfind("HTTP/1.1 200", 0) == 0;
    }

private:
    net::io_context io_;
    tcp::socket socket_;
    net::streambuf buffer_;
};

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void RunRequests(benchmark::State& state, const std::string& request) {
    Connection connection(Shared().Port());
    size_t failed = 0;
    const double processBefore = ProcessCpuSeconds(), threadBefore = ThreadCpuSeconds();
    for (auto _ : state)
        if (!connection.Exchange(request)) ++failed;
    const double serverCpu = (ProcessCpuSeconds() - processBefore) - (ThreadCpuSeconds() - threadBefore);
    state.SetItemsProcessed(state.iterations());
    if (state.threads() == 1 && state.iterations() > 0)
        state.counters["server_cpu_us"] = serverCpu * 1e6 / static_cast<double>(state.iterations());
    if (failed) state.SkipWithError("a request was not answered with 200");
}

void BM_ServerGetTimeUtc(benchmark::State& state) {
    RunRequests(state, "GET /helper/get_time_utc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

void BM_ServerFormPost(benchmark::State& state) {
    const std::string body = "fbId=1001&country=de";
    RunRequests(state, "POST /score/submit_country HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body);
}

// One GET sent as the game sends it and awaited as the game awaits it: the main thread pumps its
// queue until the request is done.
void BM_GameRequestRoundTrip(benchmark::State& state) {
    const std::string url = Shared().Url() + "/helper/get_time_utc";
    for (auto _ : state) {
        auto request = engine::WebRequest::Get(url);
        request->timeout = 5;
        request->Send();
        while (!request->IsDone()) {
            engine::MainThreadQueue::Shared().Pump();
            std::this_thread::yield();
        }
        if (request->responseCode != 200) state.SkipWithError("the clock did not answer");
    }
}

// What the game waits for at start: the data file opened (created on the first run) and the
// port bound; the stop after each start is not timed.
void BM_EmbeddedServerStart(benchmark::State& state) {
    glimmer_test::TempDir folder;
    const std::string file = (folder / "standin-server.sqlite").string();
    for (auto _ : state) {
        server::ServerOptions options;
        options.dataFile = file;
        options.log = [](const std::string&) {};
        std::string error;
        auto standIn = server::StandInServer::Start(options, error);
        if (!standIn) state.SkipWithError(error.c_str());
        state.PauseTiming();
        standIn.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ServerGetTimeUtc)->Threads(1)->Threads(4)->UseRealTime()->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ServerFormPost)->Threads(1)->Threads(4)->UseRealTime()->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameRequestRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmbeddedServerStart)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
