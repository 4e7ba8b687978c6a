#pragma once
// The battle HUD's controller as the battle side reaches it. Its header keeps
// the unit control panel's widgets by handle with inline getters, so the
// widgets' own headers come first, complete.

#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
// The controller itself, after its widgets.
#include "hud/GameUI.h"
