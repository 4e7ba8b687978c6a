// The saved battle's header and the saved battle as bytes.

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"

GameUtils::SavedGameData GameUtils::LoadSavedGame(korv::Stream& stream, KorvaneServer::GameData::LevelData& level) {
    SavedGameData data;
    {
        korv::BinaryReader reader(stream);
        data.version = reader.ReadByte();
    }
    level.Load(stream, static_cast<uint8_t>(data.version));
    korv::BinaryReader reader(stream);
    data.currentUnitId = reader.ReadInt32();
    if (data.version > 3) data.canUnitTurn = reader.ReadBoolean();
    data.diedHeroId = reader.ReadInt32();
    data.isHeroRevived = reader.ReadBoolean();
    data.isGameEnded = reader.ReadBoolean();
    data.winnerTeam = reader.ReadInt32();
    data.needGenerateGameEndedEvent = reader.ReadBoolean();
    return data;
}

korv::Bytes GameUtils::CreateSaveGame(KorvaneServer::ServerGameLogic& serverLogic) {
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    serverLogic.Save(writer);
    return stream.TakeBytes();
}
