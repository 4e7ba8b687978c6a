/*
 * Keeps one offline game service per process and routes requests and battle rewards to it. The
 * service is tied to the persistent folder it was built for: Get builds it on demand from a seed
 * account, and a folder change makes the old one invisible to Existing and replaced on the next
 * Get. Battle rewards reach it through the player object, which never creates a service itself.
 */
#include "protocol/session/LocalGameService.h"

#include <memory>

#include "account/UtilitesAccount.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/UtilitesFiles.h"
#include "data/tables/Constants.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

namespace KorvaneServer {

namespace {

std::unique_ptr<Service::GameService> g_service;

// The service of the current persistent folder when the session has one.
Service::GameService* Existing() {
    return g_service && g_service->Store().Folder() == korv::Files::PersistentDataPath() ? g_service.get() : nullptr;
}

// The local account as the offline build keeps it (read by the account file's checked reader), else
// the shipped one. A damaged local account is the session's to set aside and tell.
std::unique_ptr<GameData::AccountData> Seed() {
    try {
        // A missing file gives an empty optional and falls through to the shipped account without
        // a log entry; a file that fails to read is logged first.
        if (std::optional<korv::Bytes> bytes = UtilitesFiles::ReadPersistentFile(UtilitesFiles::ACCOUNT_FILE_NAME))
            return UtilitesAccount::ReadAccountFile(*bytes, UtilitesFiles::ACCOUNT_FILE_NAME);
    } catch (const std::exception& e) {
        Log::Error(std::string("The game service cannot start from the local account: ") + e.what() +
                   "; it starts from the shipped account");
    }
    if (std::unique_ptr<korv::MemoryStream> shipped =
            UtilitesFiles::LoadBinary(std::string("/Export/") + Constants::FAKE_ACCOUNT_FILE))
        return std::make_unique<GameData::AccountData>(*shipped);
    return nullptr;
}

class ServiceKeepingPlayer : public LocalUser {
public:
    void SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) override {
        // The reward is taken before the base call, because the event is moved away there.
        // Existing is used instead of Get so that finishing a battle does not create a service.
        if (const auto* completed = dynamic_cast<const Events::MissionCompletedEvent*>(e.get()); completed && completed->reward)
            if (Service::GameService* service = Existing()) service->GrantMissionReward(*completed->reward);
        LocalUser::SendServerEvent(std::move(e));
    }
};

}  // namespace

std::shared_ptr<AbstractUser> LocalGameService::BattlePlayer() { return std::make_shared<ServiceKeepingPlayer>(); }

Service::GameService* LocalGameService::Get() {
    if (Service::GameService* existing = Existing()) return existing;
    // The outdated service goes first, so if construction throws, the pointer stays null and the
    // next call tries again.
    g_service.reset();
    try {
        g_service = std::make_unique<Service::GameService>(Service::ServiceStore(korv::Files::PersistentDataPath()),
                                                           &Seed, Service::GameService::Clock(),
                                                           Service::GameService::SeedOf::PlayersAccount);
        for (const Service::GameService::DamagedFile& damaged : g_service->Damage())
            korv::PlayerNotices::Post({korv::PlayerNotice::Kind::DamagedFile, damaged.name, damaged.problem});
    } catch (const std::exception& e) {
        Log::Error(std::string("Offline: no game service: ") + e.what());
    }
    return g_service.get();
}

std::optional<Service::ServiceAnswer> LocalGameService::Answer(const Operations::AbstractOperation& request) {
    // An existing service sees every request, but a new one is built only for an operation code it
    // answers.
    if (!Existing() && !Service::GameService::Answers(request.operationCode())) return std::nullopt;
    Service::GameService* service = Get();
    return service ? service->Answer(request) : std::nullopt;
}

void LocalGameService::Drop() { g_service.reset(); }

}  // namespace KorvaneServer
