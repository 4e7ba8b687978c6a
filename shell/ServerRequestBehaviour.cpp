/*
 * Passes engine events on to the static ServerRequest: the frame's elapsed time, pause and resume,
 * and quit. Its object is kept across scene loads, so these calls do not stop when a scene is
 * replaced.
 */
#include "shell/ServerRequestBehaviour.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "protocol/session/ServerRequest.h"
#include "ui/PlayerNoticeDisplay.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

void ServerRequestBehaviour::Awake() { gameObject()->world().DontDestroyOnLoad(gameObject()); }

void ServerRequestBehaviour::Update() {
    ServerRequest::UpdateRoutines(engine::Time::deltaTime());
    PlayerNoticeDisplay::ShowPending();
}

void ServerRequestBehaviour::OnApplicationPause(bool paused) { ServerRequest::OnApplicationPause(paused); }

void ServerRequestBehaviour::OnApplicationQuit() {
    ServerRequest::OnApplicationQuit();
    // This override replaces the singleton's handler, so that one has to be called explicitly.
    SingletonCrossScene::OnApplicationQuit();
}

void ServerRequestBehaviour::RegisterType() {
    engine::ComponentTypes::Register<ServerRequestBehaviour>("ServerRequestBehaviour");
}
