/*
 * Obtains temporary signing keys in two steps: the region's pool id buys an identity, and the
 * identity buys keys. The identity outlives the keys, so a renewal usually needs just the second
 * step. Callers get a copy stamped with their service, while the stored keys name none.
 */
#include "analytics/transport/cognito_credentials.hpp"

#include <fmt/core.h>

#include <utility>

#include "engine/storage/json_fields.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::analytics {
namespace {

/// Keys must not expire under a request that has just been signed with them.
constexpr std::chrono::minutes kRenewalMargin(1);

}  // namespace

CognitoCredentials::CognitoCredentials(const Region& region)
    : _api("cognito-identity", "AWSCognitoIdentityService", region.region,
           sdk::Settings::Get().Endpoints["CognitoURL"]),
      _region(region) {}

SignatureV4 CognitoCredentials::SignatureFor(std::string service, const std::stop_token& stop) {
    if (!_keys || sdk::TimeManager::GetUtcTime() >= _renewalTime) {
        try {
            Renew(stop);
        } catch (const CloudError& error) {
            // The pool may have forgotten the identity.
            if (error.kind == CloudError::Kind::Final) _identityId.clear();
            // An identity cleared above is requested afresh by the next call, not by this one.
            throw;
        } catch (const DataError&) {
            // Gives a missing or mistyped field the error type that callers sort by kind; as
            // `Final` it is not retried.
            throw CloudError(CloudError::Kind::Final, "The identity pool's answer is incomplete");
        }
    }
    SignatureV4 signature = *_keys;
    signature.service = std::move(service);
    return signature;
}

void CognitoCredentials::Renew(const std::stop_token& stop) {
    if (_identityId.empty()) {
        const std::string request = fmt::format(R"({{"IdentityPoolId":{}}})", od::ToJson(_region.poolId));
        _identityId = _api.Call("GetId", request, stop)["IdentityId"].As<std::string>();
    }
    const std::string request = fmt::format(R"({{"IdentityId":{}}})", od::ToJson(_identityId));
    const Data keys = _api.Call("GetCredentialsForIdentity", request, stop)["Credentials"];
    const DateTime expiration = DateTime::UnixEpoch().AddSeconds(keys["Expiration"].As<double>());
    _keys = SignatureV4{.region = _region.region,
                        .accessKeyId = keys["AccessKeyId"].As<std::string>(),
                        .secretKey = keys["SecretKey"].As<std::string>(),
                        .sessionToken = keys["SessionToken"].As<std::string>()};
    // Set last, so a failed renewal leaves the old time and the next call tries again. Keys
    // expiring at second 3600 are renewed from second 3540.
    _renewalTime = expiration - kRenewalMargin;
}

}  // namespace od::analytics
