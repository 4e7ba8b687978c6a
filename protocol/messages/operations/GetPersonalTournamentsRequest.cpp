/*
 * Answers the request from the signed-in account instead of a server: the account's tournament
 * list is put into a new response, which then becomes the operation's result.
 */
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"

#include "account/AccountData.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPersonalTournamentsRequest::StaticClassInfo() {
    using C = GetPersonalTournamentsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetPersonalTournamentsRequest", "KorvaneServer.Operations.GetPersonalTournamentsRequest")
            .Build();
    return info;
}

void GetPersonalTournamentsRequest::ExecuteImpl() {
    // The account's own list, shared with the answer.
    auto answer = std::make_unique<GetPersonalTournamentsResponse>();
    // Account() throws when the session holds no account; response is assigned only afterwards, so
    // it then keeps its earlier value.
    answer->PersonalTournamentStates = LocalAnswers::Account().PersonalTournaments();
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
