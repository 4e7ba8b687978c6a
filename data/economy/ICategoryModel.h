#pragma once
// A category of the shop, as the shop screens read it; the table's rows and a
// designer-made category both answer it.

#include <cstdint>
#include <string>
#include <vector>

#include "data/economy/LayoutTypes.h"

namespace KorvaneServer::GameData {

class ICategoryModel {
public:
    virtual ~ICategoryModel() = default;
    virtual int32_t Id() const = 0;
    virtual std::string CategoryName() const = 0;
    virtual int32_t Order() const = 0;
    virtual bool Enabled() const = 0;
    virtual int32_t ChallengeRequirement() const = 0;
    virtual int32_t ChallengeEndRequirement() const = 0;
    virtual LayoutTypes Layout() const = 0;
    virtual std::string CategoryLocalizationCode() const = 0;
    virtual std::string CategoryDescriptionLocalziationCode() const = 0;
    virtual bool IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const = 0;
};

}  // namespace KorvaneServer::GameData
