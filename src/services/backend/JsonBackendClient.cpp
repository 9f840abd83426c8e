/*
 * Writes backend requests as JSON, sends them through the subclass's Send and sorts the answers
 * into success or error. The operations share Call: each gives it a reader that checks the
 * answer's data and returns a closure, and Call runs that closure only when the reading succeeded.
 * The logins go through Login, whose closure also stores the new ticket. That ticket is one shared
 * string, which Call sends with each request and ForgetAllCredentials empties.
 */
#include "services/backend/JsonBackendClient.h"

#include "services/backend/BackendProtocol.h"

namespace vellora {

using nlohmann::json;

JsonBackendClient::JsonBackendClient() : ticket_(std::make_shared<std::string>()) {}

// The ticket is read when the request is sent, so a login that finishes later does not change a
// request already under way. The answer handler captures the two callbacks but not this, because
// the client may be gone when the answer comes.
void JsonBackendClient::Call(const std::string& operation, const json& body, DataCallback onData,
                             ErrorCallback onError) {
    Send(operation, body.dump(), *ticket_, [onData = std::move(onData), onError = std::move(onError)](const Answer& a) {
        Error error;
        if (a.httpCode == 0) {
            error = Error{0, "", ServiceUnavailable, a.transportError};
        } else {
            // With exceptions turned off, bad text parses to a discarded value, which is not an
            // object and so ends in the malformed branch below.
            const json answer = json::parse(a.body, nullptr, false);
            const bool readable = answer.is_object();
            if (readable && a.httpCode == 200 && answer.contains("data")) {
                // The answer is read whole before the caller sees any of it.
                std::function<void()> deliver;
                // Only the reading is inside the try: a missing key or a wrong type becomes
                // MalformedAnswer, while an exception from the caller's own callback is not
                // mistaken for a bad answer.
                try {
                    deliver = onData(answer["data"]);
                } catch (const json::exception& e) {
                    error = Error{a.httpCode, a.statusText, BackendProtocol::MalformedAnswer,
                                  std::string("unreadable answer: ") + e.what()};
                }
                // The closure is empty when the reader threw; control then falls through to
                // onError with the error set in the catch.
                if (deliver) {
                    deliver();
                    return;
                }
            } else if (readable && answer.contains("error") && answer["error"].is_number_integer()) {
                // A field that is missing or not a string gives the fallback, so a partly filled
                // error answer still gets reported.
                auto text = [&](const char* key, const std::string& fallback) {
                    auto it = answer.find(key);
                    return it != answer.end() && it->is_string() ? it->get<std::string>() : fallback;
                };
                error = Error{a.httpCode, text("status", a.statusText), answer["error"].get<int>(),
                              text("errorMessage", "")};
            } else {
                // Reached for text that is not a JSON object, such as a proxy's HTML page, and for
                // an object with neither usable data nor an integer error code.
                error = Error{a.httpCode, a.statusText, BackendProtocol::MalformedAnswer,
                              "the answer is not the service's JSON"};
            }
        }
        if (onError) onError(error);
    });
}

// The closure holds the shared ticket string rather than the client, so a late answer still has
// somewhere valid to write. The ticket is stored before onSuccess runs, which lets the callback
// make calls that need a login at once.
void JsonBackendClient::Login(const std::string& operation, const json& body, LoginCallback onSuccess,
                              ErrorCallback onError) {
    Call(
        operation, body,
        [ticket = ticket_, onSuccess = std::move(onSuccess)](const json& data) {
            // These reads throw on a missing or mistyped field before the ticket is touched, so an
            // unreadable login answer leaves the previous ticket in place.
            LoginResult result{data.at("PlayerId").get<std::string>(), data.at("NewlyCreated").get<bool>()};
            std::string newTicket = data.at("Ticket").get<std::string>();
            return [ticket, onSuccess, result, newTicket] {
                *ticket = newTicket;
                if (onSuccess) onSuccess(result);
            };
        },
        std::move(onError));
}

// The four logins differ in their operation name and identity fields; each also sends
// CreateAccount from its request.
void JsonBackendClient::LoginWithServerAuthCode(const LoginWithServerAuthCodeRequest& request, LoginCallback onSuccess,
                                                ErrorCallback onError) {
    Login(BackendProtocol::LoginWithServerAuthCode,
          {{"ServerAuthCode", request.ServerAuthCode}, {"CreateAccount", request.CreateAccount}}, std::move(onSuccess),
          std::move(onError));
}

void JsonBackendClient::LoginWithAndroidDeviceId(const LoginWithAndroidDeviceIdRequest& request,
                                                 LoginCallback onSuccess, ErrorCallback onError) {
    Login(BackendProtocol::LoginWithAndroidDeviceId,
          {{"AndroidDeviceId", request.AndroidDeviceId},
           {"OS", request.OS},
           {"AndroidDevice", request.AndroidDevice},
           {"CreateAccount", request.CreateAccount}},
          std::move(onSuccess), std::move(onError));
}

void JsonBackendClient::LoginWithIOSDeviceId(const LoginWithIOSDeviceIdRequest& request, LoginCallback onSuccess,
                                             ErrorCallback onError) {
    Login(BackendProtocol::LoginWithIOSDeviceId,
          {{"DeviceId", request.DeviceId},
           {"OS", request.OS},
           {"DeviceModel", request.DeviceModel},
           {"CreateAccount", request.CreateAccount}},
          std::move(onSuccess), std::move(onError));
}

void JsonBackendClient::LoginWithCustomId(const LoginWithCustomIdRequest& request, LoginCallback onSuccess,
                                          ErrorCallback onError) {
    Login(BackendProtocol::LoginWithCustomId,
          {{"CustomId", request.CustomId}, {"CreateAccount", request.CreateAccount}}, std::move(onSuccess),
          std::move(onError));
}

void JsonBackendClient::LinkServerAuthCode(const LinkServerAuthCodeRequest& request, DoneCallback onSuccess,
                                           ErrorCallback onError) {
    // The content of the data is ignored, but Call still requires a "data" key in the answer to
    // count it as a success.
    Call(
        BackendProtocol::LinkServerAuthCode,
        {{"ServerAuthCode", request.ServerAuthCode}, {"ForceLink", request.ForceLink}},
        [onSuccess = std::move(onSuccess)](const json&) {
            return [onSuccess] {
                if (onSuccess) onSuccess();
            };
        },
        std::move(onError));
}

// The string is emptied, not replaced, because login answers in flight hold the same pointer. From
// here IsLoggedIn is false and the next request goes out with an empty ticket.
void JsonBackendClient::ForgetAllCredentials() { ticket_->clear(); }

void JsonBackendClient::SetFocusTimeCollection(bool) {}

bool JsonBackendClient::IsLoggedIn() const { return !ticket_->empty(); }

void JsonBackendClient::ExecuteCloudScript(const ExecuteCloudScriptRequest& request, CloudScriptCallback onSuccess,
                                           ErrorCallback onError) {
    Call(
        BackendProtocol::ExecuteCloudScript,
        {{"FunctionName", request.FunctionName}, {"FunctionParameter", request.FunctionParameter}},
        [onSuccess = std::move(onSuccess)](const json& data) {
            CloudScriptResult result;
            // A missing FunctionResult leaves the field as JSON null, its default.
            if (auto it = data.find("FunctionResult"); it != data.end()) result.FunctionResult = *it;
            // Logs may be absent, but when present it must be an array of strings: get_ref and get
            // throw on other types, and Call reports that as a malformed answer.
            if (auto it = data.find("Logs"); it != data.end())
                for (const json& line : it->get_ref<const json::array_t&>())
                    result.Logs.push_back(line.get<std::string>());
            return [onSuccess, result] {
                if (onSuccess) onSuccess(result);
            };
        },
        std::move(onError));
}

void JsonBackendClient::GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) {
    Call(
        BackendProtocol::GetServerTime, json::object(),
        [onSuccess = std::move(onSuccess)](const json& data) {
            auto time = engine::DateTime::ParseRoundTrip(data.at("Time").get<std::string>());
            // The json exception type matters here, because Call catches only json::exception;
            // another type would escape the answer handler instead of reaching onError.
            if (!time) throw json::other_error::create(501, "Time is not a date-time text", nullptr);
            return [onSuccess, utc = time->WithKind(engine::DateTimeKind::Utc)] {
                if (onSuccess) onSuccess(utc);
            };
        },
        std::move(onError));
}

