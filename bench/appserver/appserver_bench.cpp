/*
 * Measures how fast the application server delivers the disposal voucher rows, with the server
 * called directly and through a loopback connection, and times the statement rewrite and the
 * packet encoding on their own. The fetch benchmarks take a voucher count, get a demo database of
 * that size, connect a server to it and then repeat the request and fetch pair. Databases and the
 * statement text are built once per process and shared, so their cost stays outside the timed
 * loops.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include <stdlib.h>

#include "disposal_statement.h"
#include "peers/appserver/demo_database.h"
#include "peers/appserver/sql_rewriter.h"
#include "peers/appserver/tallyqs_server.h"
#include "platform/db/data_packet.h"
#include "platform/net/dispatch_server.h"
#include "platform/net/remote_dispatch.h"
#include "platform/net/wire_format.h"

namespace fs = std::filesystem;

namespace {

// The benchmark databases, in a private folder removed at exit.
struct BenchFolder {
  fs::path path;
  BenchFolder() {
    // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "kv-bench-appserver-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~BenchFolder() {
    // With an error_code remove_all reports failure without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// One demo database per voucher count, with the company BENCH of 10-line vouchers.
std::string Catalogue(int vouchers) {
  static BenchFolder root;
  // The library may run a benchmark function several times to settle its iteration count; the map
  // lets those runs, and other benchmarks of the same size, reuse one database.
  static std::map<int, std::string> built;
  auto it = built.find(vouchers);
  if (it != built.end()) return it->second;
  fs::path folder = root.path / std::to_string(vouchers);
  tallyqs::BuildDemoDatabase(folder.string());
  tallyqs::AddBenchCompany(folder.string(), {vouchers, 10, "C401"});
  // Recorded only after both build steps succeed, so a build that throws leaves no entry behind.
  return built[vouchers] = (folder / "system.db").string();
}

Variant Connected(DispatchPtr object) {
  Variant server(object);
  Variant params = Variant::ArrayOf({Variant(u"FXMR19"), Variant(u"796"), Variant(u"BENCH"), Variant(u"BENCH"),
                                     Variant(u"FXMTC")});
  server.Call("Connect", {Variant::ByRef(params)});
  return server;
}

const std::string& Statement() {
  static const std::string sql = testing_support::DisposalStatement({"(TC001='C401')", "(TC015='Y')"});
  return sql;
}

void Fetch(benchmark::State& state, Variant server) {
  size_t rows = 0;
  for (auto _ : state) {
    // DataRequest hands the statement to the provider and GetRecords then collects its rows, so
    // the order is fixed and both calls are timed.
    server.Call("DataRequest", {Variant("Provider1"), Variant(AnsiString(Statement()))});
    TDataPacket p = DecodeDataPacket(server.Call("GetRecords", {Variant("Provider1")}));
    rows = p.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  // Items are rows: 50 iterations of a 1000-row packet count as 50000.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows));
}

void BM_ProviderFetchInProcess(benchmark::State& state) {
  Fetch(state, Connected(tallyqs::CreateTallyqsServer({Catalogue(static_cast<int>(state.range(0)))})));
}

void BM_ProviderFetchOverLoopback(benchmark::State& state) {
  tallyqs::TServerConfig config{Catalogue(static_cast<int>(state.range(0)))};
  net::TDispatchListener listener([config](const AnsiString&) { return tallyqs::CreateTallyqsServer(config); });
  // Port 0 lets the system choose a free port; Listen returns the one to connect to.
  uint16_t port = listener.Listen("127.0.0.1", 0);
  listener.Start();
  Fetch(state, Connected(net::ConnectRemoteObject("127.0.0.1", port, tallyqs::kProgId)));
}

void BM_RewriteDisposalStatement(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tallyqs::RewriteDialect0(Statement(), {}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Statement().size()));
}

void BM_WirePacketRoundTrip(benchmark::State& state) {
  auto server = Connected(tallyqs::CreateTallyqsServer({Catalogue(static_cast<int>(state.range(0)))}));
  server.Call("DataRequest", {Variant("Provider1"), Variant(AnsiString(Statement()))});
  Variant packet = server.Call("GetRecords", {Variant("Provider1")});
  net::WireLimits limits;
  size_t bytes = 0;
  // The packet was fetched before the loop, so only encoding and decoding are timed.
  for (auto _ : state) {
    std::string encoded = net::EncodeVariant(packet, limits);
    bytes = encoded.size();
    benchmark::DoNotOptimize(net::DecodeVariant(encoded, limits));
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace

BENCHMARK(BM_ProviderFetchInProcess)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProviderFetchOverLoopback)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewriteDisposalStatement);
BENCHMARK(BM_WirePacketRoundTrip)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
