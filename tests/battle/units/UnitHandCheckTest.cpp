// The hand check after a change of a unit's hand: from 7 cards on, the play
// log gets the overflow line and is sent, emptied and switched off, and
// "UnitHandOverflow" is logged; a second overflow sends no play log (it is off
// and empty); below 7, without a rules unit or a function, nothing.

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/Base64.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "ViewWorld.h"
#include "services/FacadeEvents.h"
#include "services/analytics/AnalyticsHelper.h"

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

    // The text of the play log's upload: its one part (the first request parked) decoded and unpacked.
    static std::string SentLog() {
        const auto& parked = ServerRequest::DelayedRequests();
        if (parked.empty()) return "nothing parked";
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
};

TEST_F(UnitHandCheckTest, SevenCardsWriteTheOverflowLineAndStopThePlayLog) {
    Unit* view = w.MakeView("Soldier");
    view->SetUnit(w.MakeRulesUnit(1, 14), false);
    view->AddCards({201, 202, 203, 204, 205, 206});
    Logger::Add("[Start]");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "GameLogic:OnUnitTurn:AddCards", 6, 0);
    EXPECT_EQ(Logger::Get(), "[Start]");
    EXPECT_TRUE(analytics_test::ServerEvents().empty());

    view->AddCards({207});
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "", 1, 0);  // no function: nothing
    EXPECT_EQ(Logger::Get(), "[Start]");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "GameLogic:OnCardsDropped:AddCards", 1, 2);
    // The line went out with the log, which is now empty and off.
    EXPECT_EQ(SentLog(), std::string(Logger::HEADER) + "/[Start]ERR:HandOverflow,uid=14,hand.cnt=7,crdDrwCnt=1,"
                         "crdDropCnt=2,hand=Card1(201)|Card2(202)|Card3(203)|Card4(204)|Card5(205)|Card6(206)|Card7(207)|");
    EXPECT_EQ(Logger::Get(), "");
    EXPECT_FALSE(Logger::IsActive());
    const std::string overflow = "UnitHandOverflow {Hand_Count=7, Cards_Drawed_Count=1, Cards_Dropped_Count=2, "
                                 "Unit=Soldier, Function=GameLogic:OnCardsDropped:AddCards}";
    EXPECT_EQ(analytics_test::ServerEventNames(), (std::vector<std::string>{"PlayLog", "UnitHandOverflow"}));
    EXPECT_EQ(analytics_test::ServerEvents().back(), overflow);

    // A second overflow: the log is off and empty, so only the event goes out.
    Logger::Add("[UseCard]");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(view, "GameLogic:OnCardsDropped:AddCards", 1, 2);
    EXPECT_EQ(analytics_test::ServerEventNames(),
              (std::vector<std::string>{"PlayLog", "UnitHandOverflow", "UnitHandOverflow"}));
    EXPECT_EQ(analytics_test::ServerEvents().back(), overflow);
    EXPECT_EQ(Logger::Get(), "");
}

TEST_F(UnitHandCheckTest, AnUnboundOrMissingViewIsNotChecked) {
    AnalyticsHelper::OnUnitHandChangedCheckErrors(nullptr, "GameLogic:OnUnitTurn:AddCards", 7, 0);
    Unit* unbound = w.MakeView("Unbound");
    AnalyticsHelper::OnUnitHandChangedCheckErrors(unbound, "GameLogic:OnUnitTurn:AddCards", 7, 0);
    EXPECT_TRUE(Logger::IsActive());
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());
}

}  // namespace