void JsonBackendClient::GetTitleNews(int count, TitleNewsCallback onSuccess, ErrorCallback onError) {
    // The nested braces make a JSON object: a count of 5 is sent as {"Count":5}.
    Call(
        BackendProtocol::GetTitleNews, {{"Count", count}},
        [onSuccess = std::move(onSuccess)](const json& data) {
            std::vector<TitleNewsItem> items;
            // The items keep the order of the answer. One unreadable item throws and fails the
            // whole call, so the caller does not get a partial list.
            for (const json& item : data.at("News").get_ref<const json::array_t&>()) {
                auto time = engine::DateTime::ParseRoundTrip(item.at("Timestamp").get<std::string>());
                if (!time) throw json::other_error::create(501, "Timestamp is not a date-time text", nullptr);
                items.push_back(TitleNewsItem{item.at("NewsId").get<std::string>(),
                                              time->WithKind(engine::DateTimeKind::Utc),
                                              item.at("Title").get<std::string>(), item.at("Body").get<std::string>()});
            }
            return [onSuccess, items] {
                if (onSuccess) onSuccess(items);
            };
        },
        std::move(onError));
}

void JsonBackendClient::WriteAnalyticsEvents(const json& events, AnalyticsCallback onSuccess, ErrorCallback onError) {
    Call(
        BackendProtocol::WriteAnalyticsEvents, {{"Events", events}},
        [onSuccess = std::move(onSuccess)](const json& data) {
            // The capture is evaluated while the reader runs, inside Call's try, so a missing or
            // non-numeric Stored is reported as an error before onSuccess is called.
            return [onSuccess, stored = data.at("Stored").get<int>()] {
                if (onSuccess) onSuccess(stored);
            };
        },
        std::move(onError));
}

} // namespace vellora
