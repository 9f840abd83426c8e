/*
 * Turns a sign-in status into fixed text, with "Unknown" for a number cast to the enum that
 * matches none of its values.
 */
#include "services/signin/IGamesSignIn.h"

namespace vellora {

const char* IGamesSignIn::StatusName(Status status) {
    switch (status) {
    case Status::Success: return "Success";
    case Status::NetworkError: return "NetworkError";
    case Status::Canceled: return "Canceled";
    case Status::NotAvailable: return "NotAvailable";
    case Status::InternalError: return "InternalError";
    }
    return "Unknown";
}

} // namespace vellora
