// The hand check after a change of a unit's hand: from 7 cards on, the play
// log gets the overflow line and is sent, emptied and switched off, and the
// overflow is reported; below 7, without a rules unit or a function, nothing.

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/Base64.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AnalyticsHelper.h"
#include "ViewWorld.h"

namespace {

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

class UnitHandCheckTest : public ::testing::Test {
protected:
    UnitHandCheckTest() {
        std::vector<CardData> cards;
        for (int32_t id = 201; id <= 208; ++id) {
            CardData card;
            card.id = id;
            card.name = "Card" + std::to_string(id - 200);
            cards.push_back(card);
        }
        CardsDB::SetItems(cards);
        ServerRequest::ResetForTests();
        Logger::ResetForTests();
    }
    ~UnitHandCheckTest() override {
        Logger::ResetForTests();
        ServerRequest::ResetForTests();
        CardsDB::SetItems({});
    }

    // The text of the play log's upload: its one part decoded and unpacked.
    static std::string SentLog() {
        const auto& parked = ServerRequest::DelayedRequests();
        if (parked.size() != 1) return "parked " + std::to_string(parked.size());
        const auto* request = dynamic_cast<const KorvaneServer::Operations::LogEventRequest*>(parked[0].request.get());
        if (!request || request->eventName != "PlayLog") return "not a play log";
        const korv::Bytes packed = korv::Base64::Decode(request->parameters->At("msg"));
        z_stream stream{};
        inflateInit2(&stream, 15 + 16);
        std::string text(1 << 16, '\0');
        stream.next_in = const_cast<Bytef*>(packed.data());
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(text.data());
        stream.avail_out = static_cast<uInt>(text.size());
        inflate(&stream, Z_FINISH);
        text.resize(stream.total_out);
        inflateEnd(&stream);
        return text;
    }

    view_test::ViewWorld w;
    RecordingClientAnalytics analytics;
    ScopedClientAnalytics scopedAnalytics{analytics};
};

TEST_F(UnitHandCheckTest, SevenCardsWriteTheOverflowLineAndStopThePlayLog) {
    Unit* view = w.MakeView("Soldier");
    view->SetUnit(w.MakeRulesUnit(1, 14), false);
    view->AddCards({201, 202, 203, 204, 205, 206});
    Logger::Add("[Start]");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "GameLogic:OnUnitTurn:AddCards", 6, 0);
    EXPECT_EQ(Logger::Get(), "[Start]");
    EXPECT_TRUE(analytics.handOverflows.empty());

    view->AddCards({207});
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "", 1, 0);  // no function: nothing
    EXPECT_EQ(Logger::Get(), "[Start]");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "GameLogic:OnCardsDropped:AddCards", 1, 2);
    // The line went out with the log, which is now empty and off.
    EXPECT_EQ(SentLog(), std::string(Logger::HEADER) + "/[Start]ERR:HandOverflow,uid=14,hand.cnt=7,crdDrwCnt=1,"
                         "crdDropCnt=2,hand=Card1(201)|Card2(202)|Card3(203)|Card4(204)|Card5(205)|Card6(206)|Card7(207)|");
    EXPECT_EQ(Logger::Get(), "");
    EXPECT_FALSE(Logger::IsActive());
    EXPECT_EQ(analytics.handOverflows, (std::vector<RecordingClientAnalytics::HandOverflow>{
                                           {view, "GameLogic:OnCardsDropped:AddCards", 1, 2}}));
}

TEST_F(UnitHandCheckTest, AnUnboundOrMissingViewIsNotChecked) {
    AnalyticsHelper::OnUnitHandChangedCheckErrors(nullptr, "GameLogic:OnUnitTurn:AddCards", 7, 0);
    Unit* unbound = w.MakeView("Unbound");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(unbound, "GameLogic:OnUnitTurn:AddCards", 7, 0);
    EXPECT_TRUE(analytics.handOverflows.empty());
    EXPECT_TRUE(Logger::IsActive());
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());
}

}  // namespace
