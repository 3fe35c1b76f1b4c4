#pragma once

#include <QString>
#include <QVariantMap>

// The terrain service's access token and the masking of secrets in what the
// plug-in logs and reports. The token belongs to the deployment: it is read
// from the environment variable OV_ELEVATION_TOKEN, never built in and never
// written to the map catalogue; it is filled into a URL only at the moment
// the URL is used, and only for the terrain service's own host over https.
namespace AccessToken {

inline constexpr char environmentVariable[] = "OV_ELEVATION_TOKEN";

// The configured token, or an empty text when none is set or it holds
// characters that a token of the service never has (it is then refused, so
// that it cannot change the query or the URL template it goes into).
QString elevationToken();

// URL_TEMPLATE with the token filled in when it is an https template of the
// terrain service whose "access_token" query member is left empty, as the
// catalogue stores it; any other template comes back unchanged.
QString authorize(const QString &urlTemplate);

// TEXT with every secret masked: the configured token wherever it appears,
// the values of credential query members (access_token, token, key, apikey,
// api_key) and the password of a URL's user information.
QString redact(const QString &text);

// The parameter map as Qt's debug stream prints it, redacted.
QString redact(const QVariantMap &parameters);

} // namespace AccessToken
