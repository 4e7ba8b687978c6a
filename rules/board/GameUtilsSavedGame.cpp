// The saved battle's header and the saved battle as bytes.

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"

GameUtils::SavedGameData GameUtils::LoadSavedGame(korv::Stream& stream, KorvaneServer::GameData::LevelData& level) {
    SavedGameData data;
    {
        // The version byte comes first because both the board's record and the header after it are
        // read according to it.
        korv::BinaryReader reader(stream);
        data.version = reader.ReadByte();
    }
    // Versions start at 1; a later one than the writer's holds fields this reader cannot know.
    if (data.version < 1 || data.version > KorvaneServer::ServerGameLogic::SAVE_VERSION)
        throw korv::InvalidDataException("Saved battle: version " + std::to_string(data.version) +
                                          " is not one this reader knows (1 to " +
                                          std::to_string(KorvaneServer::ServerGameLogic::SAVE_VERSION) + ")");
    // Load reads from the same stream and leaves it at the header, so the fields below must follow
    // it, in exactly this order.
    level.Load(stream, static_cast<uint8_t>(data.version));
    korv::BinaryReader reader(stream);
    data.currentUnitId = reader.ReadInt32();
    // Versions 1 to 3 have no such field: the flag stays false, and reading it anyway would shift
    // every field after it.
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
    // The local stream gives up its bytes only after the engine has written everything through the
    // writer.
    return stream.TakeBytes();
}
