#pragma once
// The row of status icons on a unit's overlay: a fixed icon per status kind,
// shown for the unit's statuses whose card has a weapon, each with its turns
// left (hidden for an endless status) and its power.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "rules/cards/StatusType.h"

namespace korv::engine {
class Graphic;
class RectTransform;
class Text;
}  // namespace korv::engine
namespace KorvaneServer::Statuses {
class Status;
}

namespace KorvaneCommon::UI {

class UnitStatusIcon : public korv::engine::Behaviour {
public:
    using StatusType = KorvaneServer::Statuses::StatusType;
    static void RegisterType();

    StatusType _statusType = StatusType::None;
    korv::engine::Ref<korv::engine::Text> _durationTimer;
    korv::engine::Ref<korv::engine::Text> _powerLabel;
    std::vector<korv::engine::Ref<korv::engine::Graphic>> _objectsToRecolor;

    StatusType GetStatusType() const { return _statusType; }
    void Refresh(const KorvaneServer::Statuses::Status& status);
    void SetColor(korv::engine::Color color);
};

class UnitStatusBar : public korv::engine::Behaviour {
public:
    using StatusList = std::vector<std::unique_ptr<KorvaneServer::Statuses::Status>>;
    static void RegisterType();

    std::vector<korv::engine::Ref<UnitStatusIcon>> _icons;
    std::vector<korv::engine::Ref<korv::engine::Graphic>> _objectsToRecolor;

    korv::engine::RectTransform* RectTransform();
    void SetColor(korv::engine::Color color);
    // Hidden for no statuses or with the effects bar's option off; otherwise shown
    // exactly when one of its icons matches a status whose card has a weapon.
    void RefreshEffects(const StatusList* statusList);

private:
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    bool _rectTransformLooked = false;
};

}  // namespace KorvaneCommon::UI
