/*
 * Runs the registration of each prefab group in turn, so that one call makes their templates
 * available by name. The dock and monument groups only hand over names and builders at this point.
 * A new group has to be added to the list to be registered through this call.
 */
#include "content/GameTemplates.h"

#include "content/characters/AnimalPrefabs.h"
#include "content/characters/CharacterPrefab.h"
#include "content/stations/DeliveryPrefabs.h"
#include "content/stations/DockPrefabs.h"
#include "content/hud/FlightPrefabs.h"
#include "content/world/MonumentPrefabs.h"
#include "content/world/PresentPrefabs.h"
#include "content/stations/ProjectilePrefabs.h"
#include "content/world/RunPrefabs.h"
#include "content/stations/StationPrefabs.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "content/world/WorldObjectPrefab.h"

namespace vellora {

void GameTemplates::Register() {
    WorldObjectPrefab::Register();
    WorldBackgroundPrefabs::Register();
    StationPrefabs::Register();
    DockPrefabs::Register();
    DeliveryPrefabs::Register();
    MonumentPrefabs::Register();
    PresentPrefabs::Register();
    ProjectilePrefabs::Register();
    RunPrefabs::Register();
    FlightPrefabs::Register();
    CharacterPrefab::Register();
    AnimalPrefabs::Register();
}

} // namespace vellora
