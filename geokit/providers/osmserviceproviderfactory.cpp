/*
 * Makes a new geocoding engine on each call, reading none of the parameters; the optional error
 * outputs are reset to "no error" first, since this path has no failure to report.
 */
#include "osmserviceproviderfactory.h"

#include <geokit/geocoding/osmgeocodingmanagerengine.h>

namespace geokit {

GeoCodingManagerEngine *OsmServiceProviderFactory::createGeocodingManagerEngine(const QVariantMap &parameters,
                                                                                GeoServiceProvider::Error *error,
                                                                                QString *errorString) const
{
    Q_UNUSED(parameters)
    if (error)
        *error = GeoServiceProvider::NoError;
    if (errorString)
        errorString->clear();
    // The caller gets a bare pointer to a fresh engine, and nothing here keeps hold of it.
    return new OsmGeoCodingManagerEngine;
}

} // namespace geokit
