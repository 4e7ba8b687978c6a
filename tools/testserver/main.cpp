// korvane-testserver: the loopback message server with the client's script,
// hosting the mission battles StartGame asks for and each device's account,
// run until SIGTERM or SIGINT. Prints the port first, then one line per request,
// the battles' lines and the accounts' lines.

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "core/CommandLine.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "data/tables/GameDataManager.h"
#include "tools/testserver/AccountHost.h"
#include "tools/testserver/BattleHost.h"
#include "tools/testserver/BundleFileServer.h"
#include "tools/testserver/ClientScript.h"
#include "tools/testserver/CrosspromoServer.h"
#include "tools/testserver/RequestPrinter.h"
#include "tools/testserver/ServerOptions.h"
#include "tools/testserver/ServiceChain.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

std::string DefaultDataDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    return (self.parent_path() / "Export").string();
}

// The design tables the account answers and the hosted battles read, from the
// data folder (read as the resources' "/Export/..."). A folder of another name
// is read through a temporary folder whose "Export" links to it, removed when
// the server stops. A folder whose tables do not load leaves the tables empty:
// every StartGame is then answered "unknown mission".
class BattleTables {
public:
    explicit BattleTables(const std::string& dataDir) {
        std::filesystem::path dir = std::filesystem::absolute(std::filesystem::path(dataDir)).lexically_normal();
        if (dir.filename().empty()) dir = dir.parent_path();
        std::filesystem::path root = dir.parent_path();
        if (dir.filename() != "Export") {
            std::string pattern = (std::filesystem::temp_directory_path() / "korvane-testserver-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                std::cerr << "korvane-testserver: no temporary folder to read " << dataDir << " from, no tables\n";
                return;
            }
            linkedRoot_ = root = pattern;
            std::filesystem::create_directory_symlink(dir, root / "Export");
        }
        korv::Files::SetResourcesRoot(root.string());
        GameDataManager::CheckDataIsLoaded();
        const std::string failure = GameDataManager::LastLoadError();
        if (!failure.empty()) std::cerr << "korvane-testserver: the tables do not load: " << failure << "\n";
    }
    ~BattleTables() {
        std::error_code ec;
        // Only the link goes: remove_all does not follow it.
        if (!linkedRoot_.empty()) std::filesystem::remove_all(linkedRoot_, ec);
    }
    BattleTables(const BattleTables&) = delete;
    BattleTables& operator=(const BattleTables&) = delete;

private:
    std::filesystem::path linkedRoot_;
};

korv::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return korv::Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korv::testserver;
    if (korv::AsksForHelp(argc, argv)) {
        std::cout << "usage: korvane-testserver [options]\n" << ServerOptionsUsage();
        return 0;
    }
    std::string error;
    std::optional<ServerOptions> options =
        ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), DefaultDataDir(argv[0]), error);
    if (!options) {
        std::cerr << "korvane-testserver: " << error << "\nusage: korvane-testserver [options]\n"
                  << ServerOptionsUsage();
        return 2;
    }
    try {
        std::signal(SIGTERM, OnSignal);
        std::signal(SIGINT, OnSignal);
        TestServerSettings settings;
        settings.port = options->port;
        TestServer server(settings);
        const std::filesystem::path account = std::filesystem::path(options->dataDir) / "fake_account_data";
        InstallLoginScript(server, server.Address());
        const BattleTables tables(options->dataDir);
        GameUtilsCore::Seed(options->seed);
        auto host = std::make_shared<BattleHost>(server, BattleHostSettings{options->dataDir});
        auto accounts = std::make_shared<AccountHost>(
            AccountHostSettings{ReadFile(account), CurrentRegistrationDate(), options->accountsDir, options->pendingRewards,
                                options->offers});
        server.SetService(std::make_shared<ServiceChain>(std::vector<std::shared_ptr<ConnectionService>>{host, accounts}));
        if (options->caFile) std::filesystem::copy_file(server.CaFile(), *options->caFile,
                                                        std::filesystem::copy_options::overwrite_existing);
        std::unique_ptr<BundleFileServer> bundles;
        if (options->bundlesDir) bundles = std::make_unique<BundleFileServer>(*options->bundlesDir);
        std::unique_ptr<CrosspromoServer> crosspromo;
        if (options->crosspromoDir)
            crosspromo = std::make_unique<CrosspromoServer>(*options->crosspromoDir, bundles ? bundles->BaseUrl() : "");
        std::cout << server.Port() << std::endl;
        if (bundles) std::cout << "bundles " << bundles->BaseUrl() << std::endl;
        if (crosspromo) std::cout << "crosspromo " << crosspromo->BaseUrl() << std::endl;
        RequestPrinter printer(server, std::cout,
                               {[&] { return host->Lines(); }, [&] { return accounts->Lines(); },
                                [&] { return crosspromo ? crosspromo->Lines() : std::vector<std::string>{}; }});
        while (!stopRequested) printer.PrintNew(std::chrono::milliseconds(50));
        server.RunOnServerThread([&] { host->OnServerStopped(); });  // the battles' last lines are printed too
        printer.PrintNew(std::chrono::milliseconds(0));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "korvane-testserver: " << e.what() << "\n";
        return 1;
    }
}
