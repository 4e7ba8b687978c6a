#include "data/economy/TournamentsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& TournamentsData::StaticClassInfo() {
    using D = TournamentsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("TournamentsData", "KorvaneServer.GameData.TournamentsData",
                                            korv::SendableMarker::Own)
            .Field<&D::tournamentName>("tournamentName", 1, "tournament_name")
            .Field<&D::prestartTimeInHours>("prestartTimeInHours", 2, "prestart_time_hours")
            .Field<&D::tournamentTimeInHours>("tournamentTimeInHours", 3, "tournament_time_hours")
            .Field<&D::postTimeInHours>("postTimeInHours", 4, "post_time_hours")
            .Field<&D::tournamentType>("tournamentType", 5, "tournament_type")
            .Field<&D::subgroupSize>("subgroupSize", 6, "subgroup_size")
            .Field<&D::globalRatingSize>("globalRatingSize", 7, "global_rating_size")
            .Field<&D::imageName>("imageName", 8, "image_name")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
