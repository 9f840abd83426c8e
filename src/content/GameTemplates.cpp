#include "content/GameTemplates.h"

#include "content/AnimalPrefabs.h"
#include "content/CharacterPrefab.h"
#include "content/DeliveryPrefabs.h"
#include "content/DockPrefabs.h"
#include "content/FlightPrefabs.h"
#include "content/MonumentPrefabs.h"
#include "content/PresentPrefabs.h"
#include "content/ProjectilePrefabs.h"
#include "content/RunPrefabs.h"
#include "content/StationPrefabs.h"
#include "content/WorldBackgroundPrefabs.h"
#include "content/WorldObjectPrefab.h"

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
