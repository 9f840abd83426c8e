#include "services/PlayFabHelper.h"

#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabRemoteGift.h"
#include "services/PlayFabUserData.h"

namespace vellora {

void PlayFabHelper::UpdateUserDataInvocation() {
    PlayFabRemoteGift::OfferAtQuietMoment();
    if (!ServerTimeManager::IsOnline()) return;
    const engine::DateTime now = ServerTimeManager::ServerTime();
    if (now <= PlayFabUserData::NextUserDataUpdate) return;
    // Only the 60 s rule keeps requests apart, not the in-progress flag.
    const double sinceRequest = (now - PlayFabUserData::LastUserDataTriggeredDate).TotalSeconds();
    if (sinceRequest <= PlayFabUserData::ManualUserDataUpdateTimeS) return;
    PlayFabUserData::UpdateUserData(false);
}

void PlayFabHelper::CheckLoginDuplication() {
    if (!PlayFabLogin::LoggedIn) return;
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) return;
    const std::string& device = PlayFabLogin::DeviceID;
    IBackendClient::ExecuteCloudScriptRequest request;
    request.FunctionName = "singleLoginCheck";
    request.FunctionParameter = {{"ClientDeviceID", device.empty() ? nlohmann::json(nullptr) : nlohmann::json(device)}};
    backend->ExecuteCloudScript(
        request,
        [](const IBackendClient::CloudScriptResult& answer) {
            const nlohmann::json& result = answer.FunctionResult;
            if (!result.is_object()) return;
            auto logOut = result.find("LogOut");
            if (logOut != result.end() && logOut->is_boolean() && logOut->get<bool>()) LogHelper::Log("Trigger Logout");
        },
        // Errors of the check are ignored.
        [](const IBackendClient::Error&) {});
}

void PlayFabHelper::TriggerRelogin() {
    StopRelogin();
    PlayFabLogin::reloginRoutine = StartCoroutine(PlayFabLogin::Relogin());
}

void PlayFabHelper::StopRelogin() {
    const engine::RoutineHandle waiting = PlayFabLogin::reloginRoutine;
    PlayFabLogin::reloginRoutine = engine::RoutineHandle{};
    if (waiting) StopCoroutine(waiting);
}

void PlayFabHelper::TriggerAdvertiserID() { StartCoroutine(PlayFabLogin::UpdateAdvertiserIDAsync()); }

void PlayFabHelper::Awake() { ClaimInstance(true); }

void PlayFabHelper::Start() {
    if (instance.get() != this) return;
    InvokeRepeating(&PlayFabHelper::CheckLoginDuplication, LoginDuplicationFirstS, LoginDuplicationPeriodS);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &PlayFabHelper::UpdateUserDataInvocation);
    subscribed_ = true;
}

void PlayFabHelper::OnDestroy() {
    if (subscribed_) TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &PlayFabHelper::UpdateUserDataInvocation);
}

} // namespace vellora
