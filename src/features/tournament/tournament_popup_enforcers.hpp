#pragma once

#include "ui/framework/queues/popup_enforcer.hpp"

namespace od {

/// Registers after loading, after each level and on every change of the tournament.
class TournamentEnforcerBase : public APopUpEnforcer {
public:
    using APopUpEnforcer::APopUpEnforcer;
    void OnCreate() override;
};

/// Opens the standings when a tournament has ended, or the player's first has begun.
class TournamentPopupEnforcer final : public TournamentEnforcerBase {
public:
    TournamentPopupEnforcer() : TournamentEnforcerBase(PopupEnforcerPriority::Tournament, ScreenId::TournamentPopup) {}
    bool CanEnforcePopup() const override;
};

/// Invites the player to a tournament that can be joined.
class TournamentJoinablePopupEnforcer final : public TournamentEnforcerBase {
public:
    TournamentJoinablePopupEnforcer();
    bool CanEnforcePopup() const override;

private:
    WindowPropertiesPtr GetWindowProperties() const override { return _properties; }

    WindowPropertiesPtr _properties;
};

}  // namespace od
